/*
 * Looks up, removes, replaces and hooks nodes through the names a layout registers when it loads.
 * Two of the three nodes are called "twin", and their tags tell which one an operation reached.
 * The find calls stay silent when they fail, while the get calls by name record a miss.
 */
#include "LayoutTest.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {
namespace {

class RegisterTest : public LayoutTest {
protected:
    RefPtr<KSLayerJson> layer = load(R"(
        {"ctype": "PanelObjectData", "Name": "panel", "Children": [
            {"ctype": "SpriteObjectData", "Name": "twin", "Tag": 1, "Position": {"X": 50, "Y": 60}, "Alpha": 100,
             "FileData": {"Path": "red.png"}}]},
        {"ctype": "TextObjectData", "Name": "twin", "Tag": 2})");
};

TEST_F(RegisterTest, TheFirstNodeOfANameWinsAndOnlyAFailedDemandIsAMiss)
{
    EXPECT_EQ(layer->getSubNodeCount(), 3);
    EXPECT_EQ(layer->getSubSprite("twin")->getTag(), 1);
    EXPECT_EQ(*layer->getSubKeyByNode(layer->getSubNodeByIndex(0)), "panel");
    EXPECT_FALSE(layer->getSubKeyByIndex(3));
    EXPECT_FALSE(layer->findSubNode("Twin"));
    EXPECT_FALSE(layer->findSubNode<KSLayer>("twin"));
    EXPECT_THAT(misses, testing::IsEmpty());

    EXPECT_FALSE(layer->getSubNode("Twin"));
    EXPECT_FALSE(layer->getSubLabel("twin"));
    EXPECT_EQ(misses.size(), 2u);

    // Removing the first "twin" uncovers the second one.
    layer->removeSubNode("twin");
    EXPECT_EQ(layer->getSubNode("panel")->getChildCount(), 0);
    EXPECT_EQ(layer->getSubNode("twin")->getTag(), 2);
}

TEST_F(RegisterTest, DescendantsOfARemovedNodeReadAsNullOnceTheyAreGone)
{
    // Removing the panel drops one entry. The entry of the sprite inside it remains, now without a
    // node, and still hides the text of the same name.
    layer->removeSubNode("panel");
    runFrame();
    EXPECT_EQ(layer->getSubNodeCount(), 2);
    EXPECT_FALSE(layer->findSubNode("twin"));
}

TEST_F(RegisterTest, AReplacementTakesTheOldNodesPlace)
{
    const auto copy = Node::create();
    layer->replaceSubNode("twin", copy, true);
    // Replacing a node with itself has to leave it in place.
    layer->replaceSubNode("twin", copy, true);
    EXPECT_EQ(copy->getPosition(), Vec2(50, 60));
    EXPECT_EQ(copy->getOpacity(), 100);

    const auto plain = Node::create();
    // With false, position and opacity are not carried over, but name, z-order, tag and parent
    // are.
    layer->replaceSubNode("twin", plain, false);
    EXPECT_EQ(layer->getSubNode("twin"), plain);
    EXPECT_THAT(layer->getSubNode("panel")->getChildren(), testing::ElementsAre(plain));
    EXPECT_EQ(plain->getPosition(), Vec2());
    EXPECT_EQ(std::tuple(plain->getName(), plain->getZOrder(), plain->getTag()), std::tuple("twin", 10, 1));
}

TEST_F(RegisterTest, AClickHookAnswersTapsButNeedsAToolkitNode)
{
    int clicks = 0;
    EXPECT_TRUE(layer->setSubNodeOnClick("twin", [&](auto&&...) { ++clicks; }));
    tap({55, 65});
    tap({155, 65});
    EXPECT_EQ(clicks, 1);

    // The name now leads to the text, which cannot take the hook.
    layer->removeSubNode("twin");
    EXPECT_FALSE(layer->setSubNodeOnClick("twin", [](auto&&...) {}));
}

}  // namespace
}  // namespace tavro
