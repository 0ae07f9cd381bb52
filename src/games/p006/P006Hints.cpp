/*
 * Runs the badges that lead the player to items. Each badge is created hidden in the UI layer;
 * once a five-second countdown runs out, the nearest item that still needs a tip gets its badge
 * shown. A separate update keeps the badges beside their items or at the edge of the free area,
 * and tells them where their arrows start.
 */
#include "games/p006/P006.h"

#include <algorithm>

namespace tavro::p006 {

namespace {

constexpr float HintSeconds = 5;
constexpr float BesideItem = 100;
constexpr float CloseDistance = 150;

/// Along one axis: beside the item, or against the edge beyond which it lies.
float placeBadge(float item, float low, float high, float extent)
{
    // With low 0, high 800 and extent 60, an item at -20 gives 30, one at 900 gives 770 and one at
    // 400 gives 500.
    if (item <= low)
        return low + extent / 2;
    return item >= high ? high - extent / 2 : item + BesideItem;
}

float shiftOf(const KSLayer& layer)
{
    return layer.getPosition().y - layer.getSavedPosition().y;
}

}  // namespace

void P006::addHint(P006Trigger& item)
{
    const auto badge = m_pearlBar ? P006Info::create(item) : nullptr;
    if (!badge)
        return;

    badge->setGuideWPosCallBack([this] { return getGuideWPos(); });
    badge->setVisible(false);
    m_uiLayer->addChild(badge, m_pearlBar->getZOrder() - 1);
    m_hints.push_back(badge);
}

void P006::toUpdateNextVisiblePostionTip(bool on, bool reset)
{
    // Without a reset the countdown keeps what was left of it, so switching off and on does not
    // start the wait anew.
    if (reset) {
        m_hintCountdown = HintSeconds;
        resetAllPsitionTipping();
    }
    on ? schedule(&P006::updateNextVisiblePositiontTip) : unschedule(&P006::updateNextVisiblePositiontTip);
}

void P006::resetAllPsitionTipping()
{
    for (P006Info* badge : m_hints) {
        badge->setVisible(false);
        badge->setTipping(false);
    }
}

void P006::updateNextVisiblePositiontTip(float seconds)
{
    m_hintCountdown -= seconds;
    // A badge that is tipping holds back the next one until a reset clears its flag.
    if (m_hintCountdown > 0 || std::ranges::any_of(m_hints, &P006Info::getTipping))
        return;

    const auto distance = [this](const P006Info* badge) {
        return getGuideWPos().distanceTo(badge->getTrigger().getTriggerWPos());
    };
    P006Info* nearest = nullptr;
    for (P006Info* badge : m_hints) {
        if (badge->needPositionTip() && (!nearest || distance(badge) < distance(nearest)))
            nearest = badge;
    }
    if (nearest) {
        nearest->setVisible(true);
        nearest->setTipping(true);
    }
}

void P006::updateInfoLayerPosition(float /*seconds*/)
{
    const Rect area = getFreeArea();
    for (P006Info* badge : m_hints) {
        const Vec2 item = badge->getTrigger().getTriggerWPos();
        const Size size = badge->getContentSize();
        badge->setPositionWorld({placeBadge(item.x, area.left(), area.right(), size.width),
                                 placeBadge(item.y, area.bottom(), area.top(), size.height)});

        const bool inView =
            item.x > area.left() && item.x < area.right() && item.y > area.bottom() && item.y < area.top();
        badge->setArrowVisible(!inView);
        badge->setInScreenShow(inView && getGuideWPos().distanceTo(item) <= CloseDistance);
    }
}

Rect P006::getFreeArea() const
{
    const Rect view = getVisibleRect();
    const float raised = shiftOf(*getBottomLayer());
    // With the bottom layer 40 above its saved place and the top layer 30 below its own, a height
    // of 600 becomes 530.
    return {view.x, view.y + raised, view.width, view.height + shiftOf(*getTopLayer()) - raised};
}

}  // namespace tavro::p006
