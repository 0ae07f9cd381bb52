#include "engine/scene/Application.h"

#include "engine/input/EventDispatcher.h"

#include <utility>

namespace tavro {

void Application::enterBackground()
{
    if (std::exchange(m_inBackground, true))
        return;

    // The lift of a finger that is down now would never arrive.
    EventDispatcher::instance().cancelAllTouches();
    onBackground();
}

void Application::enterForeground()
{
    if (!std::exchange(m_inBackground, false))
        return;

    onForeground();
    EventDispatcher::instance().dispatch(CameToForegroundEvent);
}

}  // namespace tavro
