#include "bench/Bench.h"
#include "play/NodeFacts.h"
#include "play/walkthroughs/BathWalkthrough.h"

namespace tavro {

namespace {

/// Rubs the whole pet with a tool until its step is over.
void rubWith(Bench& bench, BathWalkthrough& bath, const char* tool, const Rect& area)
{
    while (bench.shows(tool)) {
        bath.pickUp(tool);
        bench.scrub(area, 36);
        bench.up();
        bench.wait(0.6);
    }
}

const BenchRow Bath("bath", [](Bench& bench) {
    BathWalkthrough bath(bench);
    bench.measureLoading("bath: loading", 2);
    const Rect pet = worldBoxOf(*bench.waitFor(ofClass("Role")));
    rubWith(bench, bath, "brush", pet);

    // Four canvases, and two more pictures for each area under the bottle
    bench.down(named("hair_s") && touchable());
    bench.move(pet.center() + Vec2(150, -40));
    bench.measureFrames("bath: oil", [&] { bench.stir(pet.center() + Vec2(50, -40), 2.5f); });
    bench.up();
    rubWith(bench, bath, "hair_s", pet);

    bench.waitFor("xzq");
    rubWith(bench, bath, "xzq", pet);
    bath.pickUp("shower");
    bench.measureFrames("bath: shower", [&] { bench.slide(pet.center(), 2); });
});

}  // namespace

}  // namespace tavro
