#pragma once

#include "desktop/Overlay.h"

union SDL_Event;

namespace tavro {

/// Turns the window's events into fingers and keys: for the overlay while that covers the game, else for the game. The
/// mouse's left button is one finger. Its right button puts down two, and then moves the second.
class Input final {
public:
    explicit Input(Overlay& overlay) : m_overlay(overlay) {}

    /// In the units of the mouse, which on a dense display are not pixels.
    void setWindowSize(Size size) { m_windowSize = size; }
    void handle(const SDL_Event& event);

private:
    enum class MouseUse { None, Finger, Pinch };

    void handleFinger(const SDL_Event& event);
    void pressButton(int button, Vec2 point);
    void releaseButton(int button);
    void moveMouse(Vec2 point);
    void releaseKey(Key key);

    void down(Cover::Finger finger, Vec2 point);
    void move(Cover::Finger finger, Vec2 point);
    void up(Cover::Finger finger);
    Vec2 mouseToWorld(int x, int y) const;

    Overlay& m_overlay;
    Size m_windowSize{1, 1};
    MouseUse m_mouseUse = MouseUse::None;
    Vec2 m_pinchOffset;
};

}  // namespace tavro
