#pragma once

#include "engine/core/Geometry.h"

namespace tavro {

enum class ResolutionPolicy {
    /// The design height fills the screen, and the window is as wide as the screen's shape makes it.
    FixedHeight,
    /// The design area covers the screen, and what overhangs is cut off.
    NoBorder,
};

/// Maps the world, measured in design points, onto the screen's pixels.
class View final {
public:
    static View& instance();

    /// The screen's size in pixels. Until a design resolution is set, a point is a pixel.
    void setFrameSize(Size pixels);
    void setDesignResolution(Size size, ResolutionPolicy policy);
    /// Keeps the world as it is and shows it as large as fits a surface of another size, with bars beside it.
    void fitInto(Size surfacePixels);

    /// The whole drawing surface, bars included.
    Size getSurfaceSize() const { return m_surfaceSize; }
    /// The part of the surface that shows the game, in pixels from the bottom left.
    Rect getFrameRect() const { return m_frameRect; }
    Size getFrameSize() const { return m_frameRect.size(); }
    /// The pixels that the window maps to. It may overhang the frame, so its origin may be negative.
    Rect getViewport() const;
    /// Pixels per point, the same along both axes.
    float getScale() const { return m_scale; }

    /// The size of the world in points.
    Size getWindowSize() const { return m_windowSize; }
    /// The part of the world that is on screen.
    Rect getVisibleRect() const { return m_visibleRect; }

    /// Both count pixels from the surface's bottom left.
    Vec2 toWorld(Vec2 pixel) const;
    Rect toPixels(const Rect& world) const;

private:
    Size m_surfaceSize;
    Rect m_frameRect;
    Size m_windowSize;
    Rect m_visibleRect;
    float m_scale = 1;
};

}  // namespace tavro
