/*
 * Installs the process-wide services for one run, starts the game when it is first needed and
 * steps it on the simulated clock. Calls that need the game go through launch, which returns at
 * once when the window exists. Waiting, in all its forms, comes down to runFrame, which moves the
 * clock before it lets the director work. The destructor takes the scenes down first and then
 * withdraws the audio device, the platform and the clock.
 */
#include "play/ScriptedPlayer.h"

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {
constexpr std::uint32_t DefaultSeed = 1;
}  // namespace

ScriptedPlayer::ScriptedPlayer(const std::string& dataFolder)
    : m_missObserver([this](LogLevel level, const std::string& line) {
          // The mutex is shared with getMisses, so a line logged on another thread cannot change
          // the list while it is being copied.
          const std::lock_guard lock(m_missesMutex);
          if (level == LogLevel::Miss)
              m_misses.push_back(line);
      })
{
    // Each player is a run of its own, which tells of each fault afresh.
    NoticeBoard::instance().reset();
    Files& files = Files::instance();
    if (!files.setWritablePath(dataFolder.empty() ? m_temporaryFolder.path() : dataFolder))
        throw PlayError("The data folder cannot be created");
    // Read back from Files, so that the lock, the settings and the error texts all use the path as
    // Files holds it.
    m_dataFolder = files.getWritablePath();
    // Taken before the settings are opened, and kept in a member so that the folder stays locked
    // as long as the player lives.
    const FolderLock& lock = m_lock.emplace(m_dataFolder);
    if (lock.isHeldByAnother())
        throw PlayError("The game is already running on " + m_dataFolder);
    if (!lock.isHeld())
        throw PlayError("The data folder " + m_dataFolder + " cannot be kept from other copies: " + lock.getFailure());
    files.setResourceFolder(TAVRO_ASSETS);
    openSettings();

    // The checks that throw a PlayError come before this point. A constructor that throws runs no
    // destructor, so a clock or platform installed earlier would be left pointing at members that
    // are gone.
    Clock::use(&m_clock);
    // Gives runs without a call to setSeed the same random numbers each time.
    Random::fixSeed(DefaultSeed);
    BackgroundWork::setLockstep(true);
    PlatformSide::use(&m_platform);
    Audio::instance().setDevice(std::make_unique<SilentAudioDevice>([this](const std::string& file) {
        m_sounds.push_back({getTime(), file});
    }));
}

ScriptedPlayer::~ScriptedPlayer()
{
    // The scenes go first, while the clock, platform and audio device that they may still use are
    // in place. Those three refer to this player, so they are withdrawn before its members are
    // destroyed.
    shutDown();
    Audio::instance().setDevice(nullptr);
    PlatformSide::use(nullptr);
    Clock::use(nullptr);
}

void ScriptedPlayer::openSettings() const
{
    settings().open(m_dataFolder + SettingsFileName);
}

void ScriptedPlayer::shutDown()
{
    if (!isLaunched())
        return;

    // The window is kept, so isLaunched still answers true afterwards and a later call to launch
    // does not start the game again.
    Director::instance().end();
    Director::instance().shutDown();
}

void ScriptedPlayer::requireNotLaunched() const
{
    if (isLaunched())
        throw PlayError("The game has been launched already");
}

void ScriptedPlayer::setScreenSize(Size pixels)
{
    // The size is read once, when launch opens the window, so a later change would have no effect
    // on the picture.
    requireNotLaunched();
    m_screenSize = pixels;
}

void ScriptedPlayer::setSeed(std::uint32_t seed)
{
    requireNotLaunched();
    Random::fixSeed(seed);
}

void ScriptedPlayer::setApplication(std::unique_ptr<Application> application)
{
    requireNotLaunched();
    m_application = std::move(application);
}

void ScriptedPlayer::launch()
{
    if (isLaunched())
        return;
    if (!Files::instance().exists(TAVRO_ASSETS))
        throw PlayError("The resource pack is missing from " TAVRO_ASSETS);
    // An application handed to setApplication is used as it is; the game is created only when
    // there is none.
    if (!m_application && !(m_application = createGame()))
        throw PlayError("The game cannot be created");

    std::string failure;
    m_window = Window::open({.width = static_cast<int>(m_screenSize.width),
                             .height = static_cast<int>(m_screenSize.height),
                             .offscreen = true},
                            failure);
    if (!m_window)
        throw PlayError(failure);
    // The frame size is known before the application launches, because that is where a design
    // resolution is set, as SceneApplication does.
    View::instance().setFrameSize(m_window->getPixelSize());
    if (!m_application->launch())
        throw PlayError("The game refused to launch");
    // A frame of zero seconds runs the first scene without moving the clock. runFrame calls launch
    // again, which returns at once because m_window is already set.
    runFrame(0);
}

void ScriptedPlayer::runFrame(double seconds)
{
    launch();
    // The clock moves and notices are collected before the checks below, so both still happen when
    // the game has ended or is in the background.
    m_clock.advance(seconds);
    takeNotices();
    if (Director::instance().hasEnded())
        return;
    if (isInBackground()) {
        // No frame is run in the background, but posted work still is.
        Scheduler::instance().runPosted();
        return;
    }

    // A copy, because an observer may remove itself.
    const auto observer = m_frameObserver;
    // Drawing is asked for only when an observer is there to see the result.
    Director::instance().runFrame(observer != nullptr);
    // Taken a second time, so that the observer finds the notices of this very frame.
    takeNotices();
    if (observer)
        observer();
}

void ScriptedPlayer::takeNotices()
{
    std::ranges::move(NoticeBoard::instance().take(), std::back_inserter(m_notices));
}

void ScriptedPlayer::wait(double seconds)
{
    launch();
    // Time is rounded to whole frames: 0.3 s runs 18 of them, and 0.005 s runs none.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames)
        runFrame();
}

bool ScriptedPlayer::waitAtMost(double seconds, const Condition& condition)
{
    launch();
    // The condition is checked before each frame and once more after the last. A wait of 0.05 s
    // runs up to 3 frames and checks 4 times; a wait of 0 s checks once and runs none.
    for (long frames = std::lround(seconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        runFrame();
    }
    return true;
}

void ScriptedPlayer::waitUntil(const std::string& what, const Condition& condition, double seconds)
{
    if (!waitAtMost(seconds, condition))
        throw PlayError(formatText("Waited %g s in vain for %s", seconds, what.c_str()));
}

void ScriptedPlayer::waitForGame(int gameNumber, double seconds)
{
    waitUntil(
        formatText("game %d", gameNumber),
        [&] { return getGameNumber() == gameNumber && !Director::instance().isChangingScene(); }, seconds);
}

void ScriptedPlayer::gotoGame(int gameNumber, int pet)
{
    launch();
    Director& director = Director::instance();
    // In these states frames only move the clock, so the call fails here instead of using up its
    // waits.
    if (isInBackground() || !director.isAnimating() || director.hasEnded())
        throw PlayError("The game is not running");

    if (!m_platform.hasRequest(PlatformAction::PlayVideo)) {
        // Asking before the movie's end is heard takes the place of the way to the map.
        waitUntil("the movie", [&] { return m_platform.hasRequest(PlatformAction::PlayVideo); });
    } else {
        // A change that is under way would refuse ours. With a movie that is held none is, and the wait runs out.
        std::ignore = waitAtMost(Patience, [&] { return getGameNumber() != 0 && !director.isChangingScene(); });
    }
    openGame(gameNumber, pet);
    waitForGame(gameNumber);
}

int ScriptedPlayer::getGameNumber()
{
    launch();
    return getRunningGameNumber();
}

bool ScriptedPlayer::takesInput()
{
    launch();
    return !isInBackground() && !Director::instance().hasEnded();
}

void ScriptedPlayer::press(Key key)
{
    // Outside the foreground the key is dropped, yet the frame below still runs, so time passes
    // alike in both cases.
    if (takesInput())
        EventDispatcher::instance().releaseKey(key);
    runFrame();
}

void ScriptedPlayer::background()
{
    launch();
    m_application->enterBackground();
}

void ScriptedPlayer::foreground()
{
    launch();
    m_application->enterForeground();
}

void ScriptedPlayer::answer(int result, PlatformAction action, const std::string& data)
{
    launch();
    PlatformSide::answer(result, action, data);
}

int ScriptedPlayer::countSounds(const std::string& part) const
{
    return static_cast<int>(std::ranges::count_if(
        m_sounds, [&](const PlayedSound& sound) { return sound.file.find(part) != std::string::npos; }));
}

std::vector<std::string> ScriptedPlayer::getMisses() const
{
    const std::lock_guard lock(m_missesMutex);
    return m_misses;
}

const std::vector<Notice>& ScriptedPlayer::getNotices()
{
    // Fetches what has been raised since the last frame, which is why this getter is not const.
    takeNotices();
    return m_notices;
}

Image ScriptedPlayer::takePicture()
{
    launch();
    // Draws the tree as it stands. No frame is run, so no game time passes.
    Director::instance().drawFrame();
    return Renderer::instance().readScreen(View::instance());
}

Color4 ScriptedPlayer::colorAt(const Spot& spot)
{
    // Comes before the picture, because locating a query may run frames and the picture has to
    // show the state after them.
    const Vec2 point = locate(spot);
    const Vec2 pixel = View::instance().toPixels({point, Size()}).origin();
    const Image picture = takePicture();
    const int x = static_cast<int>(pixel.x);
    // Pixels count from the bottom and picture rows from the top: in a picture 768 high, pixel 0
    // lies in row 767.
    const int y = picture.getHeight() - 1 - static_cast<int>(pixel.y);
    if (!picture.contains(x, y))
        throw PlayError("The point is off screen");
    return picture.at(x, y);
}

}  // namespace tavro
