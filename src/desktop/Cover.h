#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"

namespace tavro {

/// Something of the platform side that lies over the whole game and takes all input, such as a message box. It is no
/// part of a scene, so it gets its fingers from Input and not from the dispatcher, which fades block.
class Cover : public Layer {
public:
    using Finger = EventDispatcher::Finger;

    explicit Cover(Color4 backdrop);

    /// Adds a picture in the middle, as large as fits the window. Null is ignored.
    void addFitted(const RefPtr<Node>& picture);
    /// Adds a picture in the middle, as tall as the window, whose sides a narrow window cuts off. Null is ignored.
    void addFilling(const RefPtr<Node>& picture);

    /// Fades out and goes. It takes no input meanwhile.
    void close();
    bool isClosing() const { return m_closing; }

    /// The back key.
    virtual void goBack() {}
    /// For what goes on by itself, such as sound, while the game is in the background.
    virtual void setPaused(bool /*paused*/) {}

    void touchDown(Finger finger, Vec2 point);
    void touchMove(Finger finger, Vec2 point);
    void touchUp(Finger finger);

protected:
    /// Makes a node of this cover, at the scale that it has now, a button.
    void addButton(Node& node, std::function<void()> onClick);

private:
    struct Button {
        bool contains(Vec2 point) const;
        void showPressed(bool pressed) const;

        RefPtr<Node> node;
        float scale = 1;
        std::function<void()> onClick;
    };
    struct Press {
        Finger finger = 0;
        Button button;
        bool isInside = true;
    };

    std::vector<Button> m_buttons;
    std::optional<Press> m_press;
    bool m_closing = false;
};

}  // namespace tavro
