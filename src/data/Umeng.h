#pragma once

#include "data/Singleton.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace tavro {

/// Turns moments of the game into analytics events for the platform side. What is sent only once is remembered in the
/// saved settings.
class Umeng final : public Singleton<Umeng> {
public:
    /// A number of finished games that is reported when it is reached.
    struct NumberCondition {
        int upperBound = 0;

        std::string getMaxXmlKey() const;
    };

    /// A range of play times, in tenths of a second.
    struct playTimeCondition {
        int lowerBound = 0;
        int upperBound = 0;
        bool bounded = true;

        std::string getSendString() const;
    };

    Umeng();

    void gameIn(int game);
    void gameBack(int game) const;
    void gameFinish(int game, int stars);

    void playTimeBeginRecord();
    void playTimeEndSend(int game) const;
    void addFinishTimesForFreeModel(int times);
    static void sendHeart(int game, int stars);

    // Each of these is sent once in the life of an installation.
    static void sendUtilOnlyOneMessange(const std::string& name);
    static void sendDefaultDecoAll() { sendUtilOnlyOneMessange("defaultDecoAll"); }
    static void sendDecoAll() { sendUtilOnlyOneMessange("decoAll"); }
    static void sendDefaultLevelAll() { sendUtilOnlyOneMessange("defaultLevelAll"); }
    static void sendLevelAll() { sendUtilOnlyOneMessange("levelAll"); }
    static void sendDecoNumber(int pet, int count);
    static void sendLevelUp(int pet, int level);

    static std::string getXmlKey(const std::string& key) { return "Umeng_" + key; }
    /// Both are empty for an unknown pet.
    static std::string getDecoNumberUmengKey(int pet, int count);
    static std::string getLevelUpUmengKey(int pet, int level);

    /// Today as yyyymmdd. The first call stores it as the day of the first game.
    static int getCurDayInt();
    static std::time_t intToTime(int day);
    /// Whole days since the first game.
    static int getTimeGap();

private:
    std::vector<NumberCondition> m_openMilestones;
    std::vector<playTimeCondition> m_playTimeBuckets;
    std::int64_t m_playStart = 0;
};

}  // namespace tavro
