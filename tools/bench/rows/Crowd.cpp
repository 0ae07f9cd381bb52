/*
 * Measures what the engine spends on updating a large scene, without drawing it. One scene holds
 * 20 skeletons and first 2,000, then 20,000 moving sprites, and the limit grows with the sprite
 * count, so work that rises faster than the crowd goes over. The skeleton is generated as text and
 * read by the ordinary reader, so no asset is needed.
 */
#include "bench/Bench.h"
#include "bench/TypicalFrame.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/drawables/Sprite.h"
#include "skeleton/SkeletonNode.h"
#include "skeleton/SkeletonReader.h"
#include "skeleton/SlotTextures.h"

namespace tavro {
namespace {

constexpr int Sprites = 2000;
constexpr int Skeletons = 20;
constexpr int BonesPerSkeleton = 50;
// In reference frames, for the smaller crowd; the larger one may take 0.15 * 10 = 1.5.
constexpr double Limit = 0.15;
/// A crowd this many times as large may cost as many times as much.
constexpr int Growth = 10;

/// A tree of bones, each with a picture, that all move, turn and scale.
RefPtr<SkeletonData> makeRig(Texture* texture)
{
    // The root has no slot, picture or keys; the numbered bones hang below it.
    std::string bones = R"({"name": "0"})";
    std::string slots, skin, keys;
    // Halving the number gives a binary tree: bone 1 hangs on 0, bone 5 on 2 and bone 50 on 25. A
    // parent is listed before its children.
    for (int bone = 1; bone <= BonesPerSkeleton; ++bone) {
        // The other lists start empty, so their first entry must go without a comma; the bones
        // already have the root in front.
        const char* comma = bone > 1 ? "," : "";
        bones += formatText(R"(, {"name": "%d", "parent": "%d", "x": 20})", bone, bone / 2);
        slots += formatText(R"(%s{"name": "%d", "bone": "%d", "attachment": "a"})", comma, bone, bone);
        skin += formatText(R"(%s"%d": {"a": {"region": "all", "width": 20, "height": 20}})", comma, bone);
        keys += formatText(R"(%s"%d": {"move": [{"time": 0, "ease": 3}, {"time": 1, "y": 5}],
                                       "turn": [{"time": 0, "ease": 3}, {"time": 1, "angle": 30}],
                                       "scale": [{"time": 0, "ease": 3}, {"time": 1, "x": 2}]})",
                           comma, bone);
    }

    // The name is the one the atlas below gives its page, and the texture is registered before
    // loadTextures() asks for it.
    _addSlotAttachmentTexture("page", texture);
    const auto atlas = Atlas::parse("\npage\nall\n  size: 96, 96\n  orig: 96, 96\n", "", "the crowd's atlas");
    atlas->loadTextures();
    return SkeletonReader(atlas).parse(formatText(R"({"bones": [%s], "slots": [%s], "skins": {"default": {%s}},
                                                      "animations": {"sway": {"duration": 1, "bones": {%s}}}})",
                                                  bones.c_str(), slots.c_str(), skin.c_str(), keys.c_str()),
                                       "the crowd's skeleton");
}

void addSprites(Node& scene, const RefPtr<Texture>& texture, int count)
{
    for (int index = 0; index < count; ++index) {
        const auto sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(typical::placeSprite(index, 0));
        // The two moves cancel out, so a sprite stays near its place however long the measurement
        // runs, and never comes to rest.
        sprite->runAction(
            forever(sequence(easeSineInOut(moveBy(1, {30, 10})), rotateBy(0.5f, 90), moveBy(1, {-30, -10}))));
        scene.addChild(sprite);
    }
}

const BenchRow Crowd("engine: crowd", [](Bench& bench) {
    Node& scene = bench.useEmptyScene();
    const auto texture = Texture::create(typical::paintSprite());
    // All the skeletons share this one set of data, while each plays the animation on its own.
    const auto rig = makeRig(texture);
    for (int index = 0; index < Skeletons; ++index) {
        const auto skeleton = makeRef<SkeletonNode>(rig);
        skeleton->playOnTrack(0, "sway", true);
        scene.addChild(skeleton);
    }

    const auto runFrame = [&] { bench.runFrame(); };
    addSprites(scene, texture, Sprites);
    bench.measure("engine: 2,000 sprites and 20 skeletons, undrawn", runFrame, {.median = Limit});
    // Adds the missing 18,000 to the sprites already there, which makes 20,000.
    addSprites(scene, texture, Sprites * (Growth - 1));
    bench.measure("engine: 20,000 sprites and 20 skeletons, undrawn", runFrame, {.median = Limit * Growth});
});

}  // namespace
}  // namespace tavro
