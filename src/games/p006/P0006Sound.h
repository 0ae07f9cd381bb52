/*
 * Plays the pearl hunt's sounds by key through one shared instance, so that any class of the game
 * can call a cue without holding a player. The two static methods differ only in the flag they
 * hand to play. The guide uses cueUnlessPlaying for Air, as a new route may begin while the last
 * one's sound still runs.
 */
#pragma once

#include "data/Singleton.h"
#include "services/QMSound.h"

namespace tavro::p006 {

/// The pearl hunt's cues. They stay open once the game has been entered.
class P0006Sound final : public Singleton<P0006Sound>, public QMSound {
public:
    static constexpr const char* Swim = "P006:swim";
    static constexpr const char* Air = "P006:air";
    static constexpr const char* BoxOpens = "P006:boxopen";
    static constexpr const char* PickUp = "P006:getkey";
    static constexpr const char* Tap = "P006:001";
    static constexpr const char* Sea = "P006:005";
    static constexpr const char* KeyFlies = "P006:006";
    static constexpr const char* LockTip = "P006:007";
    static constexpr const char* StoneThuds = "P006:008";
    static constexpr const char* StoneRises = "P006:009";
    static constexpr const char* PearlLands = "P006:010_1";
    static constexpr const char* TeachLock = "P006:tech_lockbox";
    static constexpr const char* TeachStone = "P006:tech_tapstone";

    static void cue(const char* key) { getInstance()->play(key, false); }
    static void cueUnlessPlaying(const char* key) { getInstance()->play(key, true); }
};

}  // namespace tavro::p006
