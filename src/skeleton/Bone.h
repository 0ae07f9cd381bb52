#pragma once

#include "skeleton/SkeletonData.h"

namespace tavro {

/// A joint of one skeleton. Its "world" is the skeleton's own space, and its angles run counter-clockwise.
class Bone final {
public:
    Bone(const BoneData& data, Bone* parent) : local(data.setup), m_data(&data), m_parent(parent) {}

    const std::string& getName() const { return m_data->name; }
    Bone* getParent() const { return m_parent; }
    const Placement& getSetup() const { return m_data->setup; }
    void setToSetupPose() { local = getSetup(); }

    const Transform& getWorldTransform() const { return m_world; }
    Vec2 getWorldPosition() const { return {m_world.tx, m_world.ty}; }
    float getWorldRotation() const { return m_worldRotation; }
    Vec2 getWorldScale() const { return m_worldScale; }
    Vec2 localToWorld(Vec2 point) const { return m_world.apply(point); }
    Vec2 worldToLocal(Vec2 point) const { return m_world.inverse().apply(point); }

    /// The parent's must be up to date.
    void updateWorldTransform();

    /// A change reaches the world values with the skeleton's next update, and lasts until a key touches it.
    Placement local;

private:
    const BoneData* m_data;
    Bone* m_parent;
    Transform m_world;
    float m_worldRotation = 0;
    Vec2 m_worldScale{1, 1};
};

}  // namespace tavro
