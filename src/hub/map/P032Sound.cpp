/*
 * Switches the map's lasting sounds on or off by key, and restarts the dressing cue when it is
 * played again.
 */
#include "hub/map/P032Sound.h"

#include "data/progress/BigRoomLevelUpData.h"

namespace tavro {

namespace {

constexpr int LastSparklingLevel = 8;
constexpr const char* DressRoom = "P032:dress_room_01";

}  // namespace

void P032Sound::keepPlaying(const std::string& key, bool on) const
{
    if (on)
        play(key, true);
    else
        stop(key);
}

void P032Sound::playEnvironmentalAudio(bool on) const
{
    keepPlaying(Waves, on);
}

void P032Sound::playSpark() const
{
    // Level 8 still sparkles. From 9 on the same call stops the sound, so it suits any level.
    keepPlaying(Spark, BigRoomLevelUpData::getInstance()->getBigRoomLevel() <= LastSparklingLevel);
}

void P032Sound::playDressRoom() const
{
    stop(DressRoom);
    play(DressRoom, false);
}

}  // namespace tavro
