#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tavro {

/// A running engine without a display: real GL at 1363 by 768, a simulated clock, a fixed seed, an empty scene, and
/// temporary folders for the resources and the saves. The resources start with the fonts and "base/none.png".
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    Scene& scene() const { return *Director::instance().getRunningScene(); }
    template <class T>
    RefPtr<T> addToScene(RefPtr<T> node) const
    {
        scene().addChild(node);
        return node;
    }

    void runFrame(double seconds = FrameSeconds);
    void runFor(double seconds);

    // Each is followed by a frame.
    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    void touchUp(int finger = 0);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, double seconds);

    /// Draws the scene, and answers the screen with its top row first.
    Image takeScreenshot() const;
    /// Draws the scene, and answers the pixel whose bottom left corner is the world point.
    Color4 pixelAt(Vec2 point) const;

    /// Both add a resource, and answer its name.
    std::string writeFile(const std::string& name, std::string_view text) const;
    std::string writePicture(const std::string& name, const Image& image) const;

    SimulatedClock clock;
    TemporaryFolder resources;
    TemporaryFolder saves;
    /// The warnings, errors and misses that have been logged, and the misses alone.
    std::vector<std::string> problems;
    std::vector<std::string> misses;

private:
    LogObserver m_logObserver;
};

/// Whether no channel differs by more than `tolerance`.
testing::AssertionResult isNear(Color4 actual, Color4 expected, int tolerance = 2);

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, Color4 color);

}  // namespace tavro
