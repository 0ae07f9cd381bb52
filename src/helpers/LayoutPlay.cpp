/*
 * Helpers for screens built from layouts: one routes a timeline's frame events to sounds and an
 * end callback, one loads a layout centred on a point, and one sets a node drifting.
 */
#include "helpers/LayoutPlay.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "services/Common.h"

namespace tavro {

void followTimeline(KSActionTimeline* timeline, std::function<void()> onEnd)
{
    if (!timeline) {
        if (onEnd)
            onEnd();
        return;
    }
    timeline->setFrameEventCallback([onEnd = std::move(onEnd)](const std::string& event) {
        // A name with a colon is played as a sound and never tested as the end event.
        if (event.find(':') != std::string::npos)
            Common::sound.play(event);
        else if (event == AnimationEndEvent && onEnd)
            onEnd();
    });
}

RefPtr<KSLayerJson> createCenteredLayout(const std::string& file, Vec2 middle)
{
    auto layout = KSLayerJson::create(file);
    if (layout) {
        layout->setAnchorIgnored(false);
        layout->setAnchor(AnchorCenter);
        layout->setPosition(middle);
    }
    return layout;
}

void driftAcrossWindow(Node* cloud)
{
    constexpr float Speed = 15;
    const float way = View::instance().getWindowSize().width;
    // A window 1200 wide takes 80 seconds to cross; the cloud then jumps back to where it stood at
    // this call.
    if (cloud)
        cloud->runAction(forever(sequence(moveBy(way / Speed, {-way, 0}), place(cloud->getPosition()))));
}

}  // namespace tavro
