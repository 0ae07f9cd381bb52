#pragma once

namespace tavro {

/// The custom event that follows every return from the background.
constexpr const char* CameToForegroundEvent = "event_come_to_foreground";

/// The game as its host sees it: the main loop tells it of the launch and of every move to the background and back.
class Application {
public:
    virtual ~Application() = default;

    /// Called once the window, the view's frame size, the files and the sound are ready.
    bool launch() { return onLaunch(); }
    /// Repeated notices of the same state are ignored.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }

protected:
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

private:
    bool m_inBackground = false;
};

}  // namespace tavro
