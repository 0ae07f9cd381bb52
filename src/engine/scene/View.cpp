/*
 * Derives the scale and the rectangles that turn pixels into points and back. setFrameSize resets
 * them all, so it comes before setDesignResolution, which reads the frame's size; fitInto comes
 * after both and leaves the window and the visible part alone.
 */
#include "engine/scene/View.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {
// Keeps a width that is whole but for rounding from being raised to the next number.
constexpr float WidthTolerance = 1e-3f;
}  // namespace

View& View::instance()
{
    return immortal<View>();
}

void View::setFrameSize(Size pixels)
{
    m_surfaceSize = m_windowSize = pixels;
    m_frameRect = m_visibleRect = {{}, pixels};
    m_scale = 1;
}

void View::setDesignResolution(Size size, ResolutionPolicy policy)
{
    const Size frame = getFrameSize();
    if (size.isEmpty() || frame.isEmpty())
        return;

    if (policy == ResolutionPolicy::FixedHeight) {
        m_scale = frame.height / size.height;
        // A 1920 by 1080 frame and a design height of 640 give scale 1.6875 and a width of 1137.8,
        // raised to 1138.
        m_windowSize = {std::ceil(frame.width / m_scale - WidthTolerance), size.height};
        m_visibleRect = {{}, m_windowSize};
    } else {
        // The larger ratio covers the screen: 400 by 300 points on 1000 by 500 pixels take 2.5,
        // which leaves 400 by 200 points in view, from y = 50 to 250.
        m_scale = std::max(frame.width / size.width, frame.height / size.height);
        m_windowSize = size;
        m_visibleRect = Rect::around(size.center(), frame / m_scale);
    }
}

void View::fitInto(Size surfacePixels)
{
    if (surfacePixels.isEmpty() || m_visibleRect.isEmpty())
        return;

    m_surfaceSize = surfacePixels;
    // The smaller ratio, so that the visible part fits both ways.
    m_scale = std::min(surfacePixels.width / m_visibleRect.width, surfacePixels.height / m_visibleRect.height);
    const Size frame{std::round(m_visibleRect.width * m_scale), std::round(m_visibleRect.height * m_scale)};
    const Vec2 margin = surfacePixels.center() - frame.center();
    m_frameRect = {{std::floor(margin.x), std::floor(margin.y)}, frame};
}

Rect View::getViewport() const
{
    return Rect::around(m_frameRect.center(), m_windowSize * m_scale);
}

Vec2 View::toWorld(Vec2 pixel) const
{
    return (pixel - getViewport().origin()) / m_scale;
}

Rect View::toPixels(const Rect& world) const
{
    return {getViewport().origin() + world.origin() * m_scale, world.size() * m_scale};
}

}  // namespace tavro
