#include "bench/Bench.h"

namespace tavro {
namespace {

const BenchRow PearlHunt("pearl hunt", [](Bench& bench) {
    bench.measureLoading("pearl hunt: loading", 6);
    bench.waitFor(named("time_w") && withText("179"));
    bench.tap(Vec2(1300, 620));
    bench.wait(2);
    // The reef fills the screen, and the camera moves.
    bench.measureFrames("pearl hunt", [&] {
        bench.tap(Vec2(1300, 620));
        bench.wait(2);
    });
});

}  // namespace
}  // namespace tavro
