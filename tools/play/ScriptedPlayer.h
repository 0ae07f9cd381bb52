#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/FolderLock.h"
#include "engine/files/Notices.h"
#include "engine/files/Settings.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/input/Listeners.h"
#include "engine/render/Image.h"
#include "engine/scene/Application.h"
#include "play/PlayError.h"
#include "play/ScriptedPlatform.h"
#include "play/Spot.h"

#include <memory>
#include <mutex>
#include <vector>

namespace tavro {

class Window;

/// Plays the whole game without display or sound, on a simulated clock: the same seed and the same calls give the same
/// tree and the same pixels. The game launches at the first call that needs it, so settings and answers can be prepared
/// before. Its state is process-wide, so a process has one player. What cannot be done throws a PlayError.
class ScriptedPlayer {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    /// How many game seconds a wait for something lasts before it gives up.
    static constexpr double Patience = 30;
    static constexpr Size DefaultScreenSize{1363, 768};

    using Condition = std::function<bool()>;
    using Nodes = std::vector<RefPtr<Node>>;

    struct PlayedSound {
        double time = 0;
        std::string file;
    };

    /// Without a folder the saves go into a temporary one.
    explicit ScriptedPlayer(const std::string& dataFolder = {});
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    virtual ~ScriptedPlayer();

    // Before the launch

    void setScreenSize(Size pixels);
    void setSeed(std::uint32_t seed);
    /// Plays this in place of the game.
    void setApplication(std::unique_ptr<Application> application);

    void launch();
    bool isLaunched() const { return m_window != nullptr; }

    // Time. While the game is stopped, in the background or has ended, only the clock moves.

    void runFrame(double seconds = FrameSeconds);
    void wait(double seconds);
    /// Runs frames until the condition holds, and answers whether it does.
    [[nodiscard]] bool waitAtMost(double seconds, const Condition& condition);
    /// The same, but giving up is an error, which names `what` was awaited.
    void waitUntil(const std::string& what, const Condition& condition, double seconds = Patience);
    /// Until that screen runs and takes touches.
    void waitForGame(int gameNumber, double seconds = Patience);
    /// Makes the pet current, goes through the loading screen and returns when the screen takes touches.
    void gotoGame(int gameNumber, int pet = 1);

    // The tree. Searches go through the running scene in drawing order, and leave out what is hidden.

    Node& getRoot();
    Nodes findAll(const Query& query);
    Nodes findAllEvenHidden(const Query& query);
    /// The first that matches now, or null.
    RefPtr<Node> find(const Query& query);
    bool shows(const Query& query) { return find(query) != nullptr; }
    int count(const Query& query) { return static_cast<int>(findAll(query).size()); }
    RefPtr<Node> waitFor(const Query& query, double seconds = Patience);
    void waitUntilGone(const Query& query, double seconds = Patience);

    // Fingers. A spot given by a query is waited for until it is on screen; a node that is not on screen is an error.

    Vec2 locate(const Spot& spot);
    // Each of these four is followed by one frame.
    void down(const Spot& spot, int finger = 0);
    void move(const Spot& spot, int finger = 0);
    void up(int finger = 0);
    void cancel(int finger = 0);

    void tap(const Spot& spot);
    /// Moves a finger that is down, in a straight line, and keeps it down.
    void slide(const Spot& to, double seconds = 0.3, int finger = 0);
    void drag(const Spot& from, const Spot& to, double seconds = 0.3);
    /// Zigzags a finger that is down over the on-screen part of a box, in rows `spacing` apart, and stops early once
    /// `until` holds.
    void scrub(const Rect& worldBox, float spacing = 24, const Condition& until = {}, int finger = 0);
    void scrub(const Query& area, float spacing = 24, const Condition& until = {}, int finger = 0);
    /// Takes a finger that is down round a point, at its present distance. Positive turns are clockwise.
    void stir(const Spot& around, float turns, double secondsPerTurn = 0.8, int finger = 0);
    /// Puts two fingers `gap` apart on either side of a spot, spreads them by `factor` and turns them clockwise.
    void pinch(const Spot& middle, float gap, float factor, float degrees = 0, double seconds = 0.3);

    // The device

    /// Followed by one frame.
    void press(Key key);
    void background();
    void foreground();
    bool isInBackground() const { return m_application && m_application->isInBackground(); }
    /// A callback from the platform side, which takes effect in the next frame.
    void answer(int result, PlatformAction action, const std::string& data = {});

    ScriptedPlatform& platform() { return m_platform; }
    Settings& settings() const { return Settings::instance(); }
    /// Ends with "/".
    const std::string& getDataFolder() const { return m_dataFolder; }
    Size getScreenSize() const { return m_screenSize; }

    // What has happened

    /// 0 on the splash, the movie and the loading screen.
    int getGameNumber();
    double getTime() const { return m_clock.now(); }
    const std::vector<PlayedSound>& getSounds() const { return m_sounds; }
    /// How often a file whose path contains `part` has been played.
    int countSounds(const std::string& part) const;
    std::vector<std::string> getMisses() const;
    /// What the desktop would have shown in boxes of its own, oldest first, up to now.
    const std::vector<Notice>& getNotices();

    /// Draws the frame, and answers it with its top row first.
    Image takePicture();
    /// Draws the frame, and answers its colour at a spot.
    Color4 colorAt(const Spot& spot);
    /// While one is set, every frame is drawn to the screen, and then it is called.
    void setFrameObserver(std::function<void()> observer) { m_frameObserver = std::move(observer); }

protected:
    /// Reads the saved settings from the disk.
    void openSettings() const;
    /// Takes the scenes down. Nothing can be played afterwards.
    void shutDown();

private:
    void requireNotLaunched() const;
    Nodes search(const Query& query, bool evenHidden, std::size_t limit);
    Vec2 locateOnScreen(const Node& node) const;
    Vec2 getFingerPlace(int finger) const;
    bool takesInput();
    void takeNotices();

    TemporaryFolder m_temporaryFolder;
    std::string m_dataFolder;
    std::optional<FolderLock> m_lock;
    Size m_screenSize = DefaultScreenSize;
    SimulatedClock m_clock;
    ScriptedPlatform m_platform;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Application> m_application;
    std::function<void()> m_frameObserver;
    std::map<int, Vec2> m_fingers;

    std::vector<PlayedSound> m_sounds;
    std::vector<Notice> m_notices;
    mutable std::mutex m_missesMutex;
    std::vector<std::string> m_misses;
    LogObserver m_missObserver;
};

}  // namespace tavro
