// Step 8: five rounds of voting, and the judges' verdict on how well the child has voted.

#include "app/scenes/ActionFloat.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/drawables/ParticleSystem.h"
#include "engine/drawables/ProgressTimer.h"
#include "engine/text/Label.h"
#include "games/p001/Hair.h"
#include "games/p001/P001.h"
#include "games/p001/Vote.h"
#include "helpers/QMGet.h"
#include "pet/RoleUtil.h"
#include "toolkit/utils/KSUtils.h"

#include <cmath>

namespace tavro::p001 {

namespace {

constexpr int BarFillZOrder = 15;
constexpr int BarParticles = 20;
constexpr int PupilCount = 12;
constexpr int FacePaintCount = 6;
// The tag of the child's own pet in the final. It stands against a random contestant's tag, which
// is the sum of four picture numbers.
constexpr int UnbeatableScore = 9999;
constexpr float EvenShare = 50;
constexpr float CountSeconds = 1;
constexpr float ExitDistance = 300;
constexpr float StruggleSeconds = 3;
constexpr const char* StruggleKey = "struggle";

/// Both ends included.
int roll(int low, int high)
{
    // below(n) draws from 0 to n - 1, hence the + 1: roll(60, 85) adds 0 to 25 to 60.
    return low + Random::game().below(high - low + 1);
}

void playThenLoop(KSSkeletonAnimation& skeleton, const std::string& first, const std::string& loop)
{
    skeleton.playAnimation(first);
    skeleton.addAnimation(loop, true);
}

}  // namespace

// Step 8 uses these parts without checking them for null. The &= goes on after a miss, so later
// groups are still looked up.
bool P001::hasShowParts() const
{
    // Each side's pet stands on the child of its order.
    bool whole = QMGet::needChildren<Node>(getLayer("playerLayer"), "stand", m_sides.size());
    for (std::size_t side = 1; side <= m_sides.size(); ++side) {
        whole &= getPart<KSSprite>("rate_UI", formatText("button0%zu", side)) &&
                 getPart<Label>("bar", formatText("Text_0%zu", side));
    }
    whole &= getPart("rate_UI", "bar") && getPart("bar", "arrow") && getPart<KSLayer>("bar", "Panel_1");
    for (int round = 1; round <= RoundCount; ++round)
        whole &= getPart<KSSprite>("progressLayer", formatText("light_%02d", round)) != nullptr;
    for (int number = 1; number <= JudgeCount; ++number) {
        const std::string digits = formatText("%02d", number);
        whole &=
            getPart<KSSprite>("lightLayer", "Light_" + digits) && getPart<KSSprite>("lightLayer", "button_" + digits) &&
            getPart<KSSkeletonAnimation>("popupLayer", "idea_" + digits) && getPart<KSSprite>("idea_" + digits, digits);
    }
    return whole;
}

void P001::step8_init()
{
    setShown({"loopLayer", "bgLayer02"}, false);
    setShown({"bgLayer03", "playerLayer", "rate_UI", "progressLayer"}, true);
    // Taps anywhere on the screen are votes, told apart by the half they fall in. step8_playerIn
    // opens the layer once the contestants and the bar have arrived.
    addTouchLayer();
    m_touchLayer->setClickAble(true);
    m_touchLayer->setOnTouchAble(hook(&P001::step8_touchLayer_onTouchAble));
    m_touchLayer->setOnTouchEnded(hook(&P001::step8_touchLayer_onTouchEnded));

    m_round = m_rightVotes = 0;
    for (std::size_t side = 0; side < m_sides.size(); ++side) {
        // Sides are numbered from 0 in code and from 1 in the layout: side 0 has the first stand,
        // "button01" and "Text_01".
        m_sides[side].stand = getLayer("playerLayer")->getChildren()[side];
        m_sides[side].button = getPart<KSSprite>("rate_UI", formatText("button0%zu", side + 1));
        m_sides[side].label = getPart<Label>("bar", formatText("Text_0%zu", side + 1));
    }
    // The bar outlives the step, so a second start must not add another fill on top.
    if (!m_barFill)
        step8_createBar();
    Common::sound.playBackgroundMusic("BGM:BGM_p01");
}

void P001::step8_createBar()
{
    m_bar = getPart("rate_UI", "bar");
    m_barArrow = getPart("bar", "arrow");
    m_barPanel = getPart<KSLayer>("bar", "Panel_1");
    for (const char* name : {"Particle_l", "Particle_r"}) {
        if (auto* sparks = getPart<ParticleSystem>("bar", name))
            sparks->setMaxParticles(BarParticles);
    }

    const auto source = Sprite::create();
    source->setTextureFile(picture("UI/bar_rate2"));
    const auto fill = ProgressTimer::create(*source, ProgressTimer::Kind::Bar);
    // With the midpoint at the left edge and change along x alone, the fill grows from left to
    // right at full height.
    fill->setMidpoint({0, 0});
    fill->setBarChangeRate({1, 0});
    fill->setPosition(m_bar->getContentSize().center());
    m_bar->addChild(fill, BarFillZOrder);
    m_barFill = fill;
}

void P001::step8_begin()
{
    playSound("Common:002");
    playLayout("barIn", [this] {
        playSound("P001:exp_assess");
        step8_playerIn();
    });
}

void P001::step8_end()
{
    setShown({"loopLayer", "bgLayer02"}, true);
    setShown({"bgLayer03", "playerLayer", "rate_UI", "progressLayer"}, false);
    removeTouchLayer();
}

// Dresses a pet at random and adds up the numbers of the pictures drawn. Eyeliner 2, pupils 7 and
// face paint 3 add 12 to the hairstyle's number, and the higher sum wins the round.
RefPtr<Role> P001::step8_randomRole(int species)
{
    auto rival = Role::create(species, false);
    // Advances the idle animation by a random part of its length, so that two contestants don't
    // move in step.
    if (const TrackEntry* idle = rival->playAnimation("aniIdle01", true))
        rival->update(Random::game().between(0, 1) * idle->animation.duration);

    const int hairstyle = roll(FirstSharedHairstyle, LastSharedHairstyle);
    // Must be set before the texture is asked for: step3_getHairTextureByColorTag gets only the
    // dye as its argument, so the hairstyle reaches it through this member.
    m_hairFile = RoleUtil::getDressPicture(RoleUtil::HairSlot, hairstyle);
    rival->setSlotTexture(RoleUtil::HairSlot, step3_getHairTextureByColorTag(roll(0, DyeCount)).get());

    const int eyeliner = roll(1, RoleUtil::EyeLinersPerPet);
    rival->setEyeLine(eyeliner, true);
    rival->setOpenBlink(true);
    rival->setSlotOpacity("tishiL", 0);
    rival->setSlotOpacity("tishiR", 0);
    const int pupils = roll(1, PupilCount);
    rival->setPupilLeft(pupils, true);
    rival->setPupilRight(pupils, true);
    const int facePaint = roll(0, FacePaintCount);
    rival->setFace(facePaint, true);

    // A contestant's tag is its score.
    rival->setTag(hairstyle + eyeliner + pupils + facePaint);
    rival->setUserTag(static_cast<float>(species));
    return rival;
}

RefPtr<Role> P001::step8_ownRole() const
{
    auto role = Role::create(getPet(), false);
    role->loadHair();
    role->loadEyeLine();
    role->loadPupilLeft();
    role->loadPupilRight();
    role->loadFace();
    role->playAnimation("aniIdle01", true);
    role->setTag(UnbeatableScore);
    role->setUserTag(static_cast<float>(getPet()));
    return role;
}

// Runs once per round and once more after the last, when it hands over to the judges. Until then
// step8_playerOut calls it again after raising m_round.
void P001::step8_playerIn()
{
    if (m_round == RoundCount) {
        flash([this] { step8_seatJudges(); }, [this] { step8_judge(); }, FlashSeconds, Color3::Black);
        return;
    }

    auto& [left, right] = m_sides;
    const auto rivals = drawRivals(getPet(), Random::game());
    const bool isFinal = m_round == RoundCount - 1;
    left.contestant = step8_randomRole(rivals[0]);
    // In the final the child's own pet takes the second rival's place, and a coin toss decides on
    // which side it stands.
    right.contestant = isFinal ? step8_ownRole() : step8_randomRole(rivals[1]);
    if (isFinal && roll(0, 1) == 0)
        std::swap(left.contestant, right.contestant);
    // Scores of 20 and 17 give a lead of 3 and winner 0, the left side. 17 and 20 give winner 1.
    // Equal scores are a tie, in which either vote is right.
    const int lead = left.contestant->getTag() - right.contestant->getTag();
    m_winner = lead == 0 ? Tie : lead > 0 ? 0 : 1;

    for (const Side& side : m_sides) {
        side.stand->removeAllChildren();
        side.stand->addChild(side.contestant);
        side.contestant->setShadowVisible(false);
        side.button->loadSpriteTexture(picture("UI/button_vote_normal"));
        side.label->setText("50%");
    }
    step8_setLeftShare(EvenShare);
    m_barArrow->setPositionX(m_bar->getContentSize().width / 2);

    playSound("P001:009", 0.4f);
    playLayout("playerIn", [this] {
        for (const Side& side : m_sides)
            side.contestant->setShadowFade(true);
        // Voting opens at the end of the last of three layouts played in turn, so no vote can
        // arrive before the buttons are in place.
        playLayout("rate_barIn", [this] { playLayout("rateuiIn", [this] { m_touchLayer->setEnabled(true, false); }); });
    });
}

// Moves the fill and the panel's clipping together, so that their edges meet. A bar 400 wide at 75
// percent is filled and clipped at 300.
void P001::step8_setLeftShare(float percent)
{
    const Size bar = m_bar->getContentSize();
    m_barFill->setPercentage(percent);
    m_barPanel->setClipArea({0, 0, bar.width * percent / 100, bar.height}, false);
}

bool P001::step8_touchLayer_onTouchAble(Node* layer, KSTouchEvent* event)
{
    const bool isLeft = event->touch.location.x < getVisibleRect().center().x;
    // The tag carries the choice to step8_touchLayer_onTouchEnded. The side is settled where the
    // finger comes down, and sliding to the other half doesn't change the vote.
    layer->setTag(isLeft ? 0 : 1);
    KSSprite* button = (isLeft ? m_sides.front() : m_sides.back()).button;
    button->stopAllActions();
    button->runAction(scaleTo(GrabSeconds, 0.9f));
    return true;
}

void P001::step8_touchLayer_onTouchEnded(Node* layer, KSTouchEvent* event)
{
    const int chosen = layer->getTag();
    KSSprite* button = m_sides[static_cast<std::size_t>(chosen)].button;
    button->stopAllActions();
    button->runAction(scaleTo(GrabSeconds, 1));
    // A touch that isn't a click only lets the button spring back, and the round stays open for a
    // vote.
    if (!event->isClick())
        return;

    // Closed before anything is counted, so a round takes one vote.
    m_touchLayer->setEnabled(false, false);
    auto* lamp = getPart<KSSprite>("progressLayer", formatText("light_%02d", m_round + 1));
    lamp->loadSpriteTexture(picture("vote_finish_s"));
    KSUtils::playParticle("particles/light_on.plist", lamp);
    button->loadSpriteTexture(picture("UI/button_vote_click"));
    KSUtils::playParticle("particles/tapbutton.plist", button);

    // In a tie the chosen side becomes the winner. This also makes m_winner a valid index, which
    // step8_countVotes relies on.
    if (m_winner == Tie || m_winner == chosen) {
        m_winner = chosen;
        ++m_rightVotes;
        playSound("P001:008");
        playSound("P001:cheer");
    } else {
        playSound("P001:016");
    }
    step8_countVotes();
}

void P001::step8_countVotes()
{
    const Side& winner = m_sides[static_cast<std::size_t>(m_winner)];
    // The winner gets 60 to 85 percent and the other side the rest, so 70 leaves 30 and the result
    // is never close to even.
    const auto winnersShare = static_cast<float>(roll(60, 85));
    // Sides are told apart by address, so they have to be passed as references into m_sides and
    // not as copies.
    const auto shareOf = [&](const Side& side) { return &side == &winner ? winnersShare : 100 - winnersShare; };
    for (const Side& side : m_sides) {
        side.label->setText("0%");
        runAction(ActionFloat::create(CountSeconds, EvenShare, shareOf(side), [label = side.label](float share) {
            label->setText(formatText("%d%%", static_cast<int>(share)));
        }));
        if (&side == &winner)
            playThenLoop(*side.contestant, "aniOk", "aniIdle01");
        else
            playThenLoop(*side.contestant, "aniFail", "aniFailing");
    }

    const float leftShare = shareOf(m_sides.front());
    // The arrow stops at the fill's edge: a left share of 70 percent on a bar 400 wide puts it at
    // x = 280.
    const Vec2 arrowGoal{leftShare * m_bar->getContentSize().width / 100, m_barArrow->getPositionY()};
    runAction(
        ActionFloat::create(CountSeconds, EvenShare, leftShare, [this](float share) { step8_setLeftShare(share); }));
    // The arrow's move takes as long as the count, and one more second leaves the result standing
    // before the contestants go.
    m_barArrow->runAction(sequence(moveTo(CountSeconds, arrowGoal), after(1, [this] { step8_playerOut(); })));
}

void P001::step8_playerOut()
{
    playSound("P001:010", 0.2f);
    for (const Side& side : m_sides) {
        const float exitX = &side == &m_sides.front() ? -ExitDistance : DesignSize.width + ExitDistance;
        // The exit is 300 beyond the design's left or right edge in the scene's space. It goes
        // through world coordinates into the stand's space, where the jump takes place.
        const Vec2 exit = getSceneJson()->toWorldSpace({exitX, side.stand->getPositionY()});
        side.contestant->setScaleX(-1);
        side.contestant->setShadowVisible(false);
        playThenLoop(*side.contestant, "aniJump01", "aniJump02");
        side.contestant->runAction(jumpTo(2, side.stand->toNodeSpace(exit), 200, 1));
        side.button->runAction(fadeOut(0.2f));
    }
    m_bar->runAction(easeBackIn(moveBy(0.5f, {0, -300})));
    ++m_round;
    // Longer than the 2 seconds of the jump, so the contestants are off the screen before
    // step8_playerIn removes them. m_round has to be raised before that, as it picks the next
    // round.
    runAction(after(2.5f, [this] { step8_playerIn(); }));
}

void P001::step8_seatJudges()
{
    stepEnd(Show);
    setShown({"bg_04", "lightLayer", "popupLayer"}, true);
    // The jury's backdrop covers these.
    setShown({"loopLayer", "bgLayer02"}, false);
    // step8_judge takes judges from the back of m_judges, so the last verdict drawn is announced
    // first, and the first drawn is kept for the end.
    for (const auto& [number, lit] : drawVerdicts(getStars(m_rightVotes), Random::game())) {
        const std::string digits = formatText("%02d", number);
        const JudgeInfo judge{.light = getPart<KSSprite>("lightLayer", "Light_" + digits),
                              .button = getPart<KSSprite>("lightLayer", "button_" + digits),
                              .bubble = getPart<KSSkeletonAnimation>("popupLayer", "idea_" + digits),
                              .head = getPart<KSSprite>("idea_" + digits, digits),
                              .lit = lit,
                              .number = number};
        judge.bubble->setVisible(false);
        judge.head->setVisible(false);
        m_judges.push_back(judge);
    }
    playSound("P001:exp_result");
}

// Pads the pet's number to three digits: pet 7 gives "head/007".
std::string P001::step8_roleHeadFile(int pet)
{
    return picture(formatText("head/%03d", pet));
}

// Plays one judge per call. The thinking ends in step8_judgeLight, which calls this again, until
// no judge is left and the game finishes with the stars.
void P001::step8_judge()
{
    if (m_judges.empty()) {
        const int stars = getStars(m_rightVotes);
        playSound(stars == JudgeCount ? "P001:exp_lighton01" : "P001:exp_lighton02");
        gameFinish(getGameNumber(), stars, 1);
        return;
    }

    // Copied, since the element is gone after pop_back while the callbacks still need it.
    const JudgeInfo judge = m_judges.back();
    m_judges.pop_back();
    playSound("P001:015", 0.2f);
    playThenLoop(*judge.bubble, "aniIn", "aniIdle");
    // Applies the first frame of the entrance before the bubble is shown, so it doesn't flash in
    // another pose.
    judge.bubble->update(0);
    judge.bubble->setVisible(true);

    const auto think = [this, judge] {
        // This judge is already off the list, so an empty list means the last one. For suspense it
        // either flickers through heads or waits twice as long as the others.
        if (!m_judges.empty())
            step8_judgeThinkNormal(judge, 0.5f);
        else if (roll(0, 1) == 0)
            step8_judgeThinkStruggle(judge);
        else
            step8_judgeThinkNormal(judge, 1);
    };
    const SkeletonAnimation* entrance = judge.bubble->findAnimation("aniIn");
    // Without an entrance animation the judge starts thinking at once.
    runAction(after(entrance ? entrance->duration : 0, think));
}

void P001::step8_judgeThinkNormal(const JudgeInfo& judge, float wait)
{
    runAction(after(wait, [this, judge] {
        judge.head->setVisible(true);
        step8_judgeLight(judge);
    }));
}

void P001::step8_judgeThinkStruggle(const JudgeInfo& judge)
{
    judge.head->setVisible(true);
    // No head has been drawn yet. From here on the tag holds the pet on show, so
    // step8_struggleSchedule can ask for a different one.
    judge.head->setTag(0);
    m_struggleTime = 0;
    m_struggleStep = 0;
    // An interval of 0 calls back on each frame. The callback holds its own copy of the judge, as
    // the reference won't last until then.
    judge.head->schedule(StruggleKey, 0, [this, judge](float seconds) { step8_struggleSchedule(seconds, judge); });
}

void P001::step8_struggleSchedule(float seconds, const JudgeInfo& judge)
{
    m_struggleTime += seconds;
    if (m_struggleTime >= StruggleSeconds) {
        step8_judgeLight(judge);
        // Comes after the last use of the judge, which lives in the scheduled callback that is
        // given up here.
        judge.head->unschedule(StruggleKey);
        return;
    }

    // The heads flicker ever more slowly.
    const int step = static_cast<int>(std::sin(m_struggleTime / 4 * Pi / 2) * 40);
    // The sine flattens with time: the step is 15 after one second, 28 after two and 36 after just
    // under three. So heads change about 15, then 13, then 8 times a second, at most once per
    // frame.
    if (step <= m_struggleStep)
        return;
    m_struggleStep = step;
    judge.head->setTag(drawOtherPet(judge.head->getTag(), Random::game()));
    judge.head->loadSpriteTexture(step8_roleHeadFile(judge.head->getTag()));
}

void P001::step8_judgeLight(const JudgeInfo& judge)
{
    // A lit judge votes for the child's pet and shows its head. An unlit one shows some other pet,
    // and gets neither lamp nor lit button.
    judge.head->loadSpriteTexture(step8_roleHeadFile(judge.lit ? getPet() : drawOtherPet(getPet(), Random::game())));
    if (judge.lit) {
        judge.button->loadSpriteTexture(picture("rate/key001"));
        judge.light->loadSpriteTexture(picture(judge.number == ChiefJudge ? "rate/bigLight_on" : "rate/smallLight_on"));
        KSUtils::playParticle("particles/light_on.plist", judge.light);
        playSound("P001:013");
    }
    playSound("P001:014");
    KSUtils::playParticle("particles/bubble.plist", judge.bubble);
    // Passes the turn to the next judge, or ends the game after the last one.
    step8_judge();
}

}  // namespace tavro::p001
