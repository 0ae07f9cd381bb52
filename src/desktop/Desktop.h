#pragma once

#include "desktop/DesktopPlatform.h"
#include "desktop/Input.h"
#include "engine/files/FolderLock.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"

#include <optional>

namespace tavro {

/// Hosts the game in a window: its folders, sound, platform side and main loop. What keeps the game from starting is
/// thrown as a std::runtime_error of one line.
class Desktop final {
public:
    struct Options {
        std::optional<Size> size;
        bool fullscreen = false;
        std::string dataFolder;
    };

    explicit Desktop(const Options& options);
    ~Desktop();

    /// Returns when the game has ended or the window was closed.
    void run(std::unique_ptr<Application> game);

private:
    void findResources(const Options& options);
    void openDataFolder(const Options& options, const std::string& dataFolder);
    void lockFolder(const Options& options, const std::string& dataFolder);
    [[noreturn]] void refuse(const Options& options, const std::string& line, const MessageBox::Content& content);
    void showUntilAnswered(const MessageBox::Content& content);
    void openWindow(const Options& options);
    void openSettings();
    void launch();
    void handle(const SDL_Event& event);
    void fitToWindow();
    void followWindow();
    void switchFullscreen();
    void waitForNextFrame();

    std::optional<FolderLock> m_lock;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Application> m_game;
    RefPtr<Overlay> m_overlay = makeRef<Overlay>();
    DesktopPlatform m_platform{*m_overlay};
    Input m_input{*m_overlay};
    double m_frameStart = 0;
    /// The presses of the full-screen key that are still to be followed.
    int m_fullscreenPresses = 0;
};

}  // namespace tavro
