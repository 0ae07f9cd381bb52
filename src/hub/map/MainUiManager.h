#pragma once

#include "hub/map/HeartCounter.h"
#include "hub/map/MapManager.h"

#include <optional>

namespace tavro {

class ProgressTimer;

/// The interface inside a room: the back button, and the level button with the pet's head in a ring of hearts. It also
/// keeps the building's icon in its corner, and takes that and the map's foreground away for a zoom.
class MainUiManager final : public MapManager<MainUiManager> {
public:
    KSLayer* getUILayer() const { return m_layer; }
    KSLayer* getLvLayer() const { return m_levelButton; }
    /// Where the hearts land: the pet's head, or the level button without one.
    Node* getHeartsTarget() const;
    /// Whether a point of the world is so near a button that nothing may be put there.
    bool uiContainsPropTouchPoint(Vec2 point) const;

    void setLayerVisible(bool visible) { m_layer->setVisible(visible); }
    void setButtonEnable(bool enabled) { m_layer->setEnabled(enabled, true); }
    void visibleBuildLvButton(bool visible);

    // A visit, in order

    void doRoomScaleBigBegin();
    void showRoomUI();
    void addNumberCounts(int hearts);
    /// Ends the counting and answers true, unless hearts are still being counted.
    bool lvIncreaseFinish();
    void prepRoomScaleSmall();
    void doRoomScaleSmallEnd();

private:
    bool init() override;
    void initRing();
    void update(float seconds) override;
    void placeButtons();
    void onBackClicked();
    void onLevelClicked();

    void showHearts();
    void celebrateLevel();
    void removeLevelUpParticle();

    KSLayer* m_layer = nullptr;
    KSSprite* m_backButton = nullptr;
    KSLayer* m_levelButton = nullptr;
    Label* m_levelLabel = nullptr;
    ProgressTimer* m_ring = nullptr;
    KSSprite* m_head = nullptr;
    KSLayer* m_foreground = nullptr;
    KSBase* m_buildingIcon = nullptr;
    RefPtr<Node> m_levelUpParticle;
    /// Only during a visit.
    std::optional<HeartCounter> m_hearts;
};

}  // namespace tavro
