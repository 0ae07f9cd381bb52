#pragma once

#include "data/Singleton.h"
#include "toolkit/nodes/KSLayer.h"

namespace tavro::p006 {

/// One of the numbered regions that form a band round the reef, with the directions in which it is walled.
class hoverLayer final {
public:
    /// In degrees, counter-clockwise from the right.
    struct AngleRange {
        bool leftClosed = false;
        bool rightClosed = false;
        float minimum = 0;
        float maximum = 0;
    };

    hoverLayer(int index, KSLayer* layer) : m_index(index), m_layer(layer) {}

    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    KSLayer* getLayer() const { return m_layer; }
    void setLayer(KSLayer* layer) { m_layer = layer; }
    Rect getWorldRect() const { return m_layer->getSelfRectInWorld(); }

    void addAngleRange(const AngleRange& range) { m_ranges.push_back(range); }
    bool inAngleRange(float angle) const;

private:
    int m_index;
    RefPtr<KSLayer> m_layer;
    std::vector<AngleRange> m_ranges;
};

class readCollisionAngle final : public Singleton<readCollisionAngle> {
public:
    /// Gives the region the walls of its table row. Without a row it has none.
    static void read(hoverLayer& region);
};

}  // namespace tavro::p006
