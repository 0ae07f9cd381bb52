/*
 * Builds layouts from second-generation JSON and checks the nodes through their getters, drawn
 * pixels and simulated touches. Each case writes its file, loads it into the scene and compares
 * what came out. The later cases turn to input that is cyclic, missing, malformed or of the wrong
 * type, where the loader has to fall back to a default, leave a node out or return null with a
 * line in the log.
 */
#include "LayoutTest.h"
#include "engine/text/Label.h"
#include "toolkit/layout/KSLayerJson1x.h"
#include "toolkit/layout/KSLayerJson2x.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/scroll/KSScrollLayer.h"

namespace tavro {
namespace {

using SecondGenerationTest = LayoutTest;

// The node name is fixed because depthOf follows it from layer to layer.
std::string nesting(const std::string& file)
{
    return R"({"ctype": "ProjectNodeObjectData", "Name": "nested", "FileData": {"Path": ")" + file + R"("}})";
}

// Cutting goes towards zero, so -0.015 becomes -0.01. Plain cutting is not enough for the loop:
// 0.29 * 100 is slightly below 29 in binary and would come out as 0.28.
TEST(LayoutFormatTest, MeasuresAreCutToTwoDecimalsAndTwoDecimalsSurvive)
{
    EXPECT_EQ(layout::readMeasure(Value(12.349)), 12.34f);
    EXPECT_EQ(layout::readMeasure(Value(-0.015)), -0.01f);
    for (int hundredths = -200000; hundredths <= 200000; ++hundredths)
        ASSERT_EQ(layout::readMeasure(Value(hundredths / 100.0)), static_cast<float>(hundredths / 100.0));
}

// Keys match whatever their case. Entries marked EditorOnly or of an unknown ctype disappear
// together with their children, and without a logged problem.
TEST_F(SecondGenerationTest, ReadsWhatAllNodesHave)
{
    const auto layer = load(R"(
        {"CTYPE": "SpriteObjectData", "name": "a", "Position": {"X": 12.349, "Y": 1.15}, "Scale": {"ScaleY": 2},
         "RotationSkewX": 30, "RotationSkewY": 30.2, "CColor": {"G": 257}, "Alpha": 128, "UserData": "note",
         "FileData": {"Path": "red.png"}, "FlipX": true, "FlipY": 1, "BlendFunc": {"Dst": 1}},
        {"ctype": "SpriteObjectData", "EditorOnly": true, "Children": [{"ctype": "PanelObjectData", "Name": "gone"}]},
        {"ctype": "Other", "Children": [{"ctype": "PanelObjectData", "Name": "gone"}]},
        {"ctype": "SpriteObjectData", "Name": "b", "LayoutOnly": true, "RotationSkewX": 30, "RotationSkewY": 30.25,
         "Children": [{"ctype": "PanelObjectData", "Name": "c", "Rotation": 45, "VisibleForFrame": false}]})");

    const KSSprite& a = *layer->getSubSprite("a");
    EXPECT_EQ(a.getPosition(), Vec2(12.34f, 1.15f));
    EXPECT_EQ(a.getSavedPosition(), a.getPosition());
    EXPECT_EQ(a.getAnchor(), Vec2());
    EXPECT_EQ(Vec2(a.getScaleX(), a.getScaleY()), Vec2(1, 2));
    // Skews of 30 and 30.2 are close enough to count as one plain rotation of 30, whereas 30.25 on
    // b is kept.
    EXPECT_EQ(a.getRotationY(), 30);
    // Channels keep their low eight bits, so 257 becomes 1, and the missing R and B read as 255.
    EXPECT_EQ(Color4::from(a.getColor(), a.getOpacity()), (Color4{255, 1, 255, 128}));
    EXPECT_EQ(a.getUserString(), "note");
    // FlipY holds the number 1 rather than a boolean and therefore reads as false.
    EXPECT_TRUE(a.isFlippedX() && !a.isFlippedY());
    EXPECT_EQ(a.getBlend(), Blend::Additive);

    EXPECT_FALSE(layer->findSubNode("gone"));
    EXPECT_FALSE(layer->findSubNode<KSBase>("b"));
    // Z-orders go up in tens over the nodes that are built. The two entries left out between a and
    // b do not count, so b gets 20.
    EXPECT_EQ(layer->getSubNode("b")->getZOrder(), 20);
    EXPECT_EQ(layer->getSubNode("b")->getRotationY(), 30.25f);
    // The "Rotation" key has no effect; the skew keys are what turns a node.
    EXPECT_EQ(layer->getSubNode("c")->getRotation(), 0);
    EXPECT_FALSE(layer->getSubNode("c")->isVisible());
    EXPECT_EQ(layer->getContentSize(), Size(1363, 768));
    EXPECT_THAT(problems, testing::IsEmpty());
}

// The first panel is centred on (150, 150) and covers 100 to 200 both ways. Its missing blue
// channel reads as 255, which makes it blue. The picture inside runs from x 180 to 240, so 195
// shows it and 205 is clipped away. The second panel has to stretch its 20 by 10 picture to 90 by
// 90 to be red at (385, 85).
TEST_F(SecondGenerationTest, APanelDrawsItsBackgroundAndClipsItsChildren)
{
    const Color4 empty = pixelAt({0, 0});
    load(R"(
        {"ctype": "PanelObjectData", "Position": {"X": 150, "Y": 150}, "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5},
         "Size": {"X": 100, "Y": 100}, "ClipAble": true, "ComboBoxIndex": 1, "SingleColor": {"R": 0, "G": 0},
         "Children": [{"ctype": "ImageViewObjectData", "Position": {"X": 80}, "Size": {"X": 60, "Y": 30},
                       "FileData": {"Path": "red.png"}}]},
        {"ctype": "PanelObjectData", "Position": {"X": 300}, "Size": {"X": 90, "Y": 90}, "Scale9Enable": true,
         "FileData": {"Path": "red.png"}})");

    EXPECT_TRUE(isNear(pixelAt({101, 101}), Blue));
    EXPECT_TRUE(isNear(pixelAt({198, 198}), Blue));
    EXPECT_TRUE(isNear(pixelAt({195, 125}), Red));
    EXPECT_TRUE(isNear(pixelAt({205, 125}), empty));
    EXPECT_TRUE(isNear(pixelAt({385, 85}), Red));
}

TEST_F(SecondGenerationTest, ButtonsAndNodesWithACallbackNameTakeTouches)
{
    const auto layer = load(R"(
        {"ctype": "ButtonObjectData", "Name": "button", "Size": {"X": 80, "Y": 40}, "FlipX": true,
         "NormalFileData": {"Path": "red.png"}, "PressedFileData": {"Path": "blue.png"}},
        {"ctype": "ButtonObjectData", "Name": "off", "Position": {"X": 100}, "DisplayState": false, "ButtonText": "Go",
         "NormalFileData": {"Path": "red.png"}},
        {"ctype": "PanelObjectData", "Name": "cover", "CallBackName": "", "Size": {"X": 30, "Y": 40}})");
    int clicks = 0;
    layer->getSubButton("button")->setOnClick([&](auto&&...) { ++clicks; });
    EXPECT_TRUE(layer->getSubButton("button")->isFlippedX());

    // The cover lies over the left 30 units of the button and takes this touch because it has a
    // CallBackName. The next touch, at x 70, is clear of it.
    tap({10, 10});
    EXPECT_EQ(clicks, 0);
    touchDown({70, 30});
    EXPECT_TRUE(isNear(pixelAt({70, 30}), Blue));
    touchUp();
    EXPECT_TRUE(isNear(pixelAt({70, 30}), Red));
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(layer->getSubButton("off")->isEnabled());
    EXPECT_EQ(layer->getSubButton("off")->getTitleControl()->getText(), "Go");
}

TEST_F(SecondGenerationTest, ATextTakesItsColourAsTextColour)
{
    const auto layer =
        load(R"({"ctype": "TextObjectData", "Name": "text", "LabelText": "Hi", "CColor": {"G": 0, "B": 0},
        "IsCustomSize": true, "Size": {"X": 200, "Y": 50}, "HorizontalAlignmentType": "HT_Other", "FontSize": 30,
        "VerticalAlignmentType": "VT_Center", "OutlineEnabled": true})");

    const Label& label = *layer->getSubLabel("text");
    EXPECT_EQ(label.getText(), "Hi");
    // The node's own colour has to stay white, since CColor goes into the text style instead.
    EXPECT_EQ(label.getColor(), Color3::White);
    EXPECT_EQ(label.getStyle().color, Red);
    EXPECT_EQ(label.getContentSize(), Size(200, 50));
    EXPECT_EQ(label.getStyle().horizontal, HorizontalAlignment::Right);
    EXPECT_EQ(label.getStyle().vertical, VerticalAlignment::Center);
    EXPECT_EQ(label.getStyle().outlineWidth, 0);
}

// The higher entry reaches 120 + 20 = 140 in a list 100 high, so it sticks out by 40. All entries
// go down by that same amount, which keeps their spacing: the second moves from 100 to 60. Without
// a DirectionType the list is horizontal and its entries stay put.
TEST_F(SecondGenerationTest, OnlyAVerticalListLowersEntriesThatStickOut)
{
    // This text closes the list object itself, so callers add no brace after it.
    const std::string rest = R"("Size": {"X": 100, "Y": 100}, "Children": [
        {"ctype": "PanelObjectData", "Position": {"Y": 120}, "Size": {"X": 20, "Y": 20}},
        {"ctype": "PanelObjectData", "Position": {"Y": 100}, "Size": {"X": 20, "Y": 20}}]})";
    const auto layer = load(R"({"ctype": "ListViewObjectData", "Name": "empty", "DirectionType": "Vertical"},
        {"ctype": "ListViewObjectData", "Name": "down", "DirectionType": "Vertical", )" +
                            rest + R"(,
        {"ctype": "ListViewObjectData", "Name": "across", )" +
                            rest);

    KSScrollLayer& down = *layer->getSubScrollLayer("down");
    EXPECT_FALSE(down.isHScrollbox());
    ASSERT_EQ(down.getItemCount(), 2);
    EXPECT_EQ(KSBase::convertToKSBase(down.getChildren()[1])->getSavedPosition(), Vec2(0, 60));
    EXPECT_TRUE(layer->getSubScrollLayer("across")->isHScrollbox());
    EXPECT_EQ(layer->getSubNode("across")->getChildren()[1]->getPosition(), Vec2(0, 100));
    EXPECT_EQ(layer->getSubScrollLayer("empty")->getItemCount(), 0);
}

TEST_F(SecondGenerationTest, KindsThatNeedAFileAreLeftOutWithoutIt)
{
    writeSkeleton();
    const auto layer = load(R"(
        {"ctype": "TRSkeletonObjectData", "Name": "pet", "JsonFile": {"Path": "pet.json"}, "Skin": "hat",
         "Animation": "idle"},
        {"ctype": "TRSkeletonObjectData", "JsonFile": {"Path": "gone.json"}},
        {"ctype": "ParticleObjectData", "FileData": {"Path": "gone.plist"}},
        {"ctype": "GameMapObjectData", "FileData": {"Path": "gone.json"}})");

    // The skeleton, the particles and the map whose files are missing give no child, not even an
    // empty one.
    EXPECT_EQ(layer->getChildCount(), 1);
    EXPECT_EQ(describe(layer->getSubNode("pet")).skin, "hat");
    EXPECT_EQ(describe(layer->getSubNode("pet")).animation, "idle");
}

// A nested layer is made even when its file is refused, and it counts towards the depth. In the
// cycle, a holds b, which holds an empty a, so the depth is 2; a missing file gives 1. The long
// chain is cut off at 17, well before its files run out. Each of the three cases logs one problem.
TEST_F(SecondGenerationTest, NestingStopsAtACycleABadFileAndAnAbsurdDepth)
{
    const auto depthOf = [](const std::string& file) {
        // Keeps the whole chain alive while the loop walks it with a raw pointer.
        const auto outermost = KSLayerJson::create(file);
        int depth = 0;
        for (KSLayerJson* layer = outermost; (layer = layer->findSubNode<KSLayerJson>("nested"));)
            ++depth;
        return depth;
    };
    writeLayout("b.json", nesting("a.json"));
    EXPECT_EQ(depthOf(writeLayout("a.json", nesting("b.json"))), 2);
    EXPECT_EQ(depthOf(writeLayout("c.json", nesting("gone.json"))), 1);
    for (int i = 0; i < 30; ++i)
        writeLayout(formatText("%d.json", i), nesting(formatText("%d.json", i + 1)));
    EXPECT_EQ(depthOf("0.json"), 17);
    EXPECT_EQ(problems.size(), 3u);

    writeLayout("leaf.json", R"({"ctype": "PanelObjectData", "Name": "inner"})");
    // Using one file twice side by side is no cycle, so the second copy is filled as well. Names
    // inside a nested layout stay out of the outer register.
    const auto twice = load(nesting("leaf.json") + "," + nesting("leaf.json"));
    EXPECT_EQ(twice->getChildren()[1]->getChildCount(), 1);
    EXPECT_FALSE(twice->findSubNode("inner"));
}

TEST_F(SecondGenerationTest, ABadFileGivesNullAndOneLogLine)
{
    // Left unclosed on purpose. The reader must refuse 100000 levels without using up the stack by
    // recursion.
    std::string deep = R"({"Content": {"Content": {"ObjectData": )";
    for (int i = 0; i < 100000; ++i)
        deep += R"({"ctype": "PanelObjectData", "Children": [)";

    std::vector<std::string> files{"gone.json"};
    for (const std::string& text :
         std::vector<std::string>{"", R"({"Content": {"Con)", "[]", "7", R"({"Content": "x"})", R"({"widgetTree": []})",
                                  R"({"Content": {"Content": {"ObjectData": 1}}})", deep})
        files.push_back(writeFile(formatText("bad%zu.json", files.size()), text));

    for (const std::string& file : files) {
        // Cleared for each file, so that ElementsAre with one matcher demands exactly one line,
        // naming this file.
        problems.clear();
        EXPECT_FALSE(KSLayerJson::create(file)) << file;
        EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr(file)));
        EXPECT_FALSE(KSLayerJson1x::create(file)) << file;
        EXPECT_FALSE(KSLayerJson2x::create(file)) << file;
    }
}

// List entries that are not objects are skipped, and values of the wrong type or out of range give
// way to defaults. An empty object is still a valid layout, just one without children.
TEST_F(SecondGenerationTest, OddValuesReadAsTheirDefaults)
{
    const auto layer = load(R"(3, {"ctype": "SpriteObjectData", "Name": 5, "Position": "here", "Scale": [2],
        "Children": 7, "FileData": "red.png", "BlendFunc": {"Src": -4, "Dst": 99}})",
                            R"("Animation": {"Duration": 9, "Timelines": [1, {"Property": "Alpha", "Frames": [2]}]})");

    ASSERT_EQ(layer->getChildCount(), 1);
    EXPECT_EQ(layer->getSubSprite("")->getScale(), 1);
    EXPECT_EQ(layer->getSubSprite("")->getBlend(), Blend::Premultiplied);
    EXPECT_EQ(KSLayerJson::create(writeFile("empty.json", "{}"))->getChildCount(), 0);
}

}  // namespace
}  // namespace tavro
