#include "bench/Bench.h"

namespace tavro {
namespace {

/// Taps the shells in turn, until a big group has left a puffer.
RefPtr<Node> earnPuffer(Bench& bench)
{
    constexpr std::size_t Stride = 17;
    for (std::size_t turn = 0; !bench.shows(withFile("puffer")); turn += Stride) {
        if (bench.shows("button_01") || bench.shows("button_02"))
            throw PlayError("The game ended without a puffer");

        const auto shells = bench.findAll(withFile("p004/shell/") && onScreen());
        bench.tap(shells[turn % shells.size()]->getWorldPosition());
        bench.wait(0.2);
    }
    bench.wait(2);
    return bench.find(withFile("puffer"));
}

const BenchRow PopMatch("pop-match", [](Bench& bench) {
    bench.measureLoading("pop-match: loading", 4);
    // The frame that shows the veil and makes the finger, the first after the screen takes touches, alone: the 99th
    // percentile of a longer row would leave it out.
    const Query hole = withFile("common/teachMask");
    if (bench.shows(hole))
        throw PlayError("The lesson appeared before its first frame");
    bench.measureFrames("pop-match: the lesson's first frame", [&] { bench.runFrame(); }, {.p99 = ScreenLimits.p99});
    if (!bench.shows(hole))
        throw PlayError("The lesson did not appear in its first frame");
    bench.measureFrames("pop-match: lesson", [&] { bench.wait(2); });
    bench.tap(bench.waitFor(withFile("common/finger"))->getWorldPosition());
    bench.wait(8);

    const Vec2 puffer = earnPuffer(bench)->getWorldPosition();
    bench.measureFrames("pop-match", [&] {
        bench.tap(puffer);
        bench.wait(2);
    });
});

}  // namespace
}  // namespace tavro
