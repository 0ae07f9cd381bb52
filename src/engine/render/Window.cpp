#include "engine/render/Window.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <string_view>
#include <vector>

namespace tavro {

namespace {

void requestContext()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

/// The GL driver keeps a few allocations for good. Were it unloaded with the context, they would read as leaks.
void keepDriverLoaded()
{
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        if (library.ends_with("_dri.so") || library.find("_mesa.so") != std::string::npos)
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// Pictures are large blocks that come and go with each screen. After the first of them is freed, glibc would raise
/// the size from which it maps blocks of their own, and then keep the pixels of screens that have left in a heap that
/// it seldom gives back: a fixed threshold returns each picture to the system when it is freed.
///
/// Fixing it also fixes how much free heap glibc keeps at the top before it gives some back, at 128 KiB. Software GL
/// takes and frees the blocks of each frame's drawing there, so wherever they came to lie at the top the heap shrank
/// and grew on every frame, with page faults and a flush of every drawing thread's address cache each time. A megabyte
/// holds a frame's blocks and leaves the pictures as they were.
void returnFreedPictures()
{
#ifdef M_MMAP_THRESHOLD
    constexpr int LargestHeapBlock = 128 * 1024;
    constexpr int KeptHeapTop = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, KeptHeapTop);
#endif
}

/// Software GL compiles a program for making mipmaps at first use, one for sides that are powers of two and one for
/// others, 80 to 120 ms each. Paid here, under the start picture, it stays out of the first screen's loading.
void prepareMipmaps()
{
    if (!Texture::canMakeMipmaps())
        return;

    for (const auto& [width, height] : {std::pair(4, 4), std::pair(6, 5)}) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        const std::vector<Color4> pixels(static_cast<std::size_t>(width * height));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glGenerateMipmap(GL_TEXTURE_2D);
        glDeleteTextures(1, &texture);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

/// Without a display SDL falls back to drawing into memory, where a player would wait in vain for a window.
bool lacksDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& failure)
{
    returnFreedPictures();
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be reached, and its library would say so on standard error. The user's own choice still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || lacksDisplay()) {
        failure = "There is no display to open a window on";
        return nullptr;
    }

    requestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect area{.w = options.width, .h = options.height};
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // At the display's size from the start, because without a window manager nobody would resize it.
        SDL_GetDisplayBounds(0, &area);
    }
    SDL_Window* handle =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags);
    auto window = std::make_unique<Window>(handle, handle ? SDL_GL_CreateContext(handle) : nullptr);
    if (!window->m_context) {
        failure = std::string("OpenGL ES 2 is not available: ") + SDL_GetError();
        return nullptr;
    }

    if (options.fullscreen)
        SDL_SetWindowSize(handle, options.width, options.height);  // For when it leaves full screen.
    keepDriverLoaded();
    prepareMipmaps();
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    return window;
}

std::optional<Size> Window::parseSize(const std::string& text)
{
    int width = 0;
    int height = 0;
    char excess = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &excess) != 2 || std::min(width, height) < 1 ||
        std::max(width, height) > Image::MaxSide)
        return std::nullopt;
    return Size(width, height);
}

Window::~Window()
{
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_handle)
        SDL_DestroyWindow(m_handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::getPixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_handle, &width, &height);
    return {width, height};
}

void Window::present()
{
    SDL_GL_SwapWindow(m_handle);
}

}  // namespace tavro
