#pragma once

#include <cstdint>
#include <string>

namespace tavro {

/// The reminders that the device shows on the days after a play. Today is day 1.
class TRLocalNotification final {
public:
    static void registerNotification();
    static void clearLocalNotification();
    /// Schedules one for each of the days 2 to 8.
    static void setLocalNotification();

    /// One of the day's texts, by chance.
    static std::string getNotificationMessage(int day);
    /// The seconds until the day's reminder. `localTime` counts the local clock's seconds as if it showed UTC.
    static int getNotificationDelay(std::int64_t localTime, int day);
};

}  // namespace tavro
