/*
 * Moves the guide along a route at constant speed, one leg at a time. The caller fills the array
 * with world points and calls beginMoveWithArray, which converts them and starts the first leg.
 * Each leg ends by calling callMoveWithArray again, until no point is left and endMove follows.
 */
#include "games/p006/P006Guide.h"

#include "engine/actions/Actions.h"
#include "games/p006/P0006Sound.h"
#include "helpers/QMNode.h"

namespace tavro::p006 {

namespace {
// In units per second: a leg of 500 takes two seconds.
constexpr float Speed = 250;
}  // namespace

void P006Guide::setPos(const Node* node)
{
    if (!node)
        return;
    // Setting both positions keeps this jump out of getPerDistance, which reports the way since
    // the last position.
    m_lastPosition = QMNode::pos_to_other(node, this, false);
    setPosition(m_lastPosition);
}

std::vector<Vec2>& P006Guide::getWillMoveArray(bool clear)
{
    if (clear)
        m_points.clear();
    return m_points;
}

void P006Guide::beginMoveWithArray()
{
    if (m_role)
        m_role->stopShake();
    // In the parent's space the points stay right while the sea bed scrolls. The conversion
    // overwrites them, so the array must be filled anew before each start.
    for (Vec2& point : m_points)
        point = toParentPos(point);
    callMoveWithArray();
    P0006Sound::cueUnlessPlaying(P0006Sound::Air);
}

void P006Guide::callMoveWithArray()
{
    if (m_points.empty()) {
        endMove();
        return;
    }

    stopAllActions();
    m_lastPosition = getPosition();
    const Vec2 target = m_points.front();
    m_points.erase(m_points.begin());
    runAction(
        sequence(moveTo(getPosition().distanceTo(target) / Speed, target), call([this] { callMoveWithArray(); })));
}

void P006Guide::endMove()
{
    // The exchange clears the wish, so each request gives one bump at most.
    if (m_role && std::exchange(m_shakesRole, false))
        m_role->shake();
    QMSound::stop(P0006Sound::Air);
}

// Drops the rest of the route without going through endMove, so the pet does not bump.
void P006Guide::stopMove()
{
    stopAllActions();
    m_points.clear();
}

}  // namespace tavro::p006
