/*
 * Checks the first generation of layout files, in which a tree of widgets and its animations share
 * one JSON text. Each test writes such a text into the resources, loads it through
 * KSLayerJson::create, and looks at the nodes that come out. Two conversions run through the
 * expected numbers: positions count from the panel's middle, so (0, 0) in the file is (100, 50) in
 * the layer, and ten animation frames make a second.
 */
#include "LayoutTest.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "toolkit/layout/KSLayerJson1x.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/scroll/KSScrollLayer.h"

namespace tavro {
namespace {

class FirstGenerationTest : public LayoutTest {
protected:
    /// The root is a panel of 200 by 100 with its anchor in the middle.
    RefPtr<KSLayerJson1x> loadWidgets(const std::string& children, const std::string& more = R"("other": 0)") const
    {
        // `children` goes inside the root widget and `more` beside it. The text puts a comma
        // before `more`, so it needs at least one member, which is why the default is a dummy. A
        // second call in a test overwrites the file, but the earlier layer stays in the scene.
        const std::string root = R"({"WIDGETTREE": {"classname": "Panel", "options": {"width": 200, "height": 100},)";
        const auto file = writeFile("ui/layout.json", root + R"("children": [)" + children + "]}, " + more + "}");
        return addToScene(refCast<KSLayerJson1x>(KSLayerJson::create(file)));
    }

    /// The animation "walk" takes "dot" from x 0 over 100 after a second to 300 after three.
    RefPtr<KSLayerJson1x> loadWalk(int tween, const char* loop = "false") const
    {
        // No widget is called "gone", and its frame 90 must not stretch the animation to nine
        // seconds. The tween type stands on frame 10, and shapes the way to that frame.
        return loadWidgets(R"({"classname": "ImageView", "options": {"name": "dot"}})",
                           formatText(R"("animation": {"actionlist": [{"name": "walk", "loop": %s, "actionnodelist": [
            {"name": "gone", "actionframelist": [{"frameid": 90}]},
            {"name": "dot", "ActionTag": 7, "actionframelist": [{"frameid": 0},
                {"frameid": 10, "positionx": 100, "tweenType": %d}, {"frameid": 30, "positionx": 300, "opacity": 9}]}]}]})",
                                      loop, tween));
    }
};

TEST_F(FirstGenerationTest, BuildsEveryKindOfWidget)
{
    writeSkeleton();
    const auto layer = loadWidgets(R"(
        {"classname": "ImageView", "options": {"name": "image", "x": 10, "ZOrder": 3, "colorG": 5,
                                               "fileNameData": {"path": "red.png"}}},
        {"classname": "Button", "options": {"name": "button", "ignoreSize": false, "width": 80, "height": 40,
            "normalData": {"path": "red.png"}, "text": "Go", "fontName": "fonts/Quicksand-Bold.ttf"}},
        {"classname": "Label", "options": {"name": "label", "text": "Hi", "areaWidth": 90.7, "areaHeight": 30}},
        {"classname": "ListView", "options": {"name": "list", "direction": 1, "width": 50, "height": 50}},
        {"classname": "TRSkeletonView", "options": {"name": "pet", "customProperty":
            "{\"JsonFile\": \"pet.json\", \"AtlasFile\": \"pet.atlas\", \"Animation\": \"idle\"}"}},
        {"classname": "TRSkeletonView", "options": {"customProperty": "{\"JsonFile\": \"pet.json\"}"}},
        {"classname": "Slider", "children": [{"classname": "Panel"}]})");

    // Seven widgets are listed and five are built: the skeleton without an atlas and the Slider,
    // along with its child, are passed over without a logged problem.
    EXPECT_EQ(layer->getSubNodeCount(), 5);
    const KSSprite& image = *layer->getSubSprite("image");
    // 100 + 10 across, and 50 + 0 up.
    EXPECT_EQ(image.getSavedPosition(), Vec2(110, 50));
    EXPECT_EQ(image.getZOrder(), 3);
    // The file sets green alone, and the other channels stay at 255.
    EXPECT_EQ(image.getColor(), (Color3{255, 5, 255}));
    EXPECT_EQ(layer->getSubButton("button")->getContentSize(), Size(80, 40));
    EXPECT_EQ(layer->getSubButton("button")->getTitleControl()->getPosition(), Vec2(40, 20));
    // The fraction is cut off, not rounded: 90.7 becomes 90.
    EXPECT_EQ(layer->getSubLabel("label")->getContentSize(), Size(90, 30));
    EXPECT_FALSE(layer->getSubScrollLayer("list")->isHScrollbox());
    EXPECT_EQ(describe(layer->getSubNode("pet")).animation, "idle");
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(FirstGenerationTest, PicturesAreSpriteFramesOnlyWhenEverySheetHasItsPicture)
{
    // The frame bears the same name as the picture file but has another size, so the size of a
    // node tells which of the two it shows.
    writePicture("ui/sheet.png", Image(32, 32, Blue));
    writeFile("ui/sheet.plist", R"(<plist><dict><key>frames</key><dict><key>red.png</key><dict>
        <key>width</key><integer>8</integer><key>height</key><integer>6</integer></dict></dict></dict></plist>)");
    const std::string widgets = R"(
        {"classname": "ImageView", "options": {"name": "image", "fileNameData": {"path": "red.png"}}},
        {"classname": "Button", "options": {"name": "button", "x": 50, "normalData": {"path": "red.png"}}})";

    // Two sheets but one picture: the frames are not used, and the node has the 20 by 10 of the
    // file.
    const auto uneven = loadWidgets(widgets, R"("textures": ["sheet.plist", "b.plist"], "texturesPng": ["sheet.png"])");
    EXPECT_EQ(uneven->getSubNode("image")->getContentSize(), Size(20, 10));

    const auto even = loadWidgets(widgets, R"("textures": ["sheet.plist"], "texturesPng": ["sheet.png"])");
    EXPECT_EQ(even->getSubNode("image")->getContentSize(), Size(8, 6));
    EXPECT_EQ(even->getSubNode("button")->getContentSize(), Size(8, 6));
    // The button's x of 50 puts it at 150. The first layer's button lies at the same spot, so blue
    // also shows that the new one covers it.
    EXPECT_TRUE(isNear(pixelAt({150, 50}), Blue));
}

TEST_F(FirstGenerationTest, AnAnimationPlaysItsKeyframesAndRestarts)
{
    const auto layer = loadWalk(0);
    Node& dot = *layer->getSubNode("dot");
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("walk"), 3);

    // Far too long to run out during the test, so once a single action is left, this one has been
    // stopped.
    dot.runAction(delay(99), 1);
    layer->playAnimation("walk", false, true);
    runFor(2);
    // Two seconds are halfway from 100 at one second to 300 at three, which is 200, and the
    // panel's middle adds 100.
    EXPECT_NEAR(dot.getPositionX(), 300, 0.1);
    layer->playAnimation("walk", false);
    EXPECT_EQ(dot.getActionCount(), 2);
    layer->playAnimation("walk", true, true);
    EXPECT_EQ(dot.getActionCount(), 1);

    // Six frames more than the three seconds, so that rounding cannot leave the end unreached and
    // the exact comparisons hold.
    runFor(3.1);
    EXPECT_EQ(dot.getPosition(), Vec2(400, 50));
    EXPECT_EQ(dot.getOpacity(), 9);
    EXPECT_FALSE(layer->isAnimationPlaying("walk"));
}

TEST_F(FirstGenerationTest, TheFirstKeyframeIsReachedAtOnceWhateverItsFrame)
{
    const auto layer = loadWidgets(R"({"classname": "ImageView", "options": {"name": "dot"}})",
                                   R"("animation": {"actionlist": [{"name": "late", "actionnodelist": [
        {"name": "dot", "actionframelist": [{"frameid": 10, "positionx": 50}, {"frameid": 20, "positionx": 150}]}]}]})");
    // Counted from frame 0 to the last keyframe, although playing skips the wait before the first.
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("late"), 2);

    layer->playAnimation("late");
    runFrame();
    // 50 + 100, with room for the first frame's step towards the next keyframe, about 1.7 at 100 a
    // second.
    EXPECT_NEAR(layer->getSubNode("dot")->getPositionX(), 150, 2);
    runFor(1.1);
    // The way from frame 10 to frame 20 takes one second, so 1.1 are enough to arrive, well before
    // the two seconds of the duration.
    EXPECT_EQ(layer->getSubNode("dot")->getPositionX(), 250);
}

TEST_F(FirstGenerationTest, ALoopRunsUntilItIsStoppedAndOutlivesItsNodes)
{
    const auto layer = loadWalk(0, "true");
    layer->playAllAnimation();
    // Past the end at three seconds, so an animation that still plays has begun again.
    runFor(3.5);
    EXPECT_TRUE(layer->isAnimationPlaying("walk"));
    layer->stopAllAnimation();
    EXPECT_FALSE(layer->isAnimationPlaying("walk"));

    layer->removeSubNode("dot");
    runFrame();
    // With "dot" gone too, neither node of the animation exists, so there is nothing to play.
    layer->playAnimation("walk");
    EXPECT_FALSE(layer->isAnimationPlaying("walk"));
    EXPECT_EQ(layer->getAnimationDuration("run"), 0);
    // Absent nodes and the unknown "run" add up to a single miss.
    EXPECT_EQ(misses.size(), 1u);
}

TEST_F(FirstGenerationTest, TheTweenTableIsUnevenAtItsEnd)
{
    // -1 and 28 play as linear.
    const std::pair<int, Ease> tweens[] = {{-1, Ease::Linear},  {4, Ease::QuadIn},    {22, Ease::ElasticIn},
                                           {23, Ease::BackOut}, {25, Ease::BounceIn}, {27, Ease::BounceInOut},
                                           {28, Ease::Linear}};
    for (const auto& [tween, curve] : tweens) {
        const auto layer = loadWalk(tween);
        layer->playAnimation("walk");
        runFor(0.4);
        // 0.4 seconds lie within the first second, where x goes from 0 to 100: a linear tween
        // stands at 140. Each round looks up the dot in its own layer, as the earlier ones stay in
        // the scene.
        EXPECT_NEAR(layer->getSubNode("dot")->getPositionX(), 100 + 100 * applyEase(curve, 0.4f), 0.1) << tween;
    }
}

}  // namespace
}  // namespace tavro
