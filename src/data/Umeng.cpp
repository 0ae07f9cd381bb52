/*
 * Reports play as events and keeps the counts and marks behind them in the saved settings. gameIn
 * starts the clock that gameFinish reads, so a visit has to begin with gameIn for its play time to
 * be right. gameFinish then sends the range of that time, raises two saved counts and reports the
 * milestones reached. Events meant to go out once are guarded by a saved mark under their own
 * text.
 */
#include "data/Umeng.h"

#include "data/GameUtil.h"
#include "engine/files/Settings.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavro {

namespace {

constexpr int MilestoneCount = 10;
constexpr int GamesPerMilestone = 10;
constexpr int BucketCount = 9;
constexpr int BucketWidth = 30;
constexpr float MillisecondsPerUnit = 100;
constexpr int SecondsPerDay = 86400;
constexpr int PearlHunt = 6;

constexpr const char* FinishCountKey = "freeModelFinishGameTimes";
constexpr const char* PlayCountKey = "playGameCount";
constexpr const char* FirstDayKey = "firstGameDay";

/// Raises a saved count, whatever the file said it was, and answers the new one.
int raiseCount(const std::string& key, int amount, bool flush)
{
    // Values below 0 count as 0, and the upper limit of half the int range leaves room for the
    // addition.
    const int count = std::clamp(Settings::instance().getInt(key), 0, std::numeric_limits<int>::max() / 2) + amount;
    GameUtil::saveXmlInt(key, count, flush);
    return count;
}

/// True only the first time that it is asked about this name.
bool claimOnce(const std::string& name)
{
    if (name.empty() || GameUtil::getXmlBool(Umeng::getXmlKey(name)))
        return false;
    // Marked and flushed before the caller sends, so a crash in between loses the event rather
    // than sending it twice.
    GameUtil::saveXmlBool(Umeng::getXmlKey(name), true, true);
    return true;
}

std::string petValue(int pet, const char* subject, int number)
{
    // The check keeps at() from throwing, and the empty answer makes claimOnce refuse, so nothing
    // is sent for an unknown pet. Pet 2 with "deco" and 7 gives Toby_deco07.
    if (!GameUtil::isUsefulHouseNumber(pet))
        return {};
    return GameUtil::getPersonNameMap().at(pet) + formatText("_%s%02d", subject, number);
}

}  // namespace

std::string Umeng::NumberCondition::getMaxXmlKey() const
{
    return getXmlKey("FreeModelCondition" + to3Number(upperBound));
}

std::string Umeng::playTimeCondition::getSendString() const
{
    return bounded ? formatText("(%d , %d]", lowerBound, upperBound) : formatText("(%d , +)", lowerBound);
}

Umeng::Umeng()
{
    // Milestones are 10, 20 and so on to 100, kept in rising order because
    // addFinishTimesForFreeModel looks at the front alone. Those already marked as sent are left
    // out.
    for (int number = 1; number <= MilestoneCount; ++number) {
        const NumberCondition milestone{number * GamesPerMilestone};
        if (!GameUtil::getXmlBool(milestone.getMaxXmlKey()))
            m_openMilestones.push_back(milestone);
    }
    // The ranges join without gaps, from (0 , 30] to the open (240 , +).
    for (int number = 1; number <= BucketCount; ++number)
        m_playTimeBuckets.push_back({(number - 1) * BucketWidth, number * BucketWidth, number < BucketCount});
}

void Umeng::gameIn(int game)
{
    if (!GameUtil::isUsefulGameNumber(game))
        return;
    KSUtils::umengEvent1("gameIn", GameUtil::getGameName(game));
    playTimeBeginRecord();
}

void Umeng::gameBack(int game) const
{
    if (GameUtil::isUsefulGameNumber(game))
        KSUtils::umengEvent1("gameBack", GameUtil::getGameName(game));
}

void Umeng::gameFinish(int game, int stars)
{
    if (GameUtil::isUsefulGameNumber(game)) {
        KSUtils::umengEvent1("gameFinish", GameUtil::getGameName(game));
        if (stars >= GameUtil::GiftLevelMax)
            KSUtils::umengEvent1("gameWin", GameUtil::getGameName(game));
    }
    playTimeEndSend(game);
    addFinishTimesForFreeModel(1);
    sendHeart(game, stars);

    const int count = raiseCount(PlayCountKey, 1, false);
    KSUtils::umengEvent1("gameTime", formatText("day%d_time%d", getTimeGap(), count));
}

void Umeng::playTimeBeginRecord()
{
    m_playStart = KSUtils::millisecond();
}

void Umeng::playTimeEndSend(int game) const
{
    if (!GameUtil::isUsefulGameNumber(game))
        return;

    const float elapsed = static_cast<float>(KSUtils::millisecond() - m_playStart) / MillisecondsPerUnit;
    // The last range is open, so the search always finds one and the result can be dereferenced.
    // 4500 ms come to 45 and fall into (30 , 60].
    const auto bucket = std::ranges::find_if(m_playTimeBuckets, [elapsed](const playTimeCondition& range) {
        return !range.bounded || static_cast<float>(range.upperBound) >= elapsed;
    });
    KSUtils::umengEvent1(formatText("pertime_P%03d", game), bucket->getSendString());
}

void Umeng::addFinishTimesForFreeModel(int times)
{
    const int count = raiseCount(getXmlKey(FinishCountKey), times, true);
    // A loop, because a larger step can pass several milestones at once: from 9, adding 12 reports
    // game_10 and game_20.
    while (!m_openMilestones.empty() && m_openMilestones.front().upperBound <= count) {
        KSUtils::umengEvent0(formatText("game_%d", m_openMilestones.front().upperBound));
        GameUtil::saveXmlBool(m_openMilestones.front().getMaxXmlKey(), true, true);
        m_openMilestones.erase(m_openMilestones.begin());
    }
}

void Umeng::sendHeart(int game, int stars)
{
    if (game == PearlHunt && GameUtil::isUsefulLevelUpNumber(stars))
        KSUtils::umengEvent1("p006_heart", formatText("heart%d", stars));
}

void Umeng::sendUtilOnlyOneMessange(const std::string& name)
{
    if (claimOnce(name))
        KSUtils::umengEvent0(name);
}

void Umeng::sendDecoNumber(int pet, int count)
{
    if (const std::string value = getDecoNumberUmengKey(pet, count); claimOnce(value))
        KSUtils::umengEvent1("deco", value);
}

void Umeng::sendLevelUp(int pet, int level)
{
    // The level is tested before claimOnce, so that level 1 does not use up a mark.
    if (const std::string value = getLevelUpUmengKey(pet, level); level > 1 && claimOnce(value))
        KSUtils::umengEvent1("level", value);
}

std::string Umeng::getDecoNumberUmengKey(int pet, int count)
{
    return petValue(pet, "deco", count);
}

std::string Umeng::getLevelUpUmengKey(int pet, int level)
{
    return petValue(pet, "level", level);
}

int Umeng::getCurDayInt()
{
    const int today = std::stoi(KSUtils::getSystemYMD());
    if (Settings::instance().getInt(FirstDayKey) == 0)
        Settings::instance().setInt(FirstDayKey, today);
    return today;
}

std::time_t Umeng::intToTime(int day)
{
    // 20240315 splits into day 15, month 2 and year 124, as std::tm counts months from 0 and years
    // from 1900.
    std::tm date{.tm_sec = 1, .tm_mday = day % 100, .tm_mon = day / 100 % 100 - 1, .tm_year = day / 10000 - 1900};
    return std::mktime(&date);
}

int Umeng::getTimeGap()
{
    // Read before getCurDayInt, which stores today as the first day if there is none; on that
    // first call the gap is 0.
    const int firstDay = Settings::instance().getInt(FirstDayKey);
    const int today = getCurDayInt();
    return firstDay == 0 ? 0 : static_cast<int>(std::abs(intToTime(today) - intToTime(firstDay)) / SecondsPerDay);
}

}  // namespace tavro
