#include "desktop/Desktop.h"

#include "desktop/Folders.h"
#include "desktop/Texts.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/render/Surface.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tavro {

namespace {

constexpr const char* Title = "Tavro Game";
constexpr const char* IconFile = "launch/icon.png";
constexpr Size DefaultSize{1363, 768};
constexpr float NarrowestShape = 4.0f / 3;
/// The saves, the houses' pictures and their temporary copies lie no further below the data folder than this.
constexpr std::size_t LongestSavedName = 64;
/// A frame that took this much of its interval was held by the display, whose beat a sleep would only disturb.
constexpr double PacedByDisplay = 0.9;

/// A window larger than the usable part of its display would lie partly off it, so it shrinks, keeping its shape.
void fitToDisplay(SDL_Window* window, Size size)
{
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0)
        return;

    const float scale = std::min(room.w / size.width, room.h / size.height);
    if (scale >= 1)
        return;
    SDL_SetWindowSize(window, static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

/// The screens are drawn for nothing narrower, so a narrower window gets bars.
Size frameOf(Size surface)
{
    return {surface.width, std::min(surface.height, surface.width / NarrowestShape)};
}

/// In place of the pack's typeface, where that is missing or damaged and a box must still be read.
void useSystemTypeface()
{
    if (const std::string typeface = folders::systemTypeface(); !typeface.empty())
        Font::replaceSystemFile(typeface);
}

/// Without a session bus, the libraries would start one for the sake of the screen saver, and the game starts no other
/// program. The variable is the one they read first, and an address of this kind they refuse at once.
void keepFromStartingABus()
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0)
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace

Desktop::Desktop(const Options& options)
{
    findResources(options);
    const std::string dataFolder = options.dataFolder.empty() ? folders::defaultSaves() : options.dataFolder;
    openDataFolder(options, dataFolder);
    lockFolder(options, dataFolder);
    openWindow(options);
    openSettings();
    Audio::instance().setDevice(Speakers::open());
    PlatformSide::use(&m_platform);
}

Desktop::~Desktop()
{
    Director::instance().shutDown();
    PlatformSide::use(nullptr);
    Audio::instance().setDevice(nullptr);
}

/// Without the pack the box has neither its pictures nor the game's letters, so it takes the system's.
void Desktop::findResources(const Options& options)
{
    const std::string resources = folders::findResources();
    if (!resources.empty()) {
        Files::instance().setResourceFolder(resources);
        // A damaged typeface of the pack would leave every text empty, even that of the box that tells of it.
        if (constexpr float AnySize = 32; !Font::system(AnySize))
            useSystemTypeface();
        return;
    }

    useSystemTypeface();
    std::string line = "The game's resources are missing";
    std::string detail;
    for (const std::string& folder : folders::resourceFolders()) {
        line += (detail.empty() ? " from " : " and from ") + folder;
        detail += (detail.empty() ? "" : "\n") + MessageBox::shortened(folder);
    }
    refuse(options, line + "; scripts/play builds them", {.message = texts::NoResources.get(), .detail = detail});
}

/// The system refuses a path that is too long, so every save would fail, and saves that are there would be taken for
/// missing. Such a folder is refused with the others, before anything is made.
void Desktop::openDataFolder(const Options& options, const std::string& dataFolder)
{
    std::error_code error;
    const std::string folder = withTrailingSlash(std::filesystem::absolute(dataFolder, error));
    if (folder.size() + LongestSavedName >= PATH_MAX) {
        refuse(options, std::string(texts::SavesPathTooLong.english) + ' ' + dataFolder,
               {.message = texts::SavesPathTooLong.get(), .detail = MessageBox::shortened(dataFolder)});
    }

    if (!folders::create(dataFolder, error) || !Files::instance().setWritablePath(dataFolder)) {
        const bool nowhere = folders::leadsNowhere(dataFolder);
        const std::string reason = error ? error.message() : std::strerror(ENOTDIR);
        refuse(options,
               "The folder for the saves cannot be created: " + dataFolder + ": " +
                   (nowhere ? texts::LeadsNowhere.english : reason),
               {.message = texts::NoSavesFolder.get(),
                .detail = MessageBox::shortened(dataFolder) + ": " + (nowhere ? texts::LeadsNowhere.get() : reason)});
    }
}

/// Without the lock, this copy could write over what another one saves, so it does not start at all.
void Desktop::lockFolder(const Options& options, const std::string& dataFolder)
{
    const FolderLock& lock = m_lock.emplace(dataFolder);
    if (lock.isHeldByAnother()) {
        refuse(options, std::string(texts::AlreadyRunning.english) + ' ' + dataFolder,
               {.message = texts::AlreadyRunning.get(), .detail = MessageBox::shortened(dataFolder)});
    }
    if (!lock.isHeld()) {
        refuse(options, std::string(texts::NotLocked.english) + ' ' + dataFolder + ": " + lock.getFailure(),
               {.message = texts::NotLocked.get(), .detail = MessageBox::shortened(dataFolder)});
    }
}

/// Someone who started the game from a menu sees no terminal, so the refusal is shown in a window too, where there is
/// a display for one.
void Desktop::refuse(const Options& options, const std::string& line, const MessageBox::Content& content)
{
    try {
        openWindow(options);
    } catch (const std::runtime_error&) {
        throw std::runtime_error(line);
    }
    showUntilAnswered(content);
    throw std::runtime_error(line);
}

void Desktop::showUntilAnswered(const MessageBox::Content& content)
{
    bool answered = false;
    View::instance().setFrameSize(frameOf(m_window->getPixelSize()));
    fitToWindow();
    Director& director = Director::instance();
    director.setOverlay(m_overlay);
    m_overlay->show(makeRef<MessageBox>(content, [&answered](int) { answered = true; }), Overlay::Depth::Message);

    while (!answered) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                answered = true;
            else if (event.type == SDL_WINDOWEVENT)
                fitToWindow();
            else
                m_input.handle(event);
        }
        director.runFrame();
        m_window->present();
        waitForNextFrame();
    }
    director.shutDown();
}

/// What the opening finds amiss is told with the game, once it shows.
void Desktop::openSettings()
{
    Settings::instance().open(Files::instance().getWritablePath() + SettingsFileName);
}

void Desktop::openWindow(const Options& options)
{
    keepFromStartingABus();
    SDL_SetHint(SDL_HINT_APP_NAME, Title);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const Size size = options.size.value_or(DefaultSize);
    std::string failure;
    m_window =
        Window::open({Title, static_cast<int>(size.width), static_cast<int>(size.height), options.fullscreen}, failure);
    if (!m_window)
        throw std::runtime_error(failure);

    SDL_StopTextInput();
    if (!options.fullscreen)
        fitToDisplay(m_window->getHandle(), size);
    if (const auto icon = Image::load(IconFile, Alpha::Straight))
        SDL_SetWindowIcon(m_window->getHandle(), borrowAsSurface(*icon).get());
}

void Desktop::launch()
{
    View::instance().setFrameSize(frameOf(m_window->getPixelSize()));
    Director::instance().setOverlay(m_overlay);
    if (!m_game || !m_game->launch())
        throw std::runtime_error("The game could not start");
    m_platform.showStartPicture();
    followWindow();
}

void Desktop::run(std::unique_ptr<Application> game)
{
    m_game = std::move(game);
    launch();

    Director& director = Director::instance();
    while (!director.hasEnded()) {
        SDL_Event event;
        if (m_game->isInBackground()) {
            if (SDL_WaitEvent(&event))
                handle(event);
            continue;
        }

        while (SDL_PollEvent(&event))
            handle(event);
        switchFullscreen();
        m_platform.showNotices();
        director.runFrame();
        if (director.isAnimating())
            m_window->present();
        waitForNextFrame();
    }
}

void Desktop::handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        Director::instance().end();
    else if (event.type == SDL_WINDOWEVENT)
        followWindow();
    else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        ++m_fullscreenPresses;
    else if (!m_game->isInBackground())
        m_input.handle(event);
}

void Desktop::fitToWindow()
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window->getHandle(), &width, &height);
    m_input.setWindowSize({width, height});
    View::instance().fitInto(m_window->getPixelSize());
}

void Desktop::followWindow()
{
    fitToWindow();

    const bool isAway = SDL_GetWindowFlags(m_window->getHandle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    m_overlay->setPaused(isAway);
    if (isAway)
        m_game->enterBackground();
    else
        m_game->enterForeground();
}

void Desktop::switchFullscreen()
{
    // Without a window manager, each switch waits a tenth of a second in vain for one to answer. Switching once for
    // all the presses of a frame keeps a burst of them from holding the frames and the input up for seconds.
    if (std::exchange(m_fullscreenPresses, 0) % 2 == 0)
        return;
    SDL_Window* window = m_window->getHandle();
    const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

/// For displays that are faster than the game, and drivers that do not wait for the display at all.
void Desktop::waitForNextFrame()
{
    const double interval = Director::instance().getFrameInterval();
    const double spent = Clock::instance().now() - m_frameStart;
    if (spent >= PacedByDisplay * interval) {
        m_frameStart += spent;
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(interval - spent));
    m_frameStart += interval;
}

}  // namespace tavro
