/*
 * Runs a screen as numbered steps: the old step is ended, then the new one is set up and begun.
 * Around that it manages hints, which are a pair of callbacks with a shown flag and a delayed
 * start, besides arrows, a finger and a shaking node. The delayed start and the shake run as
 * tagged actions on the screen itself, so they can be stopped by tag, and the end of a step stops
 * them too.
 */
#include "app/scenes/NVPBaseExtension.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/drawables/ColorLayer.h"
#include "helpers/TipArrowSprite.h"
#include "toolkit/nodes/KSActions.h"
#include "toolkit/scroll/KSScrollLayer.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <algorithm>

namespace tavro {

namespace {
constexpr int DelayedTipTag = 9131;
constexpr int ShakeTipTag = 9132;
constexpr int ArrowZOrder = 500;
// This is 1001, so the cover of a flash, a child of the screen, lies above the interface layers at
// 1000. The finger is a child of the layout, and there the number ranks it only among the layout's
// own children.
constexpr int OverInterfaceZOrder = PBase::InterfaceZOrder + 1;
constexpr float FingerFadeSeconds = 0.2f;
constexpr float ShakeAngle = 15;
}  // namespace

NVPBaseExtension::NVPBaseExtension()
    : m_pet(GameUtil::getUsefulHouseNumber(GameUtil::getInstance()->getGamePersonTag()))
{
}

bool NVPBaseExtension::initSceneJson(const std::string& file)
{
    // If the visible area ends 40 past the design's width, the offset is 40 across and 0 up.
    m_edgeOffset = {getVisibleRect().right() - DesignSize.width, 0};
    return PBase::initSceneJson(file);
}

void NVPBaseExtension::stepEnd(int /*step*/)
{
    if (KSLayerJson* layout = getSceneJson()) {
        layout->stopAllAnimation();
        layout->stopAllActions();
    }
    stopAllActions();
    stopTip();
    // Taking a hint away may have set the next one going.
    stopDelayTip();
    disableNextBtn(true, true);
}

// The order matters: m_step changes in stepBegin, so stepEnd gets the old number, and
// getCurrentStep still answers the old one during stepInit.
void NVPBaseExtension::gotoStep(int step)
{
    stepEnd(m_step);
    stepInit(step);
    stepBegin(step);
}

void NVPBaseExtension::gotoStepFlash(int step, float duration, Color3 color)
{
    // m_step is read when the cover is opaque, not when the flash is asked for. With a duration of
    // 1, the steps change after half a second and the new one begins after a whole one.
    const auto changeStep = [this, step] {
        stepEnd(m_step);
        stepInit(step);
    };
    flash(
        changeStep, [this, step] { stepBegin(step); }, duration, color);
}

void NVPBaseExtension::flash(std::function<void()> onCovered, std::function<void()> onEnd, float duration, Color3 color)
{
    const auto cover = ColorLayer::create(Color4::from(color, 0));
    addChild(cover, OverInterfaceZOrder);
    // The sequence runs on the cover, not on the screen. Otherwise the stopAllActions in stepEnd,
    // called from onCovered, would cut the flash off halfway.
    cover->runAction(sequence(fadeIn(duration / 2), call(std::move(onCovered)), fadeOut(duration / 2),
                              call(std::move(onEnd)), removeSelf()));
}

void NVPBaseExtension::beginTip()
{
    // A copy is called, so the callback may replace itself through setTip while it runs. The
    // exchange comes before the test for a callback, so the hint counts as showing even when none
    // is set.
    if (const auto showTip = m_showTip; !std::exchange(m_tipShowing, true) && showTip)
        showTip();
}

void NVPBaseExtension::stopTip()
{
    // The flag is cleared before the callback runs, so a callback that calls delayTip gets past
    // its check and starts a new wait.
    if (const auto hideTip = m_hideTip; std::exchange(m_tipShowing, false) && hideTip)
        hideTip();
}

void NVPBaseExtension::delayTip(float seconds)
{
    if (m_tipShowing)
        return;
    // One wait at a time: delayTip(5) called again after 3 seconds shows the hint at 8 seconds,
    // not at 5.
    stopDelayTip();
    runAction(after(seconds, [this] { beginTip(); }), DelayedTipTag);
}

void NVPBaseExtension::stopDelayTip()
{
    stopActionByTag(DelayedTipTag);
}

TipArrowSprite* NVPBaseExtension::createTipArrow(Vec2 position, float rotation)
{
    const auto arrow = TipArrowSprite::create(GameUtil::ArrowPicture, position, rotation, 1);
    if (!arrow)
        return nullptr;

    // Its tip keeps a little away from what it points at.
    arrow->setAnchor({-0.4f, 0.5f});
    arrow->playTipAniRapeat(TRAniTypeArrow::Wiggle, 0);
    // The list holds a reference, which keeps the arrow alive until the caller has given it a
    // parent.
    m_arrows.push_back(arrow);
    return arrow;
}

TipArrowSprite* NVPBaseExtension::showTipArrow(Node* parent, Vec2 position, float rotation)
{
    TipArrowSprite* arrow = createTipArrow(position, rotation);
    parent->addChild(arrow, ArrowZOrder);
    return arrow;
}

void NVPBaseExtension::removeTipArrows()
{
    for (const auto& arrow : std::exchange(m_arrows, {}))
        arrow->runAction(sequence(fadeOut(0.15f), removeSelf()));
}

// The layout must have been loaded, since the finger becomes its child.
KSSkeletonAnimation* NVPBaseExtension::createTipFinger()
{
    m_finger = KSSkeletonAnimation::createWithFile(GameUtil::FingerSkeleton);
    if (m_finger)
        m_finger->setOpacity(0);
    getSceneJson()->addChild(m_finger, OverInterfaceZOrder);
    return m_finger;
}

void NVPBaseExtension::tipFingerRepeatTapFromTo(Vec2 from, Vec2 to)
{
    if (!m_finger)
        return;

    // An earlier loop has to go first, or two would move the finger at once. A round takes 2.6
    // seconds: 0.2 to fade in, 0.2 of tapping in place, 2 to move and 0.2 to fade out.
    m_finger->stopAllActions();
    m_finger->runAction(
        forever(sequence(place(from), call([this] { m_finger->setToSetupPose(); }), fadeIn(FingerFadeSeconds),
                         call([this] { m_finger->playAnimation("aniTap01"); }), delay(0.2f), moveTo(2, to),
                         fadeOut(FingerFadeSeconds))));
}

void NVPBaseExtension::tipFingerFadeOut()
{
    if (!m_finger)
        return;
    m_finger->stopAllActions();
    m_finger->runAction(fadeOut(FingerFadeSeconds));
}

void NVPBaseExtension::beginShakeTip(Node* node)
{
    KSBase* base = convertToKSBase(node);
    if (!base)
        return;

    // Saved so that stopShakeTip can turn the node back. A node resting at 10 degrees swings to
    // 25, then between -5 and 25; the first lean covers half the way in half the time.
    base->saveCurrentRotation();
    const auto lean = [rest = node->getRotation()](float seconds, float angle) {
        return easeSineInOut(rotateTo(seconds, rest + angle));
    };
    runAction(
        targeted(node, sequence(lean(0.5f, ShakeAngle), forever(sequence(lean(1, -ShakeAngle), lean(1, ShakeAngle))))),
        ShakeTipTag);
}

void NVPBaseExtension::stopShakeTip(Node* node)
{
    stopActionByTag(ShakeTipTag);
    if (const KSBase* base = convertToKSBase(node))
        runAction(targeted(node, rotateTo(0.1f, base->getSavedRotation())));
}

AudioId NVPBaseExtension::playSound(const std::string& key, bool loop, bool blockSelf)
{
    SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(key);
    if (!row)
        return NoAudioId;
    // This overwrites whatever blockKeys the row held, and is not undone after the sound.
    if (blockSelf)
        row->blockKeys = key;
    return Common::sound.play(key, row->duration, row->delay, loop, row, row->volume);
}

// Here the caller's wait replaces the row's delay and the row decides on looping; the form above
// does the reverse.
AudioId NVPBaseExtension::playSound(const std::string& key, float wait)
{
    const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(key);
    return row ? Common::sound.play(key, row->duration, wait, row->loop, row, row->volume) : NoAudioId;
}

void NVPBaseExtension::backToScroll(Node* entry, KSScrollLayer* list)
{
    KSBase* base = convertToKSBase(entry);
    if (!base)
        return;

    constexpr float Seconds = GameUtil::PutBackSeconds;
    // The list may be gone by the time the entry lands, so it is held weakly and then left out.
    const auto arrive = [base, owner = WeakPtr(list)](Node& node) {
        if (auto* carried = dynamic_cast<Node*>(node.getUserObject()))
            carried->removeFromParent();
        node.setUserObject(nullptr);
        node.setVisible(true);
        if (owner) {
            owner->resumeScroll();
            owner->updateScrollPosition(0, 0);
        }
        // An entry that arrives transparent stays disabled until it has faded in, so it takes no
        // touches while it can hardly be seen.
        if (node.getOpacity() == 0) {
            base->setEnabled(false, true);
            node.runAction(sequence(fadeIn(Seconds), KSActionSetEnabled::create(true, true)));
        }
    };
    entry->stopAllActions();
    entry->runAction(sequence(spawn(moveTo(Seconds, base->getSavedPosition()),
                                    scaleTo(Seconds, base->getSavedScaleX(), base->getSavedScaleY()),
                                    rotateTo(Seconds, base->getSavedRotation())),
                              callWithNode(arrive)));
}

// Any alpha above zero counts, so a pixel with alpha 1 weighs as much as an opaque one.
int NVPBaseExtension::getImageNonTransparentPixelNum(const Image& image)
{
    return static_cast<int>(std::ranges::count_if(image.pixels(), [](Color4 pixel) { return pixel.a != 0; }));
}

}  // namespace tavro
