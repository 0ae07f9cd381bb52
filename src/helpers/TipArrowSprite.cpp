/*
 * Plays hints on a sprite as action sequences built around its saved position, rotation and scale.
 * The update methods, the second create and onEnter write that saved state, and comeToRest goes
 * back to it before a hint starts and when it is stopped. playTipAni wraps one run from
 * makeAnimation in its delays.
 */
#include "helpers/TipArrowSprite.h"

#include "engine/actions/Actions.h"

namespace tavro {

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float BeatSeconds = 0.2f;
constexpr float SweepSeconds = 1;
constexpr int Times = 3;

ActionPtr beckon(ActionPtr there, ActionPtr back)
{
    return sequence(show(), fadeIn(FadeSeconds), repeat(sequence(std::move(there), std::move(back)), Times),
                    fadeOut(FadeSeconds), hide());
}

ActionPtr sweep(ActionPtr there, ActionPtr backAtOnce)
{
    // 0.15 + 0.7 + 0.15 seconds last as long as the sweep. The arrow has therefore faded out when
    // it jumps back, and the jump is not seen.
    const auto glimpse = sequence(fadeIn(FadeSeconds), delay(SweepSeconds - 2 * FadeSeconds), fadeOut(FadeSeconds));
    return repeat(sequence(show(), spawn(std::move(there), glimpse), std::move(backAtOnce), hide(), delay(0.5f)),
                  Times);
}

}  // namespace

RefPtr<TipArrowSprite> TipArrowSprite::create(const std::string& file, Vec2 position, float rotation, float scale)
{
    auto arrow = makeRef<TipArrowSprite>();
    if (!arrow->initWithFile(file))
        return nullptr;

    arrow->updatePosition(position);
    arrow->updateRotation(rotation);
    arrow->updateScale(scale);
    arrow->stopTipAni();
    return arrow;
}

RefPtr<TipArrowSprite> TipArrowSprite::create(KSSprite& placeholder)
{
    auto arrow = create(placeholder.getSpriteFileName(), {}, 0, 1);
    if (!arrow)
        return nullptr;

    copyProperties(placeholder, *arrow, false);
    // The stop goes back to the saved values, so the copied ones have to be saved first.
    arrow->saveCurrentProperties();
    arrow->stopTipAni();
    placeholder.removeFromParent();
    return arrow;
}

void TipArrowSprite::playTipAni(TRAniTypeArrow type, bool repeats, float firstDelay, float interval)
{
    // Must come before makeAnimation, which reads the rotation. It also keeps the relative moves
    // of an interrupted hint from adding up.
    comeToRest();
    const ActionPtr once = makeAnimation(type);
    runAction(sequence(delay(m_firstTimeNotWait ? 0 : firstDelay),
                       repeats ? forever(sequence(once, delay(interval))) : once));
}

ActionPtr TipArrowSprite::makeAnimation(TRAniTypeArrow type)
{
    // The picture points left.
    const Vec2 ahead = Vec2(-1, 0).rotated(-toRadians(getRotation()));
    const float turn = isFlippedX() ? -45 : 45;
    switch (type) {
    case TRAniTypeArrow::Wiggle:
        return beckon(moveBy(BeatSeconds, ahead * 10), moveBy(BeatSeconds, ahead * -10));
    case TRAniTypeArrow::Pulse:
        // Not saved, so the next comeToRest turns the arrow back.
        setRotation(0);
        return beckon(scaleTo(BeatSeconds, getSavedScale() * 1.1f), scaleTo(BeatSeconds, getSavedScale()));
    case TRAniTypeArrow::Slide:
        return sweep(moveBy(SweepSeconds, ahead * 50), moveBy(0, ahead * -50));
    case TRAniTypeArrow::Turn:
        return sweep(rotateBy(SweepSeconds, turn), rotateBy(0, -turn));
    }
    return nullptr;
}

void TipArrowSprite::stopTipAni()
{
    comeToRest();
    setVisible(false);
    // Lets the next fade in start from nothing.
    setOpacity(0);
}

void TipArrowSprite::comeToRest()
{
    stopAllActions();
    restoreSavedScale();
    restoreSavedPosition();
    restoreSavedRotation();
}

void TipArrowSprite::updatePosition(Vec2 position)
{
    setPosition(position);
    saveCurrentPosition();
}

void TipArrowSprite::updateRotation(float degrees)
{
    setRotation(degrees);
    saveCurrentRotation();
}

void TipArrowSprite::updateScale(float scale)
{
    setScale(scale);
    saveCurrentScale();
}

void TipArrowSprite::onEnter()
{
    KSSprite::onEnter();
    // A position, rotation or scale set directly before entering becomes the rest here.
    saveCurrentProperties();
}

}  // namespace tavro
