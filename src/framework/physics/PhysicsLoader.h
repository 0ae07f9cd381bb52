#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_fixture.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavro {

struct FixtureDef {
    /// Its `shape` points at the shape below.
    b2FixtureDef fixture;
    std::shared_ptr<const b2Shape> shape;
    int callbackValue = 0;
};

struct BodyDef {
    std::vector<FixtureDef> fixtures;
    Vec2 anchorPoint;
};

/// Reads the shapes of bodies from property lists, and gives them to the bodies of a physics world by name. A name that
/// was never loaded is logged, and gives nothing.
class PhysicsLoader final {
public:
    static PhysicsLoader* getInstance();

    /// Replaces bodies of the same names. False, with a log line and no change, when the file is malformed.
    bool addShapesWithFile(const std::string& file);
    void reset() { m_bodies.clear(); }

    /// With the collision filters that the fixtures have now.
    void addFixturesToBodyWithFilter(b2Body& body, const std::string& name);
    /// With this filter, which the fixtures keep.
    void addFixturesToBody(b2Body& body, const std::string& name, int categoryBits, int maskBits, int groupIndex);

    Vec2 getAnchorPointForShape(const std::string& name);
    /// The pixels to a metre of the last file.
    float getPtmRatio() const { return m_ptmRatio; }

private:
    BodyDef* find(const std::string& name);

    std::map<std::string, BodyDef> m_bodies;
    float m_ptmRatio = 0;
};

}  // namespace tavro
