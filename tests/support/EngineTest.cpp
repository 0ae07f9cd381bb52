/*
 * Puts the engine's process-wide singletons into a known state before a test, and takes the scene,
 * the caches and the clock down after it. Time passes only when a test asks: a frame first
 * advances the simulated clock, and then lets the Director run. Touches go through the
 * EventDispatcher and are followed by such a frame, so a test can check their effect as soon as
 * the call returns. Screenshots draw the current state again without advancing the clock.
 */
#include "support/EngineTest.h"

#include "engine/audio/Audio.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <cmath>
#include <filesystem>

namespace tavro {

namespace {

constexpr int ScreenWidth = 1363;
constexpr int ScreenHeight = 768;

/// One window serves all tests of a process, because programs and cached textures last as long as that.
void openWindowOnce()
{
    // If opening throws, the static stays uninitialised, and the next test tries again.
    static const Window* const window = [] {
        std::string failure;
        auto opened = Window::open({.width = ScreenWidth, .height = ScreenHeight, .offscreen = true}, failure);
        if (!opened)
            throw std::runtime_error(failure);
        // Released and never deleted, so that no destructor closes the window while other statics
        // are being destroyed.
        return opened.release();
    }();
    View::instance().setFrameSize(window->getPixelSize());
}

void linkFonts(const std::string& folder)
{
    Files::createFolders(folder);
    for (const std::filesystem::path font : {TAVRO_SYSTEM_FONT, TAVRO_FALLBACK_FONT})
        std::filesystem::create_symlink(font, folder / font.filename());
}

}  // namespace

// The observer listens before the body runs, so problems logged during the set-up count too. It is
// the last member, and so goes before the lists that it writes to.
EngineTest::EngineTest()
    : m_logObserver([this](LogLevel level, const std::string& line) {
          if (level >= LogLevel::Warning)
              problems.push_back(line);
          if (level == LogLevel::Miss)
              misses.push_back(line);
      })
{
    openWindowOnce();
    Clock::use(&clock);
    Random::fixSeed(1);
    BackgroundWork::setLockstep(true);
    // An earlier test's sounds would play on in this one, and its muting would last.
    Audio::instance().setDevice(nullptr);
    Audio::instance().setMasterVolume(1);

    // File names are appended straight to path(), which must therefore end with a slash.
    Files::instance().setResourceFolder(resources.path());
    Files::instance().setWritablePath(saves.path());
    Settings::instance().open(saves.path() + SettingsFileName);
    linkFonts(resources.path() + "fonts");
    writePicture("base/none.png", Image(2, 2));

    Director::instance().startAnimation();
    Director::instance().replaceScene(Scene::create());
    // The test body begins one frame in, with a running scene for scene() to dereference.
    runFrame();
}

EngineTest::~EngineTest()
{
    Director::instance().shutDown();
    Director::instance().purgeCaches();
    // So that the next test's first frame is timed on its own clock, not since this test's last.
    Director::instance().stopAnimation();
    // The clock is a member and dies right after this body, so the engine must let go of its
    // pointer here.
    Clock::use(nullptr);
}

void EngineTest::runFrame(double seconds)
{
    clock.advance(seconds);
    Director::instance().runFrame(false);
}

void EngineTest::runFor(double seconds)
{
    // Rounded to whole frames: 0.4 seconds are 24 frames, and 0.005 seconds are none.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames)
        runFrame();
}

void EngineTest::touchDown(Vec2 point, int finger)
{
    EventDispatcher::instance().touchDown(finger, point);
    runFrame();
}

void EngineTest::touchMove(Vec2 point, int finger)
{
    EventDispatcher::instance().touchMove(finger, point);
    runFrame();
}

void EngineTest::touchUp(int finger)
{
    EventDispatcher::instance().touchUp(finger);
    runFrame();
}

void EngineTest::tap(Vec2 point)
{
    touchDown(point);
    touchUp();
}

void EngineTest::drag(Vec2 from, Vec2 to, double seconds)
{
    touchDown(from);
    // Half a second gives 30 moves, the first a thirtieth of the way and the last at `to`. At
    // least one is made, so that a drag of no duration still arrives.
    const long steps = std::max(std::lround(seconds / FrameSeconds), 1L);
    for (long step = 1; step <= steps; ++step)
        touchMove(mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    touchUp();
}

Image EngineTest::takeScreenshot() const
{
    Director::instance().drawFrame();
    return Renderer::instance().readScreen(View::instance());
}

Color4 EngineTest::pixelAt(Vec2 point) const
{
    const Image screen = takeScreenshot();
    // Rows count from the top but world points from the bottom: in a screen 768 high, y 50 is row
    // 717. The point must lie on the screen.
    return screen.at(static_cast<int>(point.x), screen.getHeight() - 1 - static_cast<int>(point.y));
}

std::string EngineTest::writeFile(const std::string& name, std::string_view text) const
{
    const std::string path = resources.path() + name;
    // A failure is noted without ending the test, and the name is answered all the same.
    EXPECT_TRUE(Files::createFolders(folderOf(path)) && Files::writeAtomically(path, text));
    return name;
}

std::string EngineTest::writePicture(const std::string& name, const Image& image) const
{
    const std::string path = resources.path() + name;
    EXPECT_TRUE(Files::createFolders(folderOf(path)) && image.save(path));
    return name;
}

testing::AssertionResult isNear(Color4 actual, Color4 expected, int tolerance)
{
    for (const auto channel : {&Color4::r, &Color4::g, &Color4::b, &Color4::a}) {
        // The tolerance itself still passes: with 2, a channel of 253 is near 255, and 252 is not.
        if (std::abs(actual.*channel - expected.*channel) > tolerance)
            return testing::AssertionFailure() << actual << " is not near " << expected;
    }
    return testing::AssertionSuccess();
}

// These operators stand in the namespace of their types, where GoogleTest finds them when it
// prints a failed comparison.
std::ostream& operator<<(std::ostream& out, Vec2 point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Size size)
{
    return out << size.width << " by " << size.height;
}

std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << rect.size() << " at " << rect.origin();
}

std::ostream& operator<<(std::ostream& out, Color4 color)
{
    return out << formatText("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

}  // namespace tavro
