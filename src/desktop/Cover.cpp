/*
 * Shows a backdrop with pictures and buttons, and turns fingers into clicks. One press at a time
 * is followed in m_press: touchDown() starts it, touchMove() tracks whether the finger is still on
 * the button, and touchUp() ends it and clicks if it is.
 */
#include "desktop/Cover.h"

#include "engine/actions/Actions.h"
#include "engine/drawables/ColorLayer.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float CloseSeconds = 0.15f;
constexpr float SpringSeconds = 0.2f;
constexpr Vec2 Squash{1.05f, 0.88f};
/// A small finger that wobbles still presses the button.
constexpr float Reach = 12;

}  // namespace

Cover::Cover(Color4 backdrop)
{
    // Lets the fade in close() take the pictures and buttons along with the cover.
    setCascadingOpacity(true);
    addChild(ColorLayer::create(backdrop));
}

void Cover::addFitted(const RefPtr<Node>& picture)
{
    if (!picture)
        return;

    // A movie is a pixel wider than the design, which must not leave a gap above and below it.
    const Size room = getContentSize();
    const Size size = picture->getContentSize();
    // In a room 1363 wide, a picture of 1364 gets (1363 + 1) / 1364 = 1 and keeps its full height.
    picture->setScale(std::min((room.width + 1) / size.width, room.height / size.height));
    picture->setPosition(room.center());
    addChild(picture);
}

void Cover::addFilling(const RefPtr<Node>& picture)
{
    if (!picture)
        return;

    const Size room = getContentSize();
    picture->setScale(room.height / picture->getContentSize().height);
    picture->setPosition(room.center());
    addChild(picture);
}

void Cover::close()
{
    if (!std::exchange(m_closing, true))
        runAction(sequence(fadeOut(CloseSeconds), removeSelf()));
}

void Cover::addButton(Node& node, std::function<void()> onClick)
{
    // The scale is taken once and restored after each press, so a node needs its final scale
    // before it comes here.
    m_buttons.push_back({&node, node.getScale(), std::move(onClick)});
}

void Cover::touchDown(Finger finger, Vec2 point)
{
    const auto hit = std::ranges::find_if(m_buttons, [&](const Button& button) { return button.contains(point); });
    if (hit == m_buttons.end())
        return;

    // A second finger on a button takes the press over; the first one's release then no longer
    // matches and clicks nothing.
    if (m_press)
        m_press->button.showPressed(false);
    m_press = Press{finger, *hit};
    hit->showPressed(true);
}

void Cover::touchMove(Finger finger, Vec2 point)
{
    if (!m_press || m_press->finger != finger || m_press->isInside == m_press->button.contains(point))
        return;

    m_press->isInside = !m_press->isInside;
    m_press->button.showPressed(m_press->isInside);
}

void Cover::touchUp(Finger finger)
{
    if (!m_press || m_press->finger != finger)
        return;

    // The press is cleared and copied out first, and onClick comes last, so a handler may change
    // the buttons or remove the cover.
    const Press press = *std::exchange(m_press, {});
    press.button.showPressed(false);
    if (press.isInside)
        press.button.onClick();
}

bool Cover::Button::contains(Vec2 point) const
{
    // At its resting size, or the squash would take the button from under a finger at its edge.
    const Rect box = Rect::around(node->getPosition(), node->getContentSize() * scale);
    return box.intersectsCircle(node->getParent()->toNodeSpace(point), Reach);
}

void Cover::Button::showPressed(bool pressed) const
{
    // A spring still running from the last release would overwrite the squash. This stops the
    // node's other actions too.
    node->stopAllActions();
    if (pressed)
        node->setScale(scale * Squash.x, scale * Squash.y);
    else
        node->runAction(easeBackOut(scaleTo(SpringSeconds, scale)));
}

}  // namespace tavro
