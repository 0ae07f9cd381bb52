/*
 * Checks the scene graph: drawing order, transforms, opacity, the flow of time, lifetime and
 * parallax, then the screen mapping and plain geometry. The node tests build small trees, let
 * frames pass through the fixture and read back the resulting state. The view and geometry tests
 * need no fixture and work on values alone.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParallaxNode.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using NodeTest = EngineTest;

/// Appends its name to a text when it is drawn.
class Marker final : public Node {
public:
    // The text is kept by reference, so it must outlive the marker.
    Marker(std::string name, std::string& drawn) : m_drawn(drawn) { setName(std::move(name)); }

    void draw(Renderer&, const Transform&) override { m_drawn += getName(); }

private:
    std::string& m_drawn;
};

TEST_F(NodeTest, DrawsByZThenArrivalWithNegativeZBehindTheParent)
{
    std::string drawn;
    const auto parent = addToScene(makeRef<Marker>("P", drawn));
    for (const auto& [name, z] : {std::pair("a", 1), {"b", 0}, {"c", -1}, {"d", 0}, {"e", 5}})
        parent->addChild(makeRef<Marker>(name, drawn), z);
    // The new z places "e" behind its equals "b" and "d" in arrival order, yet still before "a"
    // with z 1.
    parent->getChildByName("e")->setZOrder(0);
    runFrame();

    EXPECT_EQ(drawn, "cPbdea");
    EXPECT_TRUE(parent->isInFrontOf(*parent->getChildByName("c")));
    EXPECT_TRUE(parent->getChildByName("b")->isInFrontOf(*parent));
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorAndALayerAboutItsMiddle)
{
    const auto node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchor(AnchorCenter);
    node->setPosition({200, 200});
    node->setRotation(90);
    // The point lies 50 to the right of the anchor at (50, 25). A quarter turn clockwise puts it
    // 50 below (200, 200).
    EXPECT_LT(node->toWorldSpace({100, 25}).distanceTo({200, 150}), 1e-3);
    EXPECT_LT(node->toNodeSpace({200, 150}).distanceTo({100, 25}), 1e-3);

    const auto layer = Layer::create();
    const Vec2 middle = View::instance().getWindowSize().center();
    layer->setScale(0.5f);
    EXPECT_EQ(layer->toWorldSpace(middle), middle);
    // Half size about the middle moves the origin halfway towards it.
    EXPECT_EQ(layer->toWorldSpace({}), middle / 2);

    // A scale of zero has no inverse, yet the mapped point must not count as inside the content.
    node->setScale(0);
    EXPECT_FALSE(Rect({}, node->getContentSize()).contains(node->toNodeSpace({200, 200})));
}

TEST_F(NodeTest, OpacityReachesChildrenOnlyWhileItCascades)
{
    const auto parent = Node::create();
    const auto child = Node::create();
    parent->setOpacity(51);
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadingOpacity(true);
    child->setOpacity(100);
    // 100 * 51 / 255 = 20.
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
    // The new parent does not cascade, so the child shows its own value again.
    Node::create()->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

TEST_F(NodeTest, TimeStandsStillOutsideTheSceneAndWhilePaused)
{
    int ticks = 0;
    const auto node = Node::create();
    node->setVisible(false);
    node->runAction(moveBy(2, {120, 0}));
    node->schedule("tick", 0.5f, [&](float) { ++ticks; });
    runFor(1);
    addToScene(node);
    runFor(0.5);
    node->pause();
    runFor(1);
    // With false the action and the schedule survive the removal, and adding the node again also
    // ends its pause.
    node->removeFromParent(false);
    addToScene(node);
    runFor(0.5);
    // Only two half seconds count, at 60 units a second and one tick each. Being invisible does
    // not stop time.
    EXPECT_NEAR(node->getPositionX(), 60, 0.01);
    EXPECT_EQ(ticks, 2);

    // Without the argument the removal drops action and schedule, so nothing moves after the
    // return.
    node->removeFromParent();
    addToScene(node);
    runFor(1);
    EXPECT_NEAR(node->getPositionX(), 60, 0.01);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NodeTest, RemovedNodeLivesToTheEndOfTheFrame)
{
    const WeakPtr node = addToScene(Node::create());
    node->removeFromParent();
    EXPECT_TRUE(node);
    runFrame();
    EXPECT_FALSE(node);
}

TEST_F(NodeTest, ParallaxLayerFollowsTheSummedPositions)
{
    const auto outer = addToScene(Node::create());
    const auto parallax = ParallaxNode::create();
    const auto layer = Node::create();
    outer->addChild(parallax);
    parallax->addLayer(layer, 0, {0.25f, 0}, {5, 7});
    outer->setPosition({100, 30});
    parallax->setPosition({-500, 0});
    runFrame();
    // The summed position is (-400, 30). Times the ratio it gives (-100, 0), and the offset (5, 7)
    // is added.
    EXPECT_EQ(layer->getWorldPosition(), Vec2(-95, 7));
}

TEST(ViewTest, MapsTheDesignOntoAnyScreen)
{
    View view;
    view.setFrameSize({1024, 768});
    view.setDesignResolution({1363, 768}, ResolutionPolicy::NoBorder);
    // The scale is 1, as the height fits exactly, so (1363 - 1024) / 2 = 169.5 is cut off at each
    // side.
    EXPECT_EQ(view.getVisibleRect(), Rect(169.5f, 0, 1024, 768));
    EXPECT_EQ(view.getViewport().x, -169.5f);

    view.fitInto({1000, 384});
    // Half size fits the height: 512 by 384, with (1000 - 512) / 2 = 244 left over at each side.
    EXPECT_EQ(view.getFrameRect(), Rect(244, 0, 512, 384));
    EXPECT_EQ(view.toWorld({244, 384}), Vec2(169.5f, 768));

    view.setFrameSize({2340, 1080});
    view.setDesignResolution({1363, 768}, ResolutionPolicy::FixedHeight);
    // 2340 * 768 / 1080 = 1664.
    EXPECT_EQ(view.getWindowSize(), Size(1664, 768));
}

TEST(GeometryTest, EdgesCountAsInside)
{
    const Rect rect{0, 0, 10, 10};
    EXPECT_TRUE(rect.contains({10, 10}));
    EXPECT_TRUE(rect.intersects({10, 0, 5, 5}));
    // The nearest corner (10, 10) is 3 and 4 away, so exactly 5.
    EXPECT_TRUE(rect.intersectsCircle({13, 14}, 5));
    EXPECT_FALSE(rect.intersectsCircle({14, 14}, 5));
    EXPECT_EQ(intersectSegments({0, 0}, {4, 4}, {0, 4}, {2, 2}), Vec2(2, 2));
    // This segment would meet the diagonal at (2, 2) but stops short at (1, 3).
    EXPECT_FALSE(intersectSegments({0, 0}, {4, 4}, {0, 4}, {1, 3}));
}

}  // namespace
}  // namespace tavro
