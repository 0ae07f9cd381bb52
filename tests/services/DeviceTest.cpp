/*
 * Checks when reminders fall due and what they say, then how scrambled files are read back. Delays
 * are first computed for given hours, then a whole week is scheduled from a message table and
 * examined as platform requests. The scrambler is a singleton, so each change of its key or switch
 * alters what the next read of the same file returns.
 */
#include "engine/files/Files.h"
#include "services/TRDecryptFileUtils.h"
#include "services/TRLocalNotification.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using Reminders = PlatformTest;
using ScrambledFiles = EngineTest;

TEST_F(Reminders, FallOnTheRightDayAndHour)
{
    constexpr int Hour = 3600;
    // At 15, day 3 lies 45 hours ahead: 15 + 45 = 60, noon two days on. At 2 it lies 34 ahead, 36
    // in sum, which is noon of the next day: an hour as early as 2 or 6 still counts to the day
    // before, while 7 does not.
    const struct {
        int hourNow, day, hoursAhead;
    } cases[] = {
        {15, 2, 24}, {15, 3, 45}, {15, 4, 75}, {23, 2, 23}, {2, 2, 20}, {2, 3, 34}, {6, 2, 16}, {7, 8, 179},
    };
    for (const auto& [hourNow, day, hoursAhead] : cases) {
        EXPECT_EQ(TRLocalNotification::getNotificationDelay((20000 * 24 + hourNow) * Hour, day), hoursAhead * Hour)
            << "day " << day << " at " << hourNow;
    }
}

TEST_F(Reminders, AreScheduledForAWeekWithOneOfTheirTexts)
{
    writeFile("configXml/MessageTemplate.xml", R"(<XML_TABLE><row Key="notifi:nextday" Text="come|||play"/>
        <row Key="notifi:thirdday" Text="odd"/><row Key="notifi:fourthday" Text="even"/></XML_TABLE>)");
    TRLocalNotification::setLocalNotification();
    const auto requests = takeRequests();
    // An assertion, since the lines below index the list.
    ASSERT_EQ(requests.size(), 7);
    EXPECT_THAT(requests[0], testing::ContainsRegex(R"(^50 (come|play)\|[0-9])"));
    EXPECT_THAT(requests[1], testing::StartsWith("50 odd|"));
    // The seventh request stands for day 8 and takes the text of the even days.
    EXPECT_THAT(requests[6], testing::StartsWith("50 even|"));
}

TEST_F(ScrambledFiles, AreReadAsPlainOnesOnlyWithTheirKey)
{
    TRDecryptFileUtils& scrambler = *TRDecryptFileUtils::getInstance();
    const auto read = [](const std::string& name) { return std::string(asText(*Files::instance().readData(name))); };
    const std::string secret(600, 's');
    Bytes bytes(secret.begin(), secret.end());
    scrambler.setDecryptEnabled(true, "key");
    scrambler.encryptData(bytes);
    writeFile("scrambled", asText(bytes));
    writeFile("plain", "ab");

    EXPECT_EQ(read("scrambled"), secret);
    EXPECT_EQ(read("plain"), "ab");
    scrambler.setDecryptEnabled(true, "other");
    EXPECT_NE(read("scrambled"), secret);
    scrambler.setDecryptEnabled(false, "");
    EXPECT_EQ(read("scrambled"), asText(bytes));
}

}  // namespace
}  // namespace tavro
