/*
 * Runs the button's idle, click and squash animations as tagged actions, and makes its title label
 * on demand. Each kind of motion has its own tag, so one can be stopped while the others go on.
 * Scale targets are worked out from the saved scale rather than the current one, so an animation
 * cut short does not shift the next. That scale is saved when the enter transition finishes. Touch
 * events start and end the squash, while the click bounce and the final spring restart the idle
 * loop through a call at their end.
 */
#include "toolkit/nodes/KSButton.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

constexpr int ClickTag = 6387;
constexpr int IdleTag = 6388;
constexpr int JumpTag = 6389;
constexpr int SquashTag = 6390;
constexpr int ReleaseTag = 6391;

constexpr float BeatSeconds = 0.1f;

// Each peak is one beat: up to scale * peak and back to scale, 0.1 s each way. At scale 2 the
// default peaks give 2.4, 2, 2.3, 2, 2.2, 2 in 0.6 s.
ActionPtr bounceAround(float scale, std::initializer_list<float> peaks = {1.2f, 1.15f, 1.1f})
{
    std::vector<ActionPtr> beats;
    for (const float peak : peaks)
        beats.push_back(sequence(scaleTo(BeatSeconds, scale * peak), scaleTo(BeatSeconds, scale)));
    return sequence(std::move(beats));
}

}  // namespace

ActionPtr springAround(float scale)
{
    return sequence(scaleTo(0.07f, scale * 1.2f), scaleTo(BeatSeconds, scale), scaleTo(0.08f, scale * 1.1f),
                    scaleTo(BeatSeconds, scale), scaleTo(0.09f, scale * 1.05f), scaleTo(BeatSeconds, scale));
}

KSButton::KSButton()
{
    keepContentSize(true);
}

RefPtr<KSButton> KSButton::create()
{
    return makeRef<KSButton>();
}

RefPtr<KSButton> KSButton::create(const std::string& file)
{
    auto button = create();
    return button->initWithFile(file) ? button : nullptr;
}

void KSButton::setClickAniType(ClickAnimation type)
{
    m_clickAniType = type;
    // The squash follows the finger off the button and back, though the button never moves.
    if (type == ClickAnimation::Squash && isRunning())
        setMoveAble(true);
}

void KSButton::setNormalAniType(IdleAnimation type)
{
    m_normalAniType = type;
    if (isRunning())
        playNormalAni();
}

void KSButton::onEnterTransitionFinished()
{
    KSSpriteImageView::onEnterTransitionFinished();
    // The scale must be saved before the idle loop starts, because makeIdleAnimation builds its
    // targets from it.
    saveCurrentScale();
    playNormalAni();
    // Setting the type to itself is not idle work: the setter skips setMoveAble while the button
    // is not running, so a Squash chosen earlier takes effect here.
    setClickAniType(m_clickAniType);
}

void KSButton::playNormalAni()
{
    // Without this a second call would leave two endless loops pulling at the same scale.
    stopActionByTag(IdleTag);
    runAction(forever(makeIdleAnimation()), IdleTag);
}

ActionPtr KSButton::makeIdleAnimation() const
{
    const float scale = getSavedScale();
    switch (m_normalAniType) {
    case IdleAnimation::Bounce:
        return sequence(delay(5), bounceAround(scale));
    case IdleAnimation::Breathe:
        return sequence(scaleTo(1, scale * 0.8f), scaleTo(1, scale));
    case IdleAnimation::Wobble:
        // The two axes take turns: at scale 1 the button goes to 0.95 by 1, then to 1 by 0.95.
        return sequence(scaleTo(1, scale * 0.95f, scale), scaleTo(1, scale, scale * 0.95f));
    default:
        return nullptr;
    }
}

void KSButton::playJumpAni()
{
    stopActionByTag(IdleTag);
    const auto bob = [](float height) { return moveBy(0.3f, {0, height}); };
    // The four moves add up to zero, so the endless loop does not drift. Three rounds of 1.2 s and
    // a rest of 3 s make a cycle of 6.6 s.
    runAction(forever(sequence(repeat(sequence(bob(5), bob(-5), bob(-5), bob(5)), 3), delay(3))), JumpTag);
}

bool KSButton::playClickAniScale()
{
    // The running action doubles as the busy flag, so no separate field has to be reset when the
    // bounce ends.
    if (getActionByTag(ClickTag))
        return false;

    stopActionByTag(IdleTag);
    stopActionByTag(JumpTag);
    runAction(sequence(bounceAround(getSavedScale()), call([this] { playNormalAni(); })), ClickTag);
    return true;
}

void KSButton::doEventClick(Node* node, KSTouchEvent* event)
{
    // A refused bounce returns before the sound and the base handler, so quick taps within the 0.6
    // s count as one click. Other click types never get as far as playClickAniScale here.
    if (m_clickAniType == ClickAnimation::Bounce && !playClickAniScale())
        return;
    if (!m_clickSoundName.empty())
        KSUtils::playEffect(m_clickSoundName);
    KSBase::doEventClick(node, event);
}

bool KSButton::doEventTouchAble(Node* node, KSTouchEvent* event)
{
    if (m_clickAniType != ClickAnimation::Squash)
        return KSBase::doEventTouchAble(node, event);

    stopActionByTag(IdleTag);
    squash();
    const bool accepted = KSBase::doEventTouchAble(node, event);
    if (accepted && hasLiveTouch())
        return true;

    // A touch that the hook has refused or stopped has no end that would let the button go.
    letGo(nullptr);
    // The squash may have been stopped halfway and no spring follows, so the scale is put back at
    // once. The Bounce idle would otherwise wait 5 s before touching it.
    restoreSavedScale();
    playNormalAni();
    return accepted;
}

bool KSButton::doEventWillMoveTo(Node* node, KSTouchEvent* event)
{
    if (m_clickAniType != ClickAnimation::Squash)
        return KSBase::doEventWillMoveTo(node, event);

    // Comparing with m_squashed makes only a crossing of the edge act; further moves on the same
    // side do not restart an animation.
    const bool inside = containsTouchLocation(event->touch);
    if (inside && !m_squashed)
        squash();
    else if (!inside && m_squashed)
        letGo(bounceAround(getSavedScale(), {1.2f, 1.12f, 1.05f}));
    KSBase::doEventWillMoveTo(node, event);
    return false;
}

void KSButton::doEventTouchEnded(Node* node, KSTouchEvent* event)
{
    // The spring takes 0.54 s, and the idle loop starts only after it, so the two do not fight
    // over the scale.
    if (m_squashed)
        letGo(sequence(springAround(getSavedScale()), call([this] { playNormalAni(); })));
    KSBase::doEventTouchEnded(node, event);
}

void KSButton::squash()
{
    m_squashed = true;
    // A spring still running from the last release would set the same scale as the squash.
    stopActionByTag(ReleaseTag);
    runAction(scaleTo(BeatSeconds, getSavedScale() * 1.1f, getSavedScale() * 0.8f), SquashTag);
}

void KSButton::letGo(ActionPtr animation)
{
    m_squashed = false;
    // squash() does not remove an earlier squash action, so every one with the tag is stopped
    // here.
    stopAllActionsByTag(SquashTag);
    stopActionByTag(ReleaseTag);
    runAction(animation, ReleaseTag);
}

void KSButton::setTitle(const std::string& text)
{
    ensureTitle().setText(text);
    m_title->setVisible(!text.empty());
}

void KSButton::setTitle(const std::string& text, const std::string& fontFile, float size, Color3 color)
{
    if (!m_title)
        adoptTitle(Label::createWithTrueType(text, fontFile, size), color);
}

void KSButton::setTitleSystemFont(const std::string& text, const std::string& /*fontName*/, float size, Color3 color)
{
    if (!m_title)
        adoptTitle(Label::create(text, size), color);
}

void KSButton::setTitleFont(const std::string& fontFile)
{
    ensureTitle().setTrueTypeFont(fontFile);
}

void KSButton::setTitleColor(Color3 color)
{
    ensureTitle().setColor(color);
}

void KSButton::setTitleFontSize(float size)
{
    ensureTitle().setFontSize(size);
}

Label& KSButton::ensureTitle()
{
    if (!m_title) {
        adoptTitle(Label::create(), Color3::White);
        // A colour or font may be set before there is any text; the label then stays hidden until
        // setTitle is given some.
        m_title->setVisible(false);
    }
    return *m_title;
}

void KSButton::adoptTitle(RefPtr<Label> title, Color3 color)
{
    m_title = std::move(title);
    if (!m_title)
        return;

    m_title->setTextColor(Color4::from(color));
    // The centre is taken from the content size at this moment, so the size should be known before
    // the title is made.
    m_title->setPosition(getContentSize().center());
    getProtectedNode()->addChild(m_title, 1);
}

}  // namespace tavro
