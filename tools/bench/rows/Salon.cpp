#include "bench/Bench.h"
#include "play/walkthroughs/SalonWalkthrough.h"

namespace tavro {

namespace {

const BenchRow Salon("salon", [](Bench& bench) {
    SalonWalkthrough salon(bench);
    bench.measureLoading("salon: loading", 1);
    salon.reachHairColor();

    // Each move paints the canvas, and composes two more pictures of its size.
    const Vec2 grip = salon.grabTool("brush");
    const Vec2 hair = salon.locateCanvas("dress10") + grip;
    bench.slide(hair + Vec2(100, 0));
    bench.measureFrames("salon: dyeing", [&] { bench.stir(hair, 2.5f); });
});

const BenchRow SalonShow("salon: show", [](Bench& bench) {
    SalonWalkthrough salon(bench);
    bench.gotoGame(1);
    salon.reachShow();
    salon.vote(true);
    bench.measureFrames("salon: vote", [&] { bench.wait(2); });
});

}  // namespace

}  // namespace tavro
