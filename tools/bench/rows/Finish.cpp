/*
 * Opens the finish dialog over a game that has no content of its own, so that the frames measured
 * show little besides the dialog.
 */
#include "app/scenes/PBase.h"
#include "bench/Bench.h"
#include "engine/scene/Director.h"

namespace tavro {
namespace {

class BareGame final : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::PopMatch; }
};

const BenchRow Finish("finish dialog", [](Bench& bench) {
    // Gets the application running first, so that there is a scene to replace.
    bench.gotoGame(8);
    const auto game = PBase::build<BareGame>(nullptr);
    const auto scene = Scene::create();
    scene->addChild(game);
    Director::instance().replaceScene(scene);
    bench.wait(1);

    static_cast<PBase&>(*game).gameFinish(GameNumber::PopMatch, 3, 0);
    bench.wait(1);
    // The hearts light up, each with its particles.
    bench.measureFrames("finish dialog", [&] { bench.wait(2.5); });
});

}  // namespace
}  // namespace tavro
