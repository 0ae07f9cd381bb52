#pragma once

#include "desktop/MessageBox.h"
#include "desktop/Overlay.h"
#include "toolkit/bridge/PlatformSide.h"

namespace tavro {

/// The platform side on a small child's computer: start picture, movie, message boxes and album. It has no ads, store,
/// analytics or notifications, and opens no connection and no other program.
///
/// A yes-or-no question is answered with result 1 for yes and 0 for no, and one with captions with the button's number
/// from 0; the back key gives -1, as do the camera and the microphone. The data is the request's value.
class DesktopPlatform final : public PlatformSide {
public:
    explicit DesktopPlatform(Overlay& overlay) : m_overlay(overlay) {}

    /// Until the game says that its splash is over.
    void showStartPicture();
    /// Those that the game has raised since the last call, each in a box of its own, but for the damaged files of the
    /// pack, which share one.
    void showNotices();

    void send(PlatformAction action, const std::string& data) override;
    void sendForAnswer(PlatformAction action, int value, const std::string& data) override;
    std::string query(PlatformAction action, const std::string& data) override;

private:
    void show(const MessageBox::Content& content, MessageBox::Callback onAnswer = {});
    void showExitPrompt();
    void showPicturePath(const char* message, const std::string& path);
    void playMovie(const std::string& data);
    void showDamagedFiles(std::vector<std::string> files);

    Overlay& m_overlay;
    WeakPtr<Cover> m_startPicture;
    /// Why the folder last asked for could not be had, a folder a line; empty when it could.
    std::string m_folderTrouble;
    WeakPtr<Cover> m_damagedPackBox;
    std::vector<std::string> m_filesInBox;
};

}  // namespace tavro
