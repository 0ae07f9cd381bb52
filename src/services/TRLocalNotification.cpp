#include "services/TRLocalNotification.h"

#include "data/tables/MessageTemplate.h"
#include "toolkit/utils/KSUtils.h"

#include <ctime>

namespace tavro {

namespace {

constexpr int FirstDay = 2;
constexpr int LastDay = 8;

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;
// Until then it is still last night.
constexpr int Dawn = 6 * Hour;
constexpr int Noon = 12 * Hour;
constexpr int Evening = 18 * Hour;
constexpr int Bedtime = 22 * Hour;

std::vector<std::string> splitAlternatives(std::string text)
{
    constexpr std::string_view Separator = "|||";
    std::vector<std::string> pieces;
    for (auto end = text.find(Separator); end != std::string::npos; end = text.find(Separator)) {
        pieces.push_back(text.substr(0, end));
        text.erase(0, end + Separator.size());
    }
    if (pieces.empty() || !text.empty())
        pieces.push_back(text);
    return pieces;
}

std::int64_t getLocalTime()
{
    const std::time_t now = KSUtils::millisecond() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    return timegm(&local);
}

}  // namespace

void TRLocalNotification::registerNotification()
{
    KSUtils::callaction_void(PlatformAction::RegisterNotifications);
}

void TRLocalNotification::clearLocalNotification()
{
    KSUtils::clearAllLocalNotifications();
}

void TRLocalNotification::setLocalNotification()
{
    const std::int64_t localTime = getLocalTime();
    const std::string sound = KSUtils::fileExists("sound/notifi.mp3") ? "sound:notifi.mp3" : "";
    for (int day = FirstDay; day <= LastDay; ++day) {
        const auto delay = static_cast<float>(getNotificationDelay(localTime, day));
        KSUtils::addLocalNotification(getNotificationMessage(day), delay, false, sound);
    }
}

std::string TRLocalNotification::getNotificationMessage(int day)
{
    const char* key = day == FirstDay ? "notifi:nextday" : day % 2 != 0 ? "notifi:thirdday" : "notifi:fourthday";
    const auto pieces = splitAlternatives(MessageTemplate::textOf(key));
    return pieces[static_cast<std::size_t>(KSUtils::randomInt(static_cast<int>(pieces.size())))];
}

int TRLocalNotification::getNotificationDelay(std::int64_t localTime, int day)
{
    const int timeOfDay = static_cast<int>(localTime % Day);
    const bool isNight = timeOfDay <= Dawn;
    const int daysAhead = day - (isNight ? 2 : 1);

    int hour = day % 2 != 0 ? Noon : Evening;
    if (day == FirstDay)
        hour = isNight || timeOfDay >= Bedtime ? Bedtime : timeOfDay;
    return daysAhead * Day + hour - timeOfDay;
}

}  // namespace tavro
