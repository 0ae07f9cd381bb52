/*
 * Counts the elapsed time against a fixed total and shows what is left as a number and a bar. Both
 * exist twice, calm and urgent, and one pair is visible at a time. attach looks up the nodes and
 * places the star marks; after that, each call of advance adds time and refreshes everything. One
 * set of limits decides where the marks stand, when they go out and how many stars a win earns.
 */
#include "games/p006/HuntClock.h"

#include "data/ToNumberComplete.h"
#include "engine/drawables/ProgressTimer.h"
#include "engine/text/Label.h"
#include "helpers/QMCreate.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "helpers/QMUtil.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro::p006 {

namespace {

constexpr int MarkCount = 3;
constexpr float ThreeStarSeconds = 100;
constexpr float TwoStarSeconds = 40;
constexpr float UrgentSeconds = 30;
constexpr const char* LostMark = "game/p004_popmatch/xxt.png";

// The first mark has the limit 0, so it goes out only when the time is up.
float limitOf(int mark)
{
    return mark <= 1 ? 0 : mark == 2 ? TwoStarSeconds : ThreeStarSeconds;
}

ProgressTimer* replaceByBar(KSSprite* picture)
{
    return QMCreate::progressBar_by_sprite(picture, {0, 1}, {1, 0}, 2);
}

}  // namespace

// The limits themselves count as reached: 100 seconds give three stars, 99 give two, 39 give one.
// It never returns 0, so a lost hunt must be handled by the caller.
int HuntClock::getStars(float secondsLeft)
{
    return secondsLeft >= ThreeStarSeconds ? 3 : secondsLeft >= TwoStarSeconds ? 2 : 1;
}

// Mark 3 stands at 100 / 180, about 0.56, mark 2 at about 0.22 and mark 1 at 0.
float HuntClock::getLevelPosPer(int mark)
{
    return limitOf(mark) / TotalSeconds;
}

void HuntClock::attach(const KSLayerJson& layout)
{
    const Node* track = layout.getSubNode("bar00");
    auto* front = QMGet::need<KSSprite>("front", track);
    m_calm = {layout.getSubLabel("time_w"), replaceByBar(front)};
    m_urgent = {layout.getSubLabel("time_r"), replaceByBar(QMGet::need<KSSprite>("front_red", track))};

    for (int number = 1; number <= MarkCount; ++number) {
        KSSprite* mark = QMGet::child<KSSprite>(ToNumberComplete::to2Number(number), "jd_bar", &layout);
        if (!mark)
            continue;
        mark->setPosition(QMNode::self_pos_to_other(front, mark, getLevelPosPer(number), 0.5f, false));
        // The mark carries its own number, because a mark the layout lacks is skipped and the
        // index in m_marks would then be wrong.
        mark->setUserTag(static_cast<float>(number));
        m_marks.push_back(mark);
    }
    // Adds no time, but fills both displays and hides the urgent one before the clock runs.
    advance(0);
}

void HuntClock::advance(float seconds)
{
    m_elapsed += seconds;
    show(m_calm, getSecondsLeft() >= UrgentSeconds);
    show(m_urgent, getSecondsLeft() < UrgentSeconds);
    for (KSSprite* mark : m_marks) {
        // The test of the file name keeps the picture from being loaded again at every call.
        if (getSecondsLeft() <= limitOf(static_cast<int>(mark->getUserTag())) && mark->getSpriteFileName() != LostMark)
            mark->loadSpriteTexture(LostMark);
    }
}

void HuntClock::show(const Display& display, bool visible) const
{
    if (display.label) {
        // The cast cuts off the fraction, so 29.9 seconds show as 29. The hidden display is
        // updated too and is right when its turn comes.
        display.label->setText(QMUtil::all_to_string(static_cast<int>(getSecondsLeft())));
        display.label->setVisible(visible);
    }
    if (display.bar) {
        display.bar->setPercentage(100 * getSecondsLeft() / TotalSeconds);
        display.bar->setVisible(visible);
    }
}

}  // namespace tavro::p006
