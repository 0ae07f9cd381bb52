#pragma once

#include "data/tables/PearlHuntTables.h"
#include "toolkit/nodes/KSLayer.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {
class ParticleSystem;
}

namespace tavro::p006 {

class P006;

/// What lies on one place of the sea bed: a pearl, a key or nothing, in the open, in a box or under a stone.
class P006Trigger final {
public:
    enum class Result { Nothing, StoneInTheWay, StoneRises, BoxOpened, KeyTaken, PearlTaken };

    /// Keeps the child of the place that is named after the kind, and removes the others.
    P006Trigger(int kind, KSLayer& place, P006& scene);
    P006Trigger(const P006Trigger&) = delete;
    P006Trigger& operator=(const P006Trigger&) = delete;

    static void resetParticlesRef();

    P006& doIns() const { return m_scene; }
    KSSprite* getKeyPtr() const { return m_key; }
    KSSprite* getBoxPtr() const { return m_box; }
    /// A key and the locked box that it has flown to.
    P006Trigger* getInteractionPtr() const { return m_partner; }
    void setInteractionPtr(P006Trigger* other, bool both);

    bool hasPearl() const { return m_pearl != nullptr; }
    bool hasBox() const { return m_box != nullptr; }
    bool hasStone() const { return m_stone != nullptr; }
    bool hasKey() const { return m_key != nullptr; }
    bool isKeyTypeBox() const { return m_kind.box == LockedBox; }
    /// A box that has yet to be unlocked.
    bool hasUnLockBox() const { return hasBox() && isKeyTypeBox() && !m_boxOpen; }
    bool pearlIsTakenAway() const { return !hasPearl() || m_pearlTaken; }
    bool isStoneUp() const;
    bool needPositionTip() const { return (!pearlIsTakenAway() && !hasUnLockBox()) || (hasKey() && !m_keyTaken); }
    bool isChildTouch(const Node* node) const;

    /// The place's origin, and the middle of what there is to take.
    Vec2 getTriggerWPos() const { return m_place.toWorldSpace({}); }
    Vec2 getTriggerRealWPos() const;

    /// It does not matter which of its sprites was touched.
    Result onTriggerNodeTouchAble(Vec2 touch);
    void openUnlockBox();
    void updateVisibleParticle();

private:
    static constexpr int LockedBox = 2;

    KSSprite* adoptSprite(const char* name, Node& item);
    void addTipParticle(const KSSprite* over);
    void setUpBox(Node& item);
    void placeContents(const Node& beside, int zOffset);
    void raiseTipParticle(const Node& above);

    bool distanceCanTrigger(const KSSprite& sprite) const;
    bool isTouchedInReach(const KSSprite& sprite, Vec2 touch) const;
    bool isStoneResting() const { return hasStone() && !m_stoneMoving; }
    Result onStoneNodeTouchAble(Vec2 touch);
    Result onBoxNodeTouchAble(Vec2 touch);
    Result onPearlNodeTouchAble(Vec2 touch);
    Result onKeyNodeTouchAble(Vec2 touch);
    bool take(KSSprite* sprite, bool& taken, Vec2 touch);

    void stoneMoveActionFinish();
    void openBox();
    void loadBoxImage(bool open);
    void shakeLockBox(bool on);
    void visibleLockBoxTip(bool show);
    void visibleTipParticle(bool show);

    P006& m_scene;
    KSLayer& m_place;
    P006TriggerTp m_kind;
    // The place owns these. Each is null when the kind has none.
    KSSprite* m_pearl = nullptr;
    KSSprite* m_key = nullptr;
    KSSprite* m_box = nullptr;
    KSSprite* m_cover = nullptr;
    KSSprite* m_lockWindow = nullptr;
    KSSprite* m_stone = nullptr;
    ParticleSystem* m_tipParticle = nullptr;
    P006Trigger* m_partner = nullptr;
    bool m_pearlTaken = false;
    bool m_keyTaken = false;
    bool m_boxOpen = false;
    bool m_boxShaking = false;
    bool m_stoneMoving = false;
};

}  // namespace tavro::p006
