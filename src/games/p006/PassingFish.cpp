/*
 * Sends a sprite across its layer now and then. While the update is scheduled it counts m_nextTime
 * down, picks a path and runs one action sequence, whose last step sets a new wait and clears
 * m_swimming. Crossings therefore cannot overlap, and the use counts spread them evenly over the
 * paths.
 */
#include "games/p006/PassingFish.h"

#include "engine/actions/Actions.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p006 {

namespace {
constexpr float CrossingSeconds[] = {20, 25, 30, 35, 40, 30};
}  // namespace

PassingFish* PassingFish::create(Node* layer)
{
    const auto fish = makeRef<PassingFish>();
    if (!layer || !fish->initWithFile("game/P006_seabed/fish.png"))
        return nullptr;

    // The paths are gathered before the fish joins the layer, or the fish itself would be taken
    // for a path.
    for (const auto& path : layer->getChildren()) {
        fish->m_paths.push_back(
            {{QMGet::need("01", path), QMGet::need("02", path), QMGet::need("03", path), QMGet::need("04", path)}});
    }
    fish->setVisible(false);
    layer->addChild(fish);
    return fish;
}

void PassingFish::toUpdateVisibleFish(bool on)
{
    on ? schedule(&PassingFish::updateVisibleFish) : unschedule(&PassingFish::updateVisibleFish);
}

PassingFish::FishPath& PassingFish::choosePath()
{
    // With use counts 2, 1, 1 the sort gives 1, 1, 2 and leastUsed is 2, so the draw is between
    // the first two. The list must not be empty.
    std::ranges::stable_sort(m_paths, FishPath::compare);
    const auto leastUsed = std::ranges::count(m_paths, m_paths.front().useCount, &FishPath::useCount);
    return m_paths[static_cast<std::size_t>(KSUtils::randomInt(static_cast<int>(leastUsed)))];
}

void PassingFish::updateVisibleFish(float seconds)
{
    m_nextTime -= seconds;
    // The exchange comes last, so m_swimming is set just when a crossing really starts.
    if (m_nextTime > 0 || m_paths.empty() || std::exchange(m_swimming, true))
        return;

    FishPath& path = choosePath();
    ++path.useCount;
    std::array<Vec2, 4> points;
    std::ranges::transform(path.wayPoints, points.begin(),
                           [this](const Node* point) { return QMNode::pos_to_other(point, getParent(), true); });
    if (KSUtils::randomInt(2) != 0)
        std::ranges::reverse(points);

    // The picture faces left.
    setScaleX(points.front().x >= points.back().x ? 1 : -1);
    setOpacity(0);
    setPosition(points.front());
    // Seconds for each unit of the straight line between the ends: 20 seconds over 400 units give
    // 0.05, so a leg of 200 takes 10. The lower limit of 1 avoids a division by zero.
    const float pace = CrossingSeconds[KSUtils::randomInt(std::size(CrossingSeconds))] /
                       std::max(points.front().distanceTo(points.back()), 1.0f);
    const auto time = [&](std::size_t leg) { return pace * points[leg - 1].distanceTo(points[leg]); };
    runAction(sequence(show(), spawn(moveTo(time(1), points[1]), fadeIn(time(1))), moveTo(time(2), points[2]),
                       spawn(moveTo(time(3), points[3]), fadeOut(time(3))), hide(),
                       call([this] { callFishMoveEnd(); })));
}

void PassingFish::callFishMoveEnd()
{
    m_nextTime = static_cast<float>(5 + KSUtils::randomInt(6));
    m_swimming = false;
}

}  // namespace tavro::p006
