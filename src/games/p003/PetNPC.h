#pragma once

#include "games/p003/P003.h"
#include "games/p003/RaceRules.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro {

/// A pet on its surfboard, which obstacles slow down or send dashing. By itself it is a rival: it sets its pace by its
/// distance from the player, and decides by chance whether to jump. It lives in the scene's race node.
class P003::PetNPC : public KSSkeletonAnimation {
public:
    explicit PetNPC(RefPtr<KSSkeletonData> data);

    static RefPtr<PetNPC> create(int pet);

    /// See p003::getPace.
    void setSpeedRatioType(int type) { m_speedRatioType = type; }
    void setProgressIcon(Node& icon) { m_progressIcon = &icon; }

    virtual bool isPlayer() const { return false; }
    /// From touching a rush until the dash ends. Nothing harms it meanwhile.
    bool isBoosting() const { return m_boosting; }
    float getSpeed() const { return m_speed; }
    Rect getCollisionRectInWorld() const { return m_collisionBox->getSelfRectInWorld(); }
    P003& getRaceScene() const { return static_cast<P003&>(*getParent()->getParent()); }

    /// Answers how long the jump takes, or 0 when the pet cannot jump now.
    float jump();

    /// One frame of the race.
    virtual void changePosition(const PetMain& player, float seconds);
    /// An obstacle has come within reach. True means that it must let this racer pass.
    virtual bool checkNPCJumpOverObstacles();

    // Each of these three reactions calls the ones that follow it in its own time.

    virtual void decelerate();
    virtual void decelerateFinish();

    /// The dash begins once the pet is on the water.
    virtual void accelerate();
    virtual void accelerateInLand();
    virtual void accelerateFinish();

    virtual void stop();
    virtual void stopFinish();

protected:
    /// Null when the skeleton cannot be loaded.
    static RefPtr<KSSkeletonData> loadSkeleton(int pet);

    bool hasFinished() const { return m_distance >= p003::CourseLength; }
    /// Answers the way that the pet makes in this frame.
    float takeStep(float seconds);
    /// Answers whether this step has crossed the finish line.
    bool addDistance(float step);

private:
    void changeSpeed(float seconds);
    void changeProgressNode();
    bool isJumping() const { return getPlayingAnimationName() == "aniJump"; }

    int m_speedRatioType = 0;
    int m_jumpChance = 0;
    KSLayer* m_collisionBox = nullptr;
    Node* m_progressIcon = nullptr;
    float m_distance = 0;
    float m_speed = p003::SlowedSpeed;
    float m_targetSpeed = p003::CruisingSpeed;
    /// Whether the speed is steered towards the target, which it is not during a reaction.
    bool m_steering = true;
    bool m_boosting = false;
};

}  // namespace tavro
