/*
 * Checks the KSUtils helpers one behaviour at a time, by calling them on small node trees and on
 * files written for the test. The base fixture supplies what the tests steer: a wall clock that
 * can be shifted, frames run on demand, a folder for saves and prepared platform replies. Expected
 * values are worked out by hand from the sizes and positions set up here, so a change to a shared
 * helper moves the numbers in several tests.
 */
#include "engine/actions/Actions.h"
#include "engine/drawables/ParticleSystem.h"
#include "engine/files/Files.h"
#include "support/PlatformTest.h"

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class UtilsTest : public PlatformTest {
protected:
    // The size of 100 by 40 is what the expected boxes and centres below are computed from.
    // Callers keep the plain pointer while the node stays in its parent.
    static Node* addNode(Node& parent, const std::string& name)
    {
        const auto node = Node::create();
        node->setName(name);
        node->setContentSize({100, 40});
        parent.addChild(node);
        return node;
    }

    /// Three points on the x axis, 100 apart, with their controls at the thirds in between.
    std::string writeCurves(const std::string& curves) const
    {
        // Each point is written as its position, the control before it and the control after it.
        // The curves go in as raw XML, so a test can also pass entries of a wrong type.
        return writeFile("curves.plist", "<plist><dict><key>points</key><array>"
                                         "<string>{0,0}|{-33.3,0}|{33.3,0}</string>"
                                         "<string>{100,0}|{66.7,0}|{133.3,0}</string>"
                                         "<string>{200,0}|{166.7,0}|{233.3,0}</string>"
                                         "</array><key>curves</key><array>" +
                                             curves + "</array></dict></plist>");
    }
};

TEST_F(UtilsTest, ARefusedClickDoesNotMoveTheWindowAndAClockSetBackLocksNothing)
{
    std::vector<bool> accepted;
    // The clicks fall at 0, 300, 500, 501, -59499 and -59399 ms. The one at 500 is refused because
    // the interval has to be exceeded. The one at 501 passes only if the window still counts from
    // 0 and not from the refused click at 500.
    for (const int shift : {0, 300, 200, 1, -60'000, 100}) {
        clock.shiftWallTime(shift);
        accepted.push_back(KSUtils::canClick("button", 500));
    }
    EXPECT_THAT(accepted, ElementsAre(true, false, false, true, true, false));
    // The window belongs to the name, so a refusal for one button leaves another free.
    EXPECT_TRUE(KSUtils::canClick("other", 500));
}

TEST_F(UtilsTest, DelayedCallsDoNotReplaceEachOther)
{
    std::string order;
    KSUtils::delayExecute(0.5f, [&](float) { order += 'c'; });
    KSUtils::delayExecute(0, [&](float) { order += 'a'; });
    KSUtils::delayExecute(0, [&](float) { order += 'b'; });
    // Even a delay of 0 waits for the next frame, and calls due in the same frame run in the order
    // they were added.
    EXPECT_EQ(order, "");
    runFrame();
    EXPECT_EQ(order, "ab");
    runFor(2);
    EXPECT_EQ(order, "abc");
}

TEST_F(UtilsTest, DirectionsCoverTheWholeTurn)
{
    // The angle is that of the first point seen from the second, from 0 up to 360. Two equal
    // points have no direction, and the expected answer for them is 180.
    for (const auto& [point, degrees] : {std::pair<Vec2, float>{{1, 0}, 0},
                                         {{0, 1}, 90},
                                         {{-1, 1}, 135},
                                         {{-1, 0}, 180},
                                         {{0, -1}, 270},
                                         {{1, -1}, 315},
                                         {{0, 0}, 180}})
        EXPECT_NEAR(KSUtils::twoPointDegreeNormal(point, {}), degrees, 0.001f) << point;
    // The difference is the shorter way round: from 350 to 10 it crosses 0 and is 20, not 340.
    EXPECT_EQ(KSUtils::subDegree(10, 350), 20);
    EXPECT_EQ(KSUtils::subDegree(350, 10), 20);
}

TEST_F(UtilsTest, SearchesPreferDirectChildren)
{
    // The deep node comes first in the tree, so a plain depth-first search would return it for
    // "star". Only the longer prefix, which no direct child has, reaches it.
    const Node* deep = addNode(*addNode(scene(), "box"), "star_deep");
    const Node* near = addNode(scene(), "star_near");
    EXPECT_EQ(KSUtils::findChildByNameStartWith(&scene(), "star"), near);
    EXPECT_EQ(KSUtils::findChildByNameStartWith(&scene(), "star_d"), deep);
    EXPECT_EQ(KSUtils::findChildByTag(&scene(), 5), nullptr);
}

TEST_F(UtilsTest, ANewAnchorLeavesTheNodeInPlace)
{
    Node* parent = addNode(scene(), "parent");
    parent->setScale(2);
    Node* node = addNode(*parent, "node");
    node->setPosition({10, 20});
    node->setScale(-1, 3);
    KSUtils::setNodeAnchorPoint(node, AnchorCenter);
    // In the parent the node spans x from 10 down to -90 and y from 20 to 140. The parent's scale
    // of 2 makes that -180 to 20 and 40 to 280, the same box as before the anchor moved.
    EXPECT_EQ(KSUtils::calculateAABBInWorld(node), Rect(-180, 40, 200, 240));
    EXPECT_EQ(KSUtils::combineAABBInWorld({node, parent}), Rect(-180, 0, 380, 280));
    EXPECT_EQ(KSUtils::getNodeToWorldScale(node), Vec2(-2, 6));

    // Unequal angles skew the node, so the position has to be corrected through the full transform
    // and not by a plain rotation.
    node->setRotation(30, 50);
    const Vec2 corner = node->toWorldSpace({});
    KSUtils::setNodeAnchorPoint2(node, {1, 0});
    EXPECT_LT(node->toWorldSpace({}).distanceTo(corner), 0.001f);
}

TEST_F(UtilsTest, ParticlesAreCentredAndAMissingFileAddsNothing)
{
    Node* parent = addNode(scene(), "parent");
    EXPECT_EQ(KSUtils::playParticle("absent.plist", parent), nullptr);
    EXPECT_EQ(parent->getChildCount(), 0);

    writeFile("spark.plist", "<plist><dict><key>texture</key><string>base/none.png</string></dict></plist>");
    const Node* particles = KSUtils::playParticle("spark.plist", parent);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(parent->getChildByName("spark.plist"), particles);
    // The middle of the parent, which is 100 by 40.
    EXPECT_EQ(particles->getPosition(), Vec2(50, 20));
}

TEST_F(UtilsTest, FilesAreCopiedIntoFoldersMadeOnDemand)
{
    const std::string folder = KSUtils::getWritableFolderPath("Game/House");
    EXPECT_EQ(folder, saves.path() + "Game/House/");
    EXPECT_FALSE(KSUtils::copyFile("absent.txt", folder + "a.txt"));
    EXPECT_FALSE(KSUtils::fileExists(folder + "a.txt"));

    EXPECT_TRUE(KSUtils::copyFile(writeFile("a.txt", "text"), folder + "a.txt"));
    EXPECT_EQ(Files::instance().readText(folder + "a.txt"), "text");
}

TEST_F(UtilsTest, AListingIsOrderedTogetherWithWhatWasThere)
{
    // The name without the extension is dropped, the other two get the folder in front, and the
    // earlier entry takes part in the ordering.
    replies[28] = "b.png|a.png|unfinished";
    std::vector<std::string> paths{"z"};
    KSUtils::getFolderFiles("pets", paths, ".png", KSFileOrder::Reversed);
    EXPECT_THAT(paths, ElementsAre("pets/a.png", "pets/b.png", "z"));
}

TEST_F(UtilsTest, CurvesBecomePointsAndThoseOutsideTheFileAreLeftOut)
{
    // The file has points 0 to 2, so 3 is outside it, and the last entry is not a string. Three
    // entries give two lists, the second of them empty.
    const std::string file = writeCurves("<string>0,1</string><string>0,3</string><integer>2</integer>");
    const auto lines = KSUtils::readBezierPonitsFromPlist(file, 7, 10);
    // The length is taken as 90, which gives 12 points, and the curve's end follows.
    ASSERT_THAT(lines, ElementsAre(SizeIs(13), SizeIs(0)));
    // With controls at the thirds x grows evenly along the curve, so step 6 of 12 is halfway.
    EXPECT_NEAR(lines[0][6].x, 50, 0.1f);
    EXPECT_EQ(lines[0].back(), Vec2(100, 0));
    EXPECT_THAT(KSUtils::preReadBezierPlist(writeFile("empty.plist", "<plist><dict/></plist>")), SizeIs(0));
}

TEST_F(UtilsTest, CurvesBecomeMovesThatMayReturnToTheStart)
{
    const std::string file = writeCurves("<string>0,1,2</string><string>1,0,2</string>");
    // Both runs pass point 1, at x = 100, after about a second. The open one ends at point 2, the
    // closed one back at 0.
    for (const auto& [closed, end] : {std::pair{false, 200}, {true, 0}}) {
        const auto lists = KSUtils::readBezierActionPlist(file, 1, closed);
        ASSERT_THAT(lists, SizeIs(1));
        Node* node = addNode(scene(), "runner");
        node->runAction(sequence(lists[0]));
        runFor(1);
        EXPECT_NEAR(node->getPositionX(), 100, 2);
        // The extra 0.1 s lets the last move finish, so the end can be checked more strictly than
        // the middle.
        runFor(1.1);
        EXPECT_NEAR(node->getPositionX(), end, 0.01f);
    }
}

}  // namespace
}  // namespace tavro
