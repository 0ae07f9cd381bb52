/*
 * Drives the player's racer. Each frame changePosition turns the step from takeStep into a scroll
 * of the scenery and the lanes, and moves the pet itself only once it has finished. The scroll
 * speed stored there is what rivals subtract in PetNPC::changePosition. The reaction overrides run
 * the base behaviour first, then add sounds or slide the parent node through shiftView.
 * watchWhales fills the queue that cueWhale empties as the world scrolls.
 */
#include "games/p003/PetMain.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float SetbackShift = -150;
constexpr float DashShift = 200;
constexpr float ShiftSeconds = 1.33f;
constexpr float SetbackAfterDashSeconds = 1.67f;
constexpr float RecoverySeconds = 2;

constexpr int LeftmostWhaleCue = 600;
constexpr int RightmostWhaleCue = 1000;

}  // namespace

P003::PetMain::PetMain(RefPtr<KSSkeletonData> data, Node& scenery) : PetNPC(std::move(data)), m_scenery(scenery) {}

RefPtr<P003::PetMain> P003::PetMain::create(int pet, Node& scenery)
{
    const auto data = loadSkeleton(pet);
    return data ? makeRef<PetMain>(data, scenery) : nullptr;
}

void P003::PetMain::watchWhales(const Node& whaleLayer)
{
    for (const auto& child : whaleLayer.getChildren()) {
        const int cueX = LeftmostWhaleCue + Random::game().below(RightmostWhaleCue - LeftmostWhaleCue + 1);
        // The queue keeps plain pointers, so the layer must hold its whales until they have been
        // cued.
        if (auto* whale = dynamic_cast<KSSkeletonAnimation*>(child.get()))
            m_waitingWhales.push_back({whale, static_cast<float>(cueX)});
    }
}

void P003::PetMain::changePosition(const PetMain& /*player*/, float seconds)
{
    const float step = takeStep(seconds);
    if (hasFinished()) {
        // The world stands still, and the pet surfs out of the picture.
        m_scrollSpeed = 0;
        setPositionX(getPositionX() + step);
        return;
    }

    // True comes back in one frame only, as later frames leave through the branch above.
    if (addDistance(step))
        getRaceScene().surfingFinish();
    m_scrollSpeed = getSpeed();
    scrollWorld(step);
    cueWhale();
}

void P003::PetMain::scrollWorld(float step)
{
    const float x = m_scenery.getPositionX() - step;
    m_scenery.setPositionX(x);
    for (Node* lane : m_lanes)
        lane->setPositionX(x);
}

void P003::PetMain::cueWhale()
{
    // One whale at most is cued per frame; a second one that is due waits for the next.
    const auto due = std::ranges::find_if(m_waitingWhales, [](const WaitingWhale& waiting) {
        return waiting.whale->getWorldPosition().x < waiting.cueX;
    });
    if (due == m_waitingWhales.end())
        return;

    const bool spouts = Random::game().below(2) == 1;
    due->whale->playAnimation(spouts ? "aniJet" : "aniDown", spouts);
    m_waitingWhales.erase(due);
}

bool P003::PetMain::checkNPCJumpOverObstacles()
{
    // The callback may clear m_onApproach while it runs, so this copy keeps the function and its
    // captures alive until it returns.
    if (const auto onApproach = m_onApproach)
        onApproach();
    return false;
}

void P003::PetMain::decelerate()
{
    PetNPC::decelerate();
    showSetback();
}

void P003::PetMain::decelerateFinish()
{
    PetNPC::decelerateFinish();
    shiftView(RecoverySeconds, 0);
}

void P003::PetMain::accelerate()
{
    PetNPC::accelerate();
    playSound("P003:gainfly");
}

void P003::PetMain::accelerateInLand()
{
    PetNPC::accelerateInLand();
    playSound("P003:get_dash");
    stopSurfSound();
    playDashSounds();

    // Starting from a setback lengthens the time with the way: from -150 the way is 350, which
    // takes 1.33 * 350 / 200, about 2.33 seconds.
    const float way = DashShift - std::min(getParent()->getPositionX(), 0.f);
    shiftView(ShiftSeconds * way / DashShift, DashShift);
}

void P003::PetMain::accelerateFinish()
{
    PetNPC::accelerateFinish();
    stopDashSounds();
    getRaceScene().playSurfSound();
    shiftView(ShiftSeconds, 0);
}

void P003::PetMain::stop()
{
    PetNPC::stop();
    showSetback();
}

void P003::PetMain::stopFinish()
{
    PetNPC::stopFinish();
    shiftView(RecoverySeconds, 0);
}

void P003::PetMain::showSetback()
{
    playSound("P003:watch_out");
    // A view still ahead falls back by 150 from where it is, such as from 200 to 50. From 0 or
    // below it goes to -150, so repeated setbacks do not add up.
    if (const float x = getParent()->getPositionX(); x > 0)
        shiftView(SetbackAfterDashSeconds, x + SetbackShift);
    else
        shiftView(ShiftSeconds, SetbackShift);
}

void P003::PetMain::shiftView(float seconds, float x)
{
    Node* race = getParent();
    // A shift still under way would fight the new one over the position.
    race->stopAllActions();
    race->runAction(easeSineInOut(moveTo(seconds, {x, 0})));
}

}  // namespace tavro
