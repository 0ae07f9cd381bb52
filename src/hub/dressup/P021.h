#pragma once

#include "app/scenes/PBase.h"

namespace tavro {

class DressLayer;

/// The dress-up screen: the wardrobe, and a way back to the map.
class P021 final : public PBase {
public:
    static RefPtr<Node> createSceneNode(void* data) { return build<P021>(data); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::DressUp; }

private:
    bool init() override;
    void onBacKTouchEnd(bool clicked) override;

    RefPtr<DressLayer> m_dressLayer;
};

}  // namespace tavro
