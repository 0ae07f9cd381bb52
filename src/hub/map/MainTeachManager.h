#pragma once

#include "hub/map/MapManager.h"

namespace tavro {

class RenderTexture;

/// The first run's only lesson: a dark veil with a hole over one house, which widens when the child taps that house.
class MainTeachManager final : public MapManager<MainTeachManager> {
public:
    /// Whether the lesson has been done. Setting it saves at once.
    static bool getIsTeach();
    static void setIsTeach(bool done);

    /// False, doing nothing, when there is no lesson to give.
    bool beginTeach();
    /// Takes the veil away and zooms into the house.
    void endTeach();

private:
    bool init() override;
    void drawVeil(float seconds);
    void onLayerTouchAble(Vec2 finger);

    KSLayer* m_layer = nullptr;
    KSSprite* m_hole = nullptr;
    RenderTexture* m_veil = nullptr;
};

}  // namespace tavro
