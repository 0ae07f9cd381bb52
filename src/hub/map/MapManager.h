#pragma once

#include "engine/scene/Node.h"
#include "hub/map/P032.h"
#include "toolkit/layout/KSLayerJson.h"

namespace tavro {

/// A manager is a hidden child of the map, so that it can run actions. What it shows lies in the map's layout.
template <class Self>
class MapManager : public Node {
public:
    /// Null without a scene, or when the layout lacks what the manager needs.
    static RefPtr<Self> create(P032* scene)
    {
        const auto manager = makeRef<Self>();
        MapManager& base = *manager;
        base.m_map = scene;
        return scene && base.init() ? manager : nullptr;
    }

protected:
    P032& map() const { return *m_map; }
    KSLayerJson& layout() const { return *m_map->getSceneJson(); }

private:
    virtual bool init() = 0;

    P032* m_map = nullptr;
};

}  // namespace tavro
