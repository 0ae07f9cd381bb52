#include "bench/Bench.h"
#include "play/walkthroughs/Walkthrough.h"

namespace tavro {
namespace {

const BenchRow IcedDrink("iced drink", [](Bench& bench) {
    const Query next = nextButton();
    bench.measureLoading("iced drink: loading", 5);
    bench.wait(3.2);
    bench.tap("touchLayer");
    bench.wait(0.5);
    bench.tap(next);
    for (const int fruit : {1, 3})
        bench.tap(named("fruits") && withTag(fruit) && touchable());
    bench.wait(1.5);
    bench.tap(next);
    const Vec2 axle = bench.find("rocker")->getWorldPosition();
    bench.down(axle + Vec2(120, 0));
    // Each frame redraws the juice, and the stream and its splashes are a dozen particle systems.
    bench.measureFrames("iced drink", [&] { bench.stir(axle, 4.5f); });
});

}  // namespace
}  // namespace tavro
