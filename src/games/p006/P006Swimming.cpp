/*
 * Turns touches into swimming and moves the camera. A touch becomes a route of points for the
 * guide, an unseen marker whose steps set the pet's tempo, tilt and place. The camera scrolls by
 * shifting the layers, normally after the pet, but after the flying key while that is under way;
 * then the layers glide back to their saved positions and touch is handed back.
 */
#include "games/p006/P006.h"

#include "engine/actions/Actions.h"
#include "games/p006/P0006Sound.h"
#include "games/p006/Route.h"
#include "helpers/ParticleSystemQuadEx.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cmath>

namespace tavro::p006 {

namespace {
constexpr int RippleZOrder = 1000;
}  // namespace

Vec2 P006::getTouchPoint(Vec2 worldPoint) const
{
    return m_moveLimit->getSelfRectInWorld().clamp(worldPoint);
}

bool P006::onTouchLayerTouchAble(Node* /*layer*/, KSTouchEvent* event)
{
    if (!m_touchOn)
        return false;

    const Vec2 touch = event->touch.location;
    P0006Sound::cue(P0006Sound::Tap);
    // The route uses the touch clamped to the move limit, while the ripple below appears at the
    // touch itself.
    getMovePointArray(getTouchPoint(touch), m_guide->getWillMoveArray(true));
    m_guide->beginMoveWithArray();

    if (const auto ripple = m_rangeLayer ? ParticleSystemQuadEx::create("particles/tap_target.plist") : nullptr) {
        ripple->setPosition(m_rangeLayer->toNodeSpace(touch));
        ripple->setAutoRemove(true);
        m_rangeLayer->addChild(ripple, RippleZOrder);
    }
    return false;
}

void P006::getMovePointArray(Vec2 target, std::vector<Vec2>& points)
{
    const Route route(m_regions, getGuideWPos(), target);
    // The route's points are clamped as well, since a way round a wall could otherwise leave the
    // limit.
    for (const Vec2 point : route.getPoints())
        points.push_back(getTouchPoint(point));
    m_guide->setShakeRole(route.endsAtWall());
}

void P006::updateRollLayer(float seconds)
{
    updateRoleTimeScale(seconds);
    updateRoleRotation();
    // Tempo and tilt are updated before this, so the pet goes on moving its body while the camera
    // is with the key.
    if (m_cameraOnKey)
        return;

    followWithCamera(getRoleWPos().x, m_guide->getPerDistance().x, 1.0f / 3, 2.0f / 3);
    // Comes after the scrolling, because that can shift the guide on screen while the pet's layer
    // stays put.
    m_role->setPos(m_guide);
}

void P006::updateRoleTimeScale(float seconds)
{
    const bool moves = m_guide->getPosition() != m_guide->getLastPosition();
    // The tempo changes by 1 per second of swimming or rest, so it fades rather than jumps.
    m_swimTimeScale = std::clamp(m_swimTimeScale + (moves ? seconds : -seconds), SlowestSwim, 1.0f);
    m_role->setTimeScale(m_swimTimeScale);
}

void P006::updateRoleRotation()
{
    // Without a step there is no heading, so the pet keeps its last one.
    if (m_guide->getPosition() == m_guide->getLastPosition())
        return;

    P0006Sound::cueUnlessPlaying(P0006Sound::Swim);
    const float heading = KSUtils::twoPointDegreeNormal(m_guide->getPosition(), m_guide->getLastPosition());
    // A heading of 30 gives an unmirrored pet turned to 330; one of 150 gives a mirrored pet
    // turned to 30, so it never swims upside down.
    const bool rightwards = heading <= 90 || heading >= 270;
    m_role->setScaleX(std::copysign(m_role->getScaleX(), rightwards ? 1.0f : -1.0f));
    m_role->setRotation((rightwards ? 360.0f : 180.0f) - heading);
}

/// Scrolls along with something that has just moved by `step`, once it is beyond the line on that side. The lines are
/// shares of the visible width.
void P006::followWithCamera(float worldX, float step, float leftLine, float rightLine)
{
    const Rect view = getVisibleRect();
    const Rect level = m_seaBed->getSelfRectInWorld();
    const bool rightwards = step >= 0;
    const float line = view.left() + view.width * (rightwards ? rightLine : leftLine);
    const float beyondLine = rightwards ? worldX - line : line - worldX;
    const float room = rightwards ? level.right() - view.right() : view.left() - level.left();
    // With the line at 600, the target at 610, a step of 15 and 200 of room, the camera scrolls
    // 10. Short of the line the smallest value is negative, and the maximum makes it 0.
    const float distance = std::max(std::min({std::abs(step), beyondLine, room}), 0.0f);
    for (const auto& [layer, factor] : m_rollLayers)
        layer->setPositionX(layer->getPosition().x + factor * (rightwards ? -distance : distance));
}

void P006::updateRollLayerByControlNode(float /*seconds*/)
{
    const Vec2 step = m_flyingKey->getPosition() - std::exchange(m_lastKeyPosition, m_flyingKey->getPosition());
    // Both lines lie in the middle, so the camera keeps up with the key in either direction.
    followWithCamera(m_flyingKey->getWorldPosition().x, step.x, 0.5f, 0.5f);
}

void P006::keyMoveFinishLayerRollBack()
{
    // One duration, measured on the sea bed, serves all layers, so they arrive together although
    // their distances differ.
    const float seconds = m_seaBed->getPosition().distanceTo(m_seaBed->getSavedPosition()) / KeySpeed;
    for (const auto& [layer, factor] : m_rollLayers) {
        layer->runAction(sequence(easeSineInOut(moveTo(seconds, layer->getSavedPosition())),
                                  layer == m_seaBed ? call([this] { layerRollBackFinish(); }) : nullptr));
    }
}

void P006::layerRollBackFinish()
{
    for (const auto& [layer, factor] : m_rollLayers) {
        // Only the sea bed's sequence calls this, so a layer that has not quite finished is
        // stopped and put exactly in place.
        layer->stopAllActions();
        layer->restoreSavedPosition();
    }
    m_role->followNode(nullptr);
    // The time may have run out meanwhile.
    setTouchOn(!m_ended);
    setControlRollByNode(false);
}

}  // namespace tavro::p006
