/*
 * Times whole frames of a scene in which two large layers stay still and many small sprites move.
 * Every sprite has a scheduled callback that places it anew, so the measured time covers the
 * callbacks as well as the drawing.
 */
#include "bench/Bench.h"
#include "bench/TypicalFrame.h"
#include "engine/drawables/Sprite.h"

namespace tavro {
namespace {

constexpr double Seconds = 5;

const BenchRow SceneGraph("engine: scene graph", [](Bench& bench) {
    Node& scene = bench.useEmptyScene();
    for (const Image& layer : {typical::paintBackdrop(), typical::paintVeil()}) {
        const auto sprite = Sprite::createWithTexture(Texture::create(layer));
        sprite->setPosition(typical::Screen.center());
        scene.addChild(sprite);
    }

    // One texture serves all the small sprites.
    const auto texture = Texture::create(typical::paintSprite());
    for (int index = 0; index < typical::SpriteCount; ++index) {
        const auto sprite = Sprite::createWithTexture(texture);
        scene.addChild(sprite);
        // The callback keeps its own frame count, hence mutable. It holds a plain pointer, since a
        // counted one would have the sprite own itself through its schedule.
        sprite->schedule("drift", 0, [index, frame = 0, node = sprite.get()](float) mutable {
            node->setPosition(typical::placeSprite(index, ++frame));
        });
    }
    bench.runFrame();

    bench.measureFrames("engine: the reference frame as 302 nodes", [&] { bench.wait(Seconds); }, {.median = 1.1});
});

}  // namespace
}  // namespace tavro
