/*
 * Counts a round of 180 seconds down and takes stars away as it runs low. initClock must succeed
 * first, because it fetches the label and builds the bar that the rest uses without checks.
 * startClock then schedules tickClock on the label, and each tick adds to m_elapsed and redraws
 * the bar and the number. Below zero, timeUp stops play and passes the result to overGame.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/drawables/ProgressTimer.h"
#include "engine/text/Label.h"
#include "games/p004/P004.h"
#include "helpers/QMCreate.h"
#include "helpers/QMGet.h"
#include "toolkit/nodes/KSSprite.h"

#include <cmath>

namespace tavro {

namespace {

constexpr const char* TickKey = "coutdown";
constexpr int PlaySeconds = 180;
constexpr int HurrySeconds = 10;
constexpr Color3 HurryColor{255, 255, 0};
/// Each star goes out when fewer seconds than this remain, so the first never does.
constexpr std::array<float, 3> StarSeconds{0, 40, 80};

/// How much of the bar is filled. Its lowest tenth never empties.
float barShareAt(float remaining)
{
    // At 180 seconds this gives 1, at 80 it gives 0.5 and at 0 it gives 0.1. The star markers use
    // the same formula, so the bar's top reaches a marker as its star goes out.
    return 0.1f + 0.9f * remaining / PlaySeconds;
}

}  // namespace

bool P004::initClock()
{
    Node* clock = getSceneJson()->getSubNode("star");
    auto* bar = QMGet::need<KSSprite>("ti", clock);
    m_clockLabel = QMGet::need<Label>("sz", clock);
    if (!bar || !m_clockLabel)
        return false;

    clock->setPositionX(clock->getPositionX() - getEdgeOffset().x);
    m_clockLabel->setText(std::to_string(PlaySeconds));
    m_clockBar = QMCreate::progressBar_by_sprite(bar, {0.5f, 0}, {0, 1});
    m_clockBar->setPercentage(100);

    const Rect box = bar->getBoundingBox();
    bar->removeFromParent();
    for (std::size_t index = 0; index < m_starMarkers.size(); ++index) {
        // A marker only shows when a star is lost; the clock runs without it.
        auto* marker = QMGet::need<KSSprite>(formatText("star%02zu", index + 1), clock);
        if (!marker)
            continue;

        marker->setPosition({box.center().x, box.bottom() + barShareAt(StarSeconds[index]) * box.height});
        marker->loadSpriteTexture("game/p004_popmatch/xxy.png");
        m_starMarkers[index] = marker;
    }
    return true;
}

void P004::startClock()
{
    m_stars = MaxStars;
    m_elapsed = 0;
    // The tag holds the number on display. It matches the text from initClock, so the label is
    // first rewritten when 179 is due.
    m_clockLabel->setTag(PlaySeconds);
    m_clockLabel->schedule(TickKey, 0, [this](float seconds) { tickClock(seconds); });
}

void P004::stopClock()
{
    m_clockLabel->unschedule(TickKey);
}

void P004::tickClock(float seconds)
{
    m_elapsed += seconds;
    const float remaining = PlaySeconds - m_elapsed;
    // Tested before the stars, so the first star's threshold of 0 never applies and m_stars does
    // not drop below 1.
    if (remaining < 0)
        timeUp();
    else if (remaining < StarSeconds[m_stars - 1])
        loseStar();
    showRemaining(std::max(remaining, 0.0f));
}

void P004::showRemaining(float seconds)
{
    m_clockBar->setPercentage(100 * barShareAt(seconds));
    const int shown = static_cast<int>(std::ceil(seconds));
    // Many ticks share one whole second. Leaving here makes the sound and the pulse come once for
    // each number.
    if (shown == m_clockLabel->getTag())
        return;

    m_clockLabel->setText(std::to_string(shown));
    m_clockLabel->setTag(shown);
    if (shown <= HurrySeconds) {
        playSound("P004:003");
        m_clockLabel->setColor(HurryColor);
        // To fixed sizes: the last pulse may start while the one before still runs.
        m_clockLabel->runAction(sequence(scaleTo(0.15f, 1.2f), scaleTo(0.15f, 1)));
    }
}

void P004::loseStar()
{
    if (const auto& marker = m_starMarkers[--m_stars])
        marker->loadSpriteTexture("game/p004_popmatch/xxt.png");
    playSound("P004:tech_timeup");
}

void P004::timeUp()
{
    stopPlay();
    playSound("P002:003");
    const auto end = [this] {
        // One finished target is enough to win when time runs out, but it earns only one star.
        const bool success = m_targetsCompleted > 0;
        overGame(success ? 1 : 0, success);
    };
    if (KSActionTimeline* ringing = getSceneJson()->playAnimationFramesOnly("timesup", false))
        ringing->setLastFrameCallback(end);
    else
        end();
}

}  // namespace tavro
