/*
 * Measures the map, a furnished room and the dress-up screen. The map and room rows first write
 * the settings of a finished game, so that they show as much as they can.
 */
#include "bench/Bench.h"
#include "engine/core/Text.h"

namespace tavro {

namespace {

constexpr int DressUp = 7;
constexpr int MainMap = 8;
constexpr int PropCount = 16;

/// The whole building, and every prop in the first room.
void completeGame(Settings& settings)
{
    settings.setBool("Main_First_Teach", true);
    for (int house = 1; house <= 5; ++house)
        settings.setInt(formatText("Role%03d_ForHouseNumber", house), 24);
    // Two lines of eight, with x from 150 to 1200. Prop 8 wraps round to x = 150 on the first
    // line, and prop 9 is at 300 on the second.
    for (int prop = 1; prop <= PropCount; ++prop) {
        const std::string key = formatText("House001_Prop%03d_", prop);
        settings.setInt(key + "Location", 2);
        settings.setFloat(key + "PosX", static_cast<float>(150 + prop % 8 * 150));
        settings.setFloat(key + "PosY", prop <= 8 ? 270 : 540);
    }
}

const BenchRow Map("hub: map", [](Bench& bench) {
    // Written before the first screen is loaded, so that the map finds the finished state.
    completeGame(bench.settings());
    // The very first visit also draws and saves the five house pictures.
    bench.measureLoading("map: loading the first time", MainMap);
    bench.measureLoading("dress-up: loading", DressUp);
    // The visit to the dress-up screen in between is what makes this a return.
    bench.measureLoading("map: loading on return", MainMap);
    bench.measureFrames("map: whole building", [&] { bench.wait(2); });
});

const BenchRow Room("hub: room", [](Bench& bench) {
    completeGame(bench.settings());
    bench.gotoGame(MainMap);
    bench.tap("room_01");
    bench.waitFor("houseUI");
    bench.measureFrames("room: all props", [&] { bench.drag({1050, 270}, {300, 500}, 2); });
});

const BenchRow Wardrobe("hub: dress-up", [](Bench& bench) {
    bench.gotoGame(DressUp);
    // Waiting here keeps the screen's opening out of the frames measured.
    const auto item = bench.waitFor(named("UILayer/03/icon") && touchable());
    bench.measureFrames("dress-up", [&] {
        bench.drag(item, "roleLayer/leg", 1);
        bench.wait(1);
    });
});

}  // namespace

}  // namespace tavro
