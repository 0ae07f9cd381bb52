/*
 * Turns SDL events into touches and keys in world coordinates. A press goes to the front cover of
 * the overlay or, with none there, to the game; moves and releases go to both, because a cover may
 * come or go while a finger is down. The mouse plays one or two invented fingers, and m_mouseUse
 * remembers which, so that a release lifts just what the press put down. Mouse positions depend on
 * the window size, which has to be set again when the window changes.
 */
#include "desktop/Input.h"

#include "engine/scene/View.h"

#include <SDL_events.h>

namespace tavro {

namespace {

// Devices number their fingers from 0 up.
constexpr Cover::Finger MouseFinger = -1;
// Negative like the mouse's, so that neither can be taken for a finger of a device.
constexpr Cover::Finger PinchFinger = -2;
// In world units, between the two fingers when the right button goes down.
constexpr float PinchGap = 160;

/// From shares of the window's width and height, counted from its top left corner.
Vec2 toWorld(float across, float down)
{
    const Size surface = View::instance().getSurfaceSize();
    // SDL counts down from the top and the world up from the bottom, hence 1 - down. On a surface
    // of 1000 by 500, shares of 0.25 and 0.2 become the pixel 250,400.
    return View::instance().toWorld({across * surface.width, (1 - down) * surface.height});
}

}  // namespace

void Input::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event);
        break;
    case SDL_MOUSEBUTTONDOWN:
        pressButton(event.button.button, mouseToWorld(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        releaseButton(event.button.button);
        break;
    case SDL_MOUSEMOTION:
        moveMouse(mouseToWorld(event.motion.x, event.motion.y));
        break;
    // Keys act when they are let go, so holding one down does not repeat it.
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            releaseKey(Key::Back);
        else if (event.key.keysym.sym == SDLK_F10)
            releaseKey(Key::Menu);
        break;
    default:
        break;
    }
}

void Input::handleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad's fingers are not on the picture; it moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    if (event.type == SDL_FINGERDOWN)
        down(touch.fingerId, toWorld(touch.x, touch.y));
    else if (event.type == SDL_FINGERMOTION)
        move(touch.fingerId, toWorld(touch.x, touch.y));
    else
        up(touch.fingerId);
}

void Input::pressButton(int button, Vec2 point)
{
    if (button != SDL_BUTTON_LEFT && button != SDL_BUTTON_RIGHT)
        return;

    // The newer button takes over, which also mends a release that never arrived.
    releaseButton(m_mouseUse == MouseUse::Pinch ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
    // Set after the release above, which puts it back to None.
    m_mouseUse = button == SDL_BUTTON_LEFT ? MouseUse::Finger : MouseUse::Pinch;
    down(MouseFinger, point);
    if (m_mouseUse == MouseUse::Pinch) {
        // Towards the middle, where there is room to spread.
        m_pinchOffset = {point.x <= View::instance().getVisibleRect().center().x ? PinchGap : -PinchGap, 0};
        down(PinchFinger, point + m_pinchOffset);
    }
}

// The release of a button that is not in use does nothing, for instance of the right one after the
// left has taken over. A pinch lifts its second finger here and the first below.
void Input::releaseButton(int button)
{
    if (button == SDL_BUTTON_RIGHT && m_mouseUse == MouseUse::Pinch)
        up(PinchFinger);
    else if (button != SDL_BUTTON_LEFT || m_mouseUse != MouseUse::Finger)
        return;

    m_mouseUse = MouseUse::None;
    up(MouseFinger);
}

// The first finger of a pinch stays where it was pressed. After a press at 700 with the second
// finger at 540, moving the mouse to 650 takes that one to 490, and the gap grows from 160 to 210.
// With no button down, nothing moves.
void Input::moveMouse(Vec2 point)
{
    if (m_mouseUse == MouseUse::Finger)
        move(MouseFinger, point);
    else if (m_mouseUse == MouseUse::Pinch)
        move(PinchFinger, point + m_pinchOffset);
}

// While a cover is in front, the menu key is dropped and does not reach the game behind it.
void Input::releaseKey(Key key)
{
    const RefPtr<Cover> cover = m_overlay.getFrontCover();
    if (!cover)
        EventDispatcher::instance().releaseKey(key);
    else if (key == Key::Back)
        cover->goBack();
}

void Input::down(Cover::Finger finger, Vec2 point)
{
    // A press in the bars outside the visible part starts no touch at all.
    if (!View::instance().getVisibleRect().contains(point))
        return;

    if (const RefPtr<Cover> cover = m_overlay.getFrontCover())
        cover->touchDown(finger, point);
    else
        EventDispatcher::instance().touchDown(finger, point);
}

// Each side ignores a finger that did not come down on it.

void Input::move(Cover::Finger finger, Vec2 point)
{
    // A drag that leaves the picture goes on along its edge.
    point = View::instance().getVisibleRect().clamp(point);
    if (const RefPtr<Cover> cover = m_overlay.getFrontCover())
        cover->touchMove(finger, point);
    EventDispatcher::instance().touchMove(finger, point);
}

void Input::up(Cover::Finger finger)
{
    if (const RefPtr<Cover> cover = m_overlay.getFrontCover())
        cover->touchUp(finger);
    // Sent even with a cover in front; otherwise a finger put down before the cover came would
    // stay down for the game.
    EventDispatcher::instance().touchUp(finger);
}

// The cast keeps the division from being one of integers, should the size hold such.
Vec2 Input::mouseToWorld(int x, int y) const
{
    return toWorld(static_cast<float>(x) / m_windowSize.width, static_cast<float>(y) / m_windowSize.height);
}

}  // namespace tavro
