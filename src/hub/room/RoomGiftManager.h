#pragma once

#include "hub/room/RoomManagerInterface.h"

#include <vector>

namespace tavro {

class KSSkeletonAnimation;
class KSSprite;

/// The gift that waits in a room. When it is opened, stars jump out; each one that the child collects flies to the
/// pet's head in the corner and becomes a heart.
class RoomGiftManager final : public RoomManager<RoomGiftManager> {
public:
    /// Hears the end of each of the box's animations.
    void setGiftCompeleteSelector(std::function<void(int track, int loopCount)> callback);
    /// Called when the last star has landed.
    void setDropFinishSelector(std::function<void()> callback) { m_onStarsLanded = std::move(callback); }

    bool isUsefulGift() const;
    bool isGiftHasNewPropOrPaper() const;
    int getStarNumber() const;

    // The box

    void setGiftVisible(bool visible);
    void runGiftIdleAction();
    void doCarGiftMoveIn();
    void onScaleBigBegin(float duration);
    void open();
    void openFinish();
    Vec2 getGiftWPos() const;
    std::string getSkeletonAnimationName(int track) const;

    // The stars

    void showGiftStar();
    void registerTouch();
    /// Sends the stars that are left to the pet, one after the other.
    void autoGetStar();
    /// Removes those that have arrived, and answers whether that was all of them.
    bool leaveRoomFinish();
    void clearAll() override;

private:
    struct Star {
        enum class State { Waiting, Collected, Arrived };

        RefPtr<KSSkeletonAnimation> node;
        State state = State::Waiting;
    };

    bool init() override;
    void initSweep();
    bool isCarBringingGift() const;
    void giftEventListener(const std::string& event);

    Star& findStar(const Node* node);
    void addStar(int index, bool last);
    float getLandingX(KSSkeletonAnimation& star, int index) const;
    void starDropAction(KSSkeletonAnimation& star, int index, bool last);
    bool onStarTouchAble(Star& star);
    void touchLayerTriggerTouchStar(Vec2 finger);
    static void collect(Star& star, float wait);
    void onStarComplete(KSSkeletonAnimation& star, int track);
    void onStarArrived(Star& star);

    KSSkeletonAnimation* m_box = nullptr;
    KSSprite* m_glow = nullptr;
    std::vector<Star> m_stars;
    std::function<void()> m_onStarsLanded;
};

}  // namespace tavro
