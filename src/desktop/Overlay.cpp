#include "desktop/Overlay.h"

#include "engine/core/Scheduler.h"

namespace tavro {

void Overlay::show(const RefPtr<Cover>& cover, Depth depth)
{
    addChild(cover, static_cast<int>(depth));
    // Not at once, because the request may come from the midst of a touch's own handler.
    Scheduler::instance().post([] { EventDispatcher::instance().cancelAllTouches(); });
}

Cover* Overlay::getFrontCover() const
{
    Cover* front = nullptr;
    for (const auto& child : getChildren()) {
        if (auto* cover = static_cast<Cover*>(child.get()); !cover->isClosing())
            front = cover;
    }
    return front;
}

void Overlay::setPaused(bool paused)
{
    for (const auto& child : getChildren())
        static_cast<Cover&>(*child).setPaused(paused);
}

}  // namespace tavro
