// KSUtils: requests for dialogs, sharing, the camera, recordings, video and notifications.

#include "engine/core/Text.h"
#include "toolkit/bridge/Packing.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

using packing::flag;
using packing::join;

namespace {

constexpr const char* DefaultMoreGamesAddress = "https://tavro.example/more-games";
constexpr int NoValue = -1;

std::string packMessage(const KSUtils::OptionalText& title, const std::string& message)
{
    return title ? join('|', {*title, message}) : message;
}

std::string packRect(const Rect& rect)
{
    return formatText("%d,%d,%d,%d", KSUtils::design2RuntimeX(static_cast<int>(rect.x), KSAlignment::LeftOrBottom),
                      KSUtils::design2RuntimeY(static_cast<int>(rect.y), KSAlignment::LeftOrBottom),
                      KSUtils::design2RuntimeW(static_cast<int>(rect.width)),
                      KSUtils::design2RuntimeH(static_cast<int>(rect.height)));
}

void pickPhoto(const char* source, int value, KSUtils::ActionCallback callback, bool option)
{
    KSUtils::showARCamera(value, "", false, false, false, false, std::move(callback), false,
                          join(',', {source, flag(option)}));
}

}  // namespace

void KSUtils::showMessage(const OptionalText& title, Text message)
{
    callaction_void_callback(PlatformAction::ShowMessage, NoValue, packMessage(title, message), {});
}

void KSUtils::showMessageYesNo(Text packed, int value, ActionCallback callback)
{
    callaction_void_callback(PlatformAction::AskYesNo, value, packed, std::move(callback));
}

void KSUtils::showMessageYesNo(const OptionalText& title, Text message, int value, ActionCallback callback)
{
    showMessageYesNo(packMessage(title, message), value, std::move(callback));
}

void KSUtils::showMessage3Button(Text packed, int value, ActionCallback callback)
{
    callaction_void_callback(PlatformAction::AskWithButtons, value, packed, std::move(callback));
}

void KSUtils::showMessage3Button(Text title, Text message, Text button1, const OptionalText& button2,
                                 const OptionalText& button3, int value, ActionCallback callback)
{
    std::vector fields{title, message, button1};
    for (const OptionalText& button : {button2, button3}) {
        if (button)
            fields.push_back(*button);
    }
    showMessage3Button(join('|', fields), value, std::move(callback));
}

void KSUtils::showForParentDialog(Text appId, Text address)
{
    callaction_void(PlatformAction::ShowParentsPage, join('|', {appId, address}));
}

void KSUtils::showAwardDialog(Text first, Text second)
{
    callaction_void(PlatformAction::ShowAward, join('|', {first, second}));
}

void KSUtils::showVerificationDialog(int number)
{
    callaction_void(PlatformAction::ShowVerification, std::to_string(number));
}

void KSUtils::sendEMail(Text recipient, Text subject, Text body, Text attachment)
{
    callaction_void(PlatformAction::SendMail, join('|', {recipient, subject, body, attachment}));
}

void KSUtils::sharePhoto(Text path, Text text, Text appId)
{
    callaction_void(PlatformAction::SharePhoto, join('|', {appId, path, text}));
}

void KSUtils::openURL(Text address)
{
    callaction_void(PlatformAction::OpenUrl, address);
}

void KSUtils::openMoreGameURL(const OptionalText& address)
{
    openURL(address.value_or(DefaultMoreGamesAddress));
}

void KSUtils::showARCamera(int value, Text text, bool flag1, bool flag2, bool flag3, bool flag4,
                           ActionCallback callback, bool flag5, Text data)
{
    callaction_void_callback(PlatformAction::OpenCamera, value,
                             join('|', {text, flag(flag1), flag(flag2), flag(flag3), flag(flag4), flag(flag5), data}),
                             std::move(callback));
}

void KSUtils::selectPhotoFromDeviceAlbum(int value, ActionCallback callback, bool option)
{
    pickPhoto("OPEN_ALBUM", value, std::move(callback), option);
}

void KSUtils::selectPhotoFromDeviceCamera(int value, ActionCallback callback, bool option)
{
    pickPhoto("OPEN_CAMERA", value, std::move(callback), option);
}

void KSUtils::talkingStartRecord(float a, float b, float c, bool option, float d, int value, ActionCallback callback)
{
    callaction_void_callback(PlatformAction::StartRecording, value,
                             formatText("%f,%f,%f,%s,%f", a, b, c, flag(option).c_str(), d), std::move(callback));
}

void KSUtils::talkingStopRecord()
{
    callaction_void(PlatformAction::StopRecording);
}

void KSUtils::talkingStartPlayLast(float startSeconds, int value, ActionCallback callback)
{
    callaction_void_callback(PlatformAction::PlayRecording, value, formatText("%f", startSeconds), std::move(callback));
}

void KSUtils::talkingStopPlaying(bool option)
{
    callaction_void(PlatformAction::StopPlayingRecording, flag(option));
}

void KSUtils::playVideo(Text file, ActionCallback callback, Text skipPicture, const Rect& skipRect,
                        const Rect& secondRect)
{
    callaction_void_callback(PlatformAction::PlayVideo, 0,
                             join('|', {file, skipPicture, packRect(skipRect), packRect(secondRect)}),
                             std::move(callback));
}

void KSUtils::clearAllLocalNotifications()
{
    callaction_void(PlatformAction::ClearNotifications);
}

void KSUtils::addLocalNotification(Text message, float delaySeconds, bool repeat, Text sound)
{
    callaction_void(PlatformAction::AddNotification,
                    join('|', {message, formatText("%f", delaySeconds), flag(repeat), sound}));
}

void KSUtils::playVibrateEffect()
{
    callaction_void(PlatformAction::Vibrate);
}

}  // namespace tavro
