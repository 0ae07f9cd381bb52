#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace tavro {

/// The window and its OpenGL ES 2 context. A process has one, which outlives everything that is drawn.
class Window final {
public:
    struct Options {
        std::string title;
        int width = 0;
        int height = 0;
        bool fullscreen = false;
        /// Draws into memory, and needs no display.
        bool offscreen = false;
    };

    /// Null when there is no display or no GL; `failure` then says why in one line.
    static std::unique_ptr<Window> open(const Options& options, std::string& failure);

    /// Reads "WIDTHxHEIGHT". Nothing when the text is malformed or no window can have that size.
    static std::optional<Size> parseSize(const std::string& text);

    Window(SDL_Window* handle, void* context) : m_handle(handle), m_context(context) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* getHandle() const { return m_handle; }
    Size getPixelSize() const;
    /// Shows what has been drawn, in step with the display where that is possible.
    void present();

private:
    SDL_Window* m_handle;
    void* m_context;
};

}  // namespace tavro
