/*
 * Meets the game's platform requests with what a desktop has: boxes, a movie, folders and fixed
 * texts. Requests sent with send() expect nothing back, save that a confirmed exit is answered;
 * sendForAnswer() passes a callback to the box or the player, or replies at once; query() returns
 * its text directly. What is to be seen goes to the overlay, and weak pointers are kept here to
 * the two covers that are closed later. A folder query records in m_folderTrouble why it failed,
 * and showPicturePath() reads that afterwards to explain a picture that is not there.
 */
#include "desktop/DesktopPlatform.h"

#include "desktop/Folders.h"
#include "desktop/Texts.h"
#include "desktop/movie/MoviePlayer.h"
#include "engine/core/Text.h"
#include "engine/drawables/Sprite.h"
#include "engine/files/Files.h"
#include "engine/files/Notices.h"
#include "engine/scene/View.h"
#include "toolkit/bridge/Packing.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/utsname.h>
#include <unistd.h>

namespace tavro {

namespace {

using packing::split;

// Looked up in the resource pack like the other sprites.
constexpr const char* StartPictureFile = "launch/start.png";
// The place of the yes button in the row that MessageBox builds for a question, where no comes
// first as 0. The two have to change together.
constexpr int Yes = 1;
// The same result as the back key gives, so the game sees a request that cannot be met as one that
// was called off.
constexpr int Unavailable = -1;

/// From "title|message", or the message alone.
MessageBox::Content readMessage(const std::string& data)
{
    // Without this test a text that has no bar would land in the title and leave the message
    // empty.
    if (data.find('|') == std::string::npos)
        return {.message = data};
    const auto fields = split('|', data, 2);
    return {.title = fields[0], .message = fields[1]};
}

// From "title|message|caption|caption|caption", where captions may be empty. "Pets|Which
// one?|Cat|Dog|" gives the two buttons Cat and Dog, answered as 0 and 1.
MessageBox::Content readChoice(const std::string& data)
{
    auto fields = split('|', data, 5);
    MessageBox::Content content{.title = fields[0], .message = fields[1], .captions{fields.begin() + 2, fields.end()}};
    // An empty caption would make a blank button. The answers count the captions that are left,
    // and when none is left the box shows its single OK button, which answers 0.
    std::erase(content.captions, "");
    return content;
}

/// From "x,y,width,height" in pixels from the picture's bottom left corner.
Rect readWorldRect(const std::string& text)
{
    std::vector<int> numbers;
    KSUtils::parseIntString(text, numbers);
    // A short or unreadable text is filled up with zeros, so that the four reads below stay within
    // the vector; surplus numbers are cut off.
    numbers.resize(4);

    const View& view = View::instance();
    // Pixels become world units by the view's scale, and the position starts from the visible
    // corner, which need not be at 0,0. At scale 2, "100,50,80,40" lies 50 right of and 25 above
    // that corner and measures 40 by 20.
    return {view.getVisibleRect().origin() + Vec2(numbers[0], numbers[1]) / view.getScale(),
            Size(numbers[2], numbers[3]) / view.getScale()};
}

/// Why the folder cannot be made or written to, or empty when it can.
std::string troubleOf(const std::string& folder)
{
    std::error_code error;
    // A link to nothing is told apart first, since the system's own reason for it would mislead.
    // With no error set, the path is there but is no folder, and ENOTDIR supplies the words.
    if (!folders::create(folder, error)) {
        if (folders::leadsNowhere(folder))
            return texts::LeadsNowhere.get();
        return error ? error.message() : std::strerror(ENOTDIR);
    }
    // A folder that is there may still be read-only. errno is read only after access() has failed,
    // as it means nothing after a success.
    return access(folder.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
}

/// The first that can be written to, or empty and then `trouble` says why of each, a line each.
std::string pickFolder(std::initializer_list<std::string> candidates, std::string& trouble)
{
    trouble.clear();
    for (const std::string& folder : candidates) {
        const std::string reason = troubleOf(folder);
        if (reason.empty()) {
            // The reasons of earlier candidates no longer matter once one works; left in place,
            // they would later be shown as the cause of some other failure.
            trouble.clear();
            return folder;
        }
        trouble += (trouble.empty() ? "" : "\n") + folder + ": " + reason;
    }
    return {};
}

// The kernel's name and release with a space between, such as "Linux 6.1.0".
std::string systemName()
{
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + ' ' + system.release;
}

/// One a line, each shortened. A long list ends in the count of the rest, which the log names, so that the box still
/// fits the window.
std::string listOfFiles(const std::vector<std::string>& files)
{
    constexpr std::size_t MostFilesListed = 5;
    std::string list;
    for (std::size_t index = 0; index < std::min(files.size(), MostFilesListed); ++index)
        list += (index > 0 ? "\n" : "") + MessageBox::shortened(files[index]);
    // Seven files give five lines and then "+ 2"; exactly five give no last line.
    if (files.size() > MostFilesListed)
        list += formatText("\n+ %zu", files.size() - MostFilesListed);
    return list;
}

// CLOCK_BOOTTIME also counts the time the computer was suspended, which CLOCK_MONOTONIC leaves out
// on Linux. Fractions of a second are dropped.
std::string secondsSinceBoot()
{
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::to_string(time.tv_sec);
}

}  // namespace

// The overlay is handed the cover, and the member only watches it. send() closes it on
// SplashFinished, and does nothing there if the cover has already gone.
void DesktopPlatform::showStartPicture()
{
    const auto cover = makeRef<Cover>(Color4::White);
    // It is drawn past the sides of the design, as the screens are, to fill wide windows.
    cover->addFilling(Sprite::create(StartPictureFile));
    m_overlay.show(cover, Overlay::Depth::Picture);
    m_startPicture = cover;
}

// Takes the notices off the board, so each is shown once. Damaged files are gathered during the
// loop and shown after it, so their box is added after those of the other notices.
void DesktopPlatform::showNotices()
{
    std::vector<std::string> damagedFiles;
    for (const Notice& notice : NoticeBoard::instance().take()) {
        if (notice.kind == Notice::Kind::PackDamaged)
            damagedFiles.push_back(notice.detail);
        else
            show({.message = notice.getText().get(), .detail = notice.detail});
    }
    if (!damagedFiles.empty())
        showDamagedFiles(std::move(damagedFiles));
}

// A box that is already closing has been answered, so its files are not listed again. With two
// files in an open box and one new one, the new box lists three, the old ones first.
void DesktopPlatform::showDamagedFiles(std::vector<std::string> files)
{
    // The files of a box that is still open are listed again in the new one, so that the child is not met by a row of
    // boxes.
    if (m_damagedPackBox && !m_damagedPackBox->isClosing()) {
        files.insert(files.begin(), m_filesInBox.begin(), m_filesInBox.end());
        m_damagedPackBox->close();
    }
    // One file gets the notice's own wording, more get the plural. The count includes the files
    // carried over from the box just closed.
    const char* message =
        files.size() == 1 ? Notice{Notice::Kind::PackDamaged}.getText().get() : texts::PackFilesDamaged.get();
    const auto box = makeRef<MessageBox>(MessageBox::Content{.message = message, .detail = listOfFiles(files)});
    m_overlay.show(box, Overlay::Depth::Message);
    m_damagedPackBox = box;
    // Kept in full, not as shortened for the box, so that the next merge starts from the real
    // names. The list has meaning only while the box is open.
    m_filesInBox = std::move(files);
}

// Actions not named here are ignored. Those a desktop cannot carry out get a box saying so, so
// that a press on their button does not seem lost.
void DesktopPlatform::send(PlatformAction action, const std::string& data)
{
    switch (action) {
    case PlatformAction::SplashFinished:
        if (m_startPicture)
            m_startPicture->close();
        break;
    case PlatformAction::Exit:
        showExitPrompt();
        break;
    case PlatformAction::AddToAlbum:
        showPicturePath(texts::SavedToAlbum.get(), data);
        break;
    // The picture's path is the second field of the data here, and the fourth for a mail. A mail
    // without an attachment has no picture to point to, so it gets a plain message.
    case PlatformAction::SharePhoto:
        showPicturePath(texts::NoSharing.get(), split('|', data, 3)[1]);
        break;
    case PlatformAction::SendMail:
        if (const std::string attachment = split('|', data, 4)[3]; attachment.empty())
            show({.message = texts::NoMail.get()});
        else
            showPicturePath(texts::NoSharing.get(), attachment);
        break;
    case PlatformAction::OpenUrl:
        show({.message = texts::NoBrowser.get()});
        break;
    case PlatformAction::PromptForRating:
        show({.message = texts::NoStore.get()});
        break;
    case PlatformAction::ShowMoreGames:
        show({.message = texts::NoMoreGames.get()});
        break;
    case PlatformAction::ShowParentsPage:
        show({.title = texts::ParentsTitle.get(), .message = texts::NoParentsPage.get()});
        break;
    case PlatformAction::ShowAward:
        show(readMessage(data));
        break;
    default:
        break;
    }
}

// Callers may be answered during this call, as for the camera, or long after it, when a box is
// closed. Actions not named here get no answer.
void DesktopPlatform::sendForAnswer(PlatformAction action, int value, const std::string& data)
{
    // Action and value are captured by copy, because a box calls this after the function has
    // returned. The value goes back as text, 7 as "7".
    const auto reply = [action, value](int result) { answer(result, action, std::to_string(value)); };
    switch (action) {
    case PlatformAction::PlayVideo:
        playMovie(data);
        break;
    case PlatformAction::ShowMessage:
        // Nobody waits for this one, and an answer would reach the callback of a later request.
        show(readMessage(data));
        break;
    case PlatformAction::AskYesNo: {
        MessageBox::Content question = readMessage(data);
        question.isQuestion = true;
        show(question, reply);
        break;
    }
    case PlatformAction::AskWithButtons:
        show(readChoice(data), reply);
        break;
    // Answered at once, so that the game does not wait for a device that is not offered.
    case PlatformAction::OpenCamera:
    case PlatformAction::StartRecording:
    case PlatformAction::PlayRecording:
        reply(Unavailable);
        break;
    default:
        break;
    }
}

// The folder queries do more than look: they create the folder and replace m_folderTrouble. The
// rest leave the state alone, and an unknown action gives an empty text.
std::string DesktopPlatform::query(PlatformAction action, const std::string& data)
{
    switch (action) {
    case PlatformAction::GetAlbumFolder:
        // The user's own pictures folder is preferred, and the album beside the saves is taken
        // when that cannot be made or written to.
        return pickFolder({withTrailingSlash(folders::pictures()), Files::instance().getWritablePath() + "album/"},
                          m_folderTrouble);
    case PlatformAction::GetTemporaryFolder:
        // Beside the saves, where a picture that could not be shared is still found after the game has ended.
        return pickFolder({Files::instance().getWritablePath() + "temporary/"}, m_folderTrouble);
    case PlatformAction::ListFolder:
        return listFolder(data);
    case PlatformAction::GetFeedbackText:
        return TAVRO_VERSION "||";
    case PlatformAction::GetDeviceType:
    case PlatformAction::GetAnalyticsDeviceType:
        return "Desktop";
    case PlatformAction::GetSystemName:
        return systemName();
    case PlatformAction::GetUptime:
        return secondsSinceBoot();
    case PlatformAction::GetLocalizedText:
        return data == "age_survey_hint" ? texts::AgeHint.get() : "";
    case PlatformAction::GetBannerSize:
        return "{0,0}";
    // No is spelled "N" for these actions and "0" for the next group, so a new action has to join
    // the group whose spelling its caller reads.
    case PlatformAction::IsBannerShown:
    case PlatformAction::IsBannerOnScreen:
    case PlatformAction::IsNetworkAvailable:
    case PlatformAction::IsWifiAvailable:
        return "N";
    case PlatformAction::BackPressed:
    case PlatformAction::IsMoreGamesEnabled:
    case PlatformAction::IsRewardVideoReady:
    case PlatformAction::IsInterstitialReady:
    case PlatformAction::IsOfferwallReady:
        return "0";
    default:
        return {};
    }
}

// Without a callback the box merely closes when it is answered.
void DesktopPlatform::show(const MessageBox::Content& content, MessageBox::Callback onAnswer)
{
    m_overlay.show(makeRef<MessageBox>(content, std::move(onAnswer)), Overlay::Depth::Message);
}

void DesktopPlatform::showExitPrompt()
{
    show({.emblem = MessageBox::Emblem::Goodbye,
          .title = texts::ExitTitle.get(),
          .message = texts::ExitQuestion.get(),
          .isQuestion = true},
         [](int button) {
             // No and the back key leave the game running without telling it anything.
             if (button == Yes)
                 answer(0, PlatformAction::Exit);
         });
}

void DesktopPlatform::showPicturePath(const char* message, const std::string& path)
{
    // The file itself is the proof that saving worked; the request says only where the picture
    // should be.
    if (Files::instance().exists(path)) {
        show({.emblem = MessageBox::Emblem::Picture, .message = message, .detail = path});
        return;
    }
    // Either no folder could be had for the picture, or it could not be written into the one that was.
    const std::string& failure = KSUtils::getLastScreenShotFailure();
    show({.message = texts::NotSaved.get(), .detail = failure.empty() ? m_folderTrouble : failure});
}

// The end is reported with result 0 whether the movie ran or could not be opened, so the game goes
// on either way. An empty second field means that there is no skip button, and the rectangle is
// then not read.
void DesktopPlatform::playMovie(const std::string& data)
{
    const auto fields = split('|', data, 4);
    const auto reportEnd = [] { answer(0, PlatformAction::PlayVideo); };
    const auto player = MoviePlayer::create(fields[0], reportEnd);
    if (!player) {
        reportEnd();
        return;
    }

    if (!fields[1].empty())
        player->addSkipButton(fields[1], readWorldRect(fields[2]));
    m_overlay.show(player, Overlay::Depth::Picture);
}

}  // namespace tavro
