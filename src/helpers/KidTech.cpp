/*
 * Moves a figure from side to side around its saved position while its layer is visible, either
 * for one round or until stopped. The layer's visibility doubles as the running flag: a show is
 * ignored while it is set, and a stop while it is clear. The wait before a show is an action of
 * the layer and the nudging one of the figure, so calling off both takes delayStop.
 */
#include "helpers/KidTech.h"

#include "engine/actions/Actions.h"
#include "toolkit/nodes/KSLayer.h"
#include "toolkit/nodes/KSSprite.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {
constexpr float StepSeconds = 0.5f;
}  // namespace

KidTech::KidTech(KSLayer& layer, KSSprite& target, KSSkeletonAnimation& figure)
    : m_layer(&layer), m_target(&target), m_figure(&figure)
{
    layer.setVisible(false);
    figure.saveCurrentProperties();
}

RefPtr<KidTech> KidTech::createKidTech(KSLayer& layer, KSSprite& target, KSSkeletonAnimation& figure)
{
    return makeRef<KidTech>(layer, target, figure);
}

void KidTech::show(bool once)
{
    if (!m_layer || m_layer->isVisible() || !m_target || !m_figure)
        return;

    resetFigure();
    m_layer->setVisible(true);
    const Vec2 home = m_figure->getSavedPosition();
    // A target 200 wide gives a reach of 100 or -100, so the figure goes first to the left or
    // first to the right.
    const Vec2 reach{m_target->getBoundingBox().width / 2 * (KSUtils::randomInt(100) > 50 ? 1 : -1), 0};
    const auto nudge = sequence(moveTo(StepSeconds, home - reach), moveTo(StepSeconds, home),
                                moveTo(StepSeconds, home + reach), moveTo(StepSeconds, home));
    // The action belongs to the figure and may outlive this object, hence the weak pointer.
    const auto end = call([self = WeakPtr(this)] {
        if (self)
            self->stop();
    });
    m_figure->runAction(once ? sequence(nudge, end) : forever(nudge));
}

void KidTech::stop()
{
    if (!m_layer || !m_layer->isVisible() || !m_figure)
        return;
    resetFigure();
    m_layer->setVisible(false);
}

void KidTech::delayShow(float wait, bool once)
{
    if (!m_layer)
        return;

    // Leaves one pending show however often this is called, and hides a running hint, which would
    // otherwise make the later show return early.
    delayStop();
    m_layer->runActionDelay(wait, [self = WeakPtr(this), once] {
        if (self)
            self->show(once);
    });
}

void KidTech::delayStop()
{
    if (m_layer)
        m_layer->stopAllActions();
    stop();
}

void KidTech::resetFigure()
{
    m_figure->stopAllAnimation();
    m_figure->setToSetupPose();
    m_figure->stopAllActions();
    m_figure->restoreSavedPosition();
}

}  // namespace tavro
