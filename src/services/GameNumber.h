#pragma once

namespace tavro {

/// The screens. The numbers are saved with gifts and sent with analytics events.
enum class GameNumber {
    MakeupSalon = 1,
    Bath,
    SurfRace,
    PopMatch,
    IcedDrink,
    PearlHunt,
    DressUp,
    MainMap,
};

constexpr int toNumber(GameNumber game)
{
    return static_cast<int>(game);
}

constexpr bool isMiniGame(GameNumber game)
{
    return game >= GameNumber::MakeupSalon && game <= GameNumber::PearlHunt;
}

}  // namespace tavro
