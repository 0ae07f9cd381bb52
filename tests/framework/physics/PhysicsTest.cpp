/*
 * Checks the path from a plist of shapes through the loader to Box2D bodies and on to the debug
 * drawing. The fixture loads a crate and a ball at 32 pixels per metre before each test, and the
 * tests add those shapes to bodies by name. A world in metres is then stepped or drawn, so
 * expected values are file pixels divided by 32, or metres multiplied by it.
 */
#include "framework/physics/GLESDebugDraw.h"
#include "framework/physics/PhysicsLoader.h"
#include "support/EngineTest.h"

#include <box2d/box2d.h>

namespace tavro {
namespace {

// A square of 64 by 64 pixels around the origin, counterclockwise.
constexpr const char* Square = "<string>{-32,-32}</string><string>{32,-32}</string><string>{32,32}</string>"
                               "<string>{-32,32}</string>";

// Ratio and crate points are parameters so that a test can spoil either one. Both shapes have
// category 1 and a mask that accepts all 16 bits.
std::string bodyFile(const std::string& ratio, const std::string& cratePoints)
{
    const std::string material = "<key>density</key><real>1</real><key>filter_categoryBits</key><integer>1</integer>"
                                 "<key>filter_maskBits</key><integer>65535</integer>";
    return R"(<plist><dict><key>metadata</key><dict><key>ptm_ratio</key><real>)" + ratio + R"(</real></dict>
        <key>bodies</key><dict>
          <key>crate</key><dict><key>anchorpoint</key><string>{0.5,0.25}</string><key>fixtures</key><array><dict>)" +
           material + R"(<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array><array>)" +
           cratePoints + R"(</array></array></dict></array></dict>
          <key>ball</key><dict><key>fixtures</key><array><dict>)" +
           material + R"(<key>fixture_type</key><string>CIRCLE</string><key>circle</key>
            <dict><key>radius</key><real>16</real><key>position</key><string>{0,0}</string></dict>
          </dict></array></dict>
        </dict></dict></plist>)";
}

// Draws the world as part of the scene, so the node's position shifts it. The world is held by
// reference and must outlive the drawing.
class WorldView final : public Node {
public:
    explicit WorldView(b2World& world) : m_world(world)
    {
        m_view.SetFlags(b2Draw::e_shapeBit);
        world.SetDebugDraw(&m_view);
    }

    void draw(Renderer& renderer, const Transform& world) override { m_view.draw(m_world, renderer, world); }

private:
    b2World& m_world;
    GLESDebugDraw m_view{32};
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(loader.addShapesWithFile(writeFile("bodies.plist", bodyFile("32", Square)))); }

    b2Body& addBody(b2BodyType type, float height)
    {
        b2BodyDef definition;
        definition.type = type;
        definition.position.Set(0, height);
        return *world.CreateBody(&definition);
    }

    PhysicsLoader loader;
    b2World world{{0, -10}};
};

TEST_F(PhysicsTest, BallLandsOnTheCrateUnlessItsFilterLetsItThrough)
{
    b2Body& crate = addBody(b2_staticBody, 0);
    b2Body& ball = addBody(b2_dynamicBody, 5);
    b2Body& ghost = addBody(b2_dynamicBody, 7);
    b2Body& laterGhost = addBody(b2_dynamicBody, 9);
    loader.addFixturesToBodyWithFilter(crate, "crate");
    loader.addFixturesToBodyWithFilter(ball, "ball");
    // The mask of 2 shares no bit with the crate's category 1, so this body falls through. The new
    // filter stays with the shape in the loader: "laterGhost" gets it too, while the ball made
    // before keeps its own.
    loader.addFixturesToBody(ghost, "ball", 1, 2, -1);
    loader.addFixturesToBodyWithFilter(laterGhost, "ball");
    // Three seconds, time for a free fall of about 45 metres and for the ball to come to rest and
    // sleep.
    for (int step = 0; step < 180; ++step)
        world.Step(1.0f / 60, 8, 3);

    // The crate reaches up to 32 / 32 = 1 and the ball's radius is 16 / 32 = 0.5.
    EXPECT_NEAR(ball.GetPosition().y, 1.5, 0.02);
    EXPECT_LT(ghost.GetPosition().y, -10);
    EXPECT_LT(laterGhost.GetPosition().y, -10);
    EXPECT_EQ(loader.getAnchorPointForShape("crate"), Vec2(0.5f, 0.25f));

    addToScene(makeRef<WorldView>(world))->setPosition({400, 300});
    // Half the library's green for static bodies, and half its grey for sleeping ones.
    EXPECT_TRUE(isNear(pixelAt({420, 280}), {64, 115, 64, 255}));
    // The ball's centre is at 300 + 1.5 * 32 = 348.
    EXPECT_TRUE(isNear(pixelAt({395, 353}), {77, 77, 77, 255}));
    // The crate's right edge is at 400 + 32 = 432.
    EXPECT_EQ(pixelAt({440, 300}), Color4::Black);
}

TEST_F(PhysicsTest, MalformedFileIsLoggedAndChangesNothing)
{
    const std::string line = "<string>{0,0}</string><string>{9,9}</string><string>{18,18}</string>";
    const std::string square = Square;
    const std::string twoSquares = square + square;
    // A zero ratio, points on one line, 12 points where Box2D takes 8, a coordinate whose square
    // overflows a float, and a file cut short. The ratio of 8 in the later ones would show if a
    // failed load left it behind.
    for (const std::string& text :
         {bodyFile("0", square), bodyFile("8", line), bodyFile("8", twoSquares + square),
          bodyFile("8", square + "<string>{1e30,1}</string>"), bodyFile("8", square).substr(0, 400)}) {
        problems.clear();
        EXPECT_FALSE(loader.addShapesWithFile(writeFile("bad.plist", text)));
        EXPECT_EQ(problems.size(), 1);
        EXPECT_EQ(loader.getPtmRatio(), 32);
    }

    b2Body& body = addBody(b2_staticBody, 0);
    loader.addFixturesToBodyWithFilter(body, "unknown");
    EXPECT_EQ(body.GetFixtureList(), nullptr);
    loader.addFixturesToBodyWithFilter(body, "ball");
    // With a ratio of 8 the radius would be 2.
    EXPECT_EQ(body.GetFixtureList()->GetShape()->m_radius, 0.5f);
}

}  // namespace
}  // namespace tavro
