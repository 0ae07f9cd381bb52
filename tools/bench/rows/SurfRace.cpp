#include "bench/Bench.h"

namespace tavro {
namespace {

const BenchRow SurfRace("surf race", [](Bench& bench) {
    bench.measureLoading("surf race: loading", 3);
    bench.tap(bench.waitFor("tapLayer")->getBoundingBox().center());
    // Nearly all obstacles are still there when the first ink covers the screen.
    bench.waitFor("blot", 60);
    bench.measureFrames("surf race", [&] { bench.wait(2); });
});

}  // namespace
}  // namespace tavro
