#pragma once

#include "toolkit/nodes/KSLayer.h"
#include "toolkit/nodes/KSSprite.h"

#include <array>

namespace tavro {

/// Gives a screen three stacked layers, a hidden sprite, and hooks for the stages of a game.
class BaseComponent {
public:
    virtual ~BaseComponent() = default;

    /// Adds the layers just above `zOrder`.
    virtual void initBaseComponent(Node& host, int zOrder)
    {
        for (auto& layer : m_layers) {
            layer = KSLayer::create();
            host.addChild(layer, ++zOrder);
        }
        m_hiddenSprite = KSSprite::create();
        m_hiddenSprite->setVisible(false);
        host.addChild(m_hiddenSprite, 0);
    }

    virtual void gameBeginInit() {}
    virtual void gameIntro() {}
    virtual void gameBegin() {}
    virtual void gameEnd() {}
    virtual void teachBegin() {}
    virtual void teachEnd() {}

protected:
    /// From back to front.
    std::array<RefPtr<KSLayer>, 3> m_layers;
    RefPtr<KSSprite> m_hiddenSprite;
};

}  // namespace tavro
