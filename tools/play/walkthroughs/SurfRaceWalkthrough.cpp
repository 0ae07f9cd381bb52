/*
 * Surfs by measuring how far the lane's obstacles lie ahead of the pet, and taps the water to jump
 * when one comes near. waitForStart() must run before the measuring, since it finds the pet and
 * the lane that the other methods use unchecked.
 */
#include "play/walkthroughs/SurfRaceWalkthrough.h"

#include <algorithm>

namespace tavro {

namespace {
constexpr double RaceSeconds = 120;
}  // namespace

void SurfRaceWalkthrough::waitForStart()
{
    m_player.waitFor("tapLayer");
    m_pet = m_player.find(ofClass("PetMain"));
    m_lane = m_player.find("lane0");
}

void SurfRaceWalkthrough::tapWater()
{
    m_player.tap(Vec2(900, 150));
}

std::string SurfRaceWalkthrough::getPose() const
{
    return describe(*m_pet).animation.value_or("");
}

float SurfRaceWalkthrough::getDistanceTo(const Node& node) const
{
    return node.getWorldPosition().x - m_pet->getWorldPosition().x;
}

void SurfRaceWalkthrough::surf(const Query& jumped, const ScriptedPlayer::Condition& until)
{
    const auto isDue = [&](const auto& obstacle) {
        const float distance = getDistanceTo(*obstacle);
        // An obstacle 200 ahead is due, while one at 100 or 300 is not.
        return distance > 150 && distance < 230 && jumped.matches(*obstacle);
    };
    const double start = m_player.getTime();
    while (!until()) {
        ensure(m_player.getTime() - start < RaceSeconds, "the race to end in time");
        // No tap during a jump; the frame runs on instead.
        if (getPose() != "aniJump" && std::ranges::any_of(m_lane->getChildren(), isDue))
            tapWater();
        else
            m_player.runFrame();
    }
}

void SurfRaceWalkthrough::surfToTheLine(const Query& jumped)
{
    surf(jumped, [&] { return hasCrossedTheLine(); });
}

bool SurfRaceWalkthrough::hasCrossedTheLine() const
{
    // The lane moves left under the pet, so its x falls as the race goes on.
    return m_lane->getPositionX() < -41490;
}

void SurfRaceWalkthrough::playToEnd()
{
    waitForStart();
    // The first tap spares the lesson.
    tapWater();
    surfToTheLine(!withFile("rush"));
    m_player.waitFor("button_01");
}

}  // namespace tavro
