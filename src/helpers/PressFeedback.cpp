/*
 * Wires a button's touch handlers to a shrink on press and a return to full scale on lift, passing
 * both on to the caller's callbacks.
 */
#include "helpers/PressFeedback.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"

namespace tavro {

namespace {

void scaleAfresh(Node& button, float scale)
{
    // Stops every action of the button, not just scaling, so a quick lift takes over from an
    // unfinished press at the scale it has reached.
    button.stopAllActions();
    button.runAction(scaleTo(GameUtil::ButtonPressSeconds, scale));
}

}  // namespace

void PressFeedback::press(Node& button)
{
    scaleAfresh(button, GameUtil::PressedButtonScale);
}

void PressFeedback::lift(Node& button)
{
    scaleAfresh(button, 1);
}

void PressFeedback::install(KSBase& button, std::function<void()> onPress, std::function<void(bool)> onLift,
                            std::function<bool()> isAllowed)
{
    button.noClickMoveEffect();
    button.setOnTouchAble([onPress = std::move(onPress), isAllowed = std::move(isAllowed)](Node* node, KSTouchEvent*) {
        if (isAllowed && !isAllowed())
            return false;
        press(*node);
        if (onPress)
            onPress();
        return true;
    });
    button.setOnWillMoveTo([](Node*, KSTouchEvent*) { return false; });
    button.setOnTouchEnded([onLift = std::move(onLift)](Node* node, KSTouchEvent* event) {
        lift(*node);
        // Called without a check, unlike onPress, so install needs a real function here.
        onLift(event->isClick());
    });
}

}  // namespace tavro
