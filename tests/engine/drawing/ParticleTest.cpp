/*
 * Tests particle systems by letting time run in steps and then counting or drawing what lives. The
 * emitters come from a property list written for each test, with a steady rate and a life of one
 * second, so that counts and places can be worked out by hand.
 */
#include "DrawingTest.h"
#include "engine/drawables/ParticleSystem.h"

namespace tavro {
namespace {

class ParticleTest : public DrawingTest {
protected:
    /// Twenty red squares of side 10 a second, at most eight, that live for a second and stand still.
    RefPtr<ParticleSystem> makeEmitter(double duration) const
    {
        // The picture's side of 4 does not show in the results, as the list sets the drawn size to
        // 10.
        writePicture("fx/dot.png", Image(4, 4, Color4::White));
        return ParticleSystem::create(writeList(
            "fx/dots.plist", "<key>texture</key><string>dot.png</string><key>startColor</key><string>ff0000ff</string>"
                             "<key>endColor</key><string>ff0000ff</string>" +
                                 entry("duration", duration) + entry("maxParticles", 8) + entry("emissionRate", 20) +
                                 entry("life", 1) + entry("startSize", 10) + entry("endSize", 10)));
    }
};

TEST_F(ParticleTest, RemovesItselfOnlyAfterItsLastParticle)
{
    // At 20 a second one is born every 0.05 s, so 0.26 s gives five. The last, born near 0.25,
    // dies near 1.25: between the checks at 1.2 and 1.3.
    const auto emitter = addToScene(makeEmitter(0.26));
    bool gone = false;
    emitter->setAutoRemove(true);
    emitter->setOnExit([&] { gone = true; });
    runFor(0.5);
    EXPECT_EQ(emitter->getParticleCount(), 5);
    runFor(0.7);
    EXPECT_FALSE(gone);
    runFor(0.1);
    EXPECT_TRUE(gone);
}

TEST_F(ParticleTest, AnEndlessEmitterKeepsToItsLimitUntilStopped)
{
    const auto emitter = addToScene(makeEmitter(ParticleSettings::Endless));
    runFor(3.9);
    EXPECT_EQ(emitter->getParticleCount(), 8);
    emitter->stop();
    runFor(1.1);
    EXPECT_EQ(emitter->getParticleCount(), 0);
    emitter->restart();
    runFor(0.12);
    EXPECT_EQ(emitter->getParticleCount(), 2);
}

TEST_F(ParticleTest, ThePositionTypeSaysWhichMovesParticlesFollow)
{
    using enum ParticleSystem::PositionType;
    // Born at 50, the particles stay there, move with the parent to 100 + 50, or move with the
    // emitter as well to 100 + 70.
    for (const auto& [type, x] : {std::pair(Free, 50), {Relative, 150}, {Grouped, 170}}) {
        const auto parent = addToScene(Node::create());
        const auto emitter = makeEmitter(0.1);
        emitter->setPositionType(type);
        emitter->setPosition({50, 50});
        parent->addChild(emitter);
        // Emission has ended by now, so no particle is born at the new place.
        runFor(0.2);
        parent->setPositionX(100);
        emitter->setPositionX(70);

        const Image image = render(*parent);
        EXPECT_EQ(image.getUsedBounds(), Rect::around({x, 50}, {10, 10}));
        EXPECT_EQ(image.at(x, 50), Red);
    }
}

TEST_F(ParticleTest, ParticlesFlyAndFall)
{
    // Just one particle is born, near 0.05 s. Half a second later it is at 20 + 200 * 0.5 = 120
    // across and 200 - 400 * 0.5² / 2 = 150 up.
    const auto emitter = addToScene(makeEmitter(0.06));
    emitter->setPosition({20, 200});
    emitter->getSettings().speed.value = 200;
    emitter->getSettings().gravity = {0, -400};
    runFor(0.55);
    EXPECT_LT(render(*emitter).getUsedBounds().center().distanceTo({120, 150}), 6);
}

TEST_F(ParticleTest, ABadFileGivesNullAndOneLine)
{
    for (const std::string& file : {std::string("missing.plist"), writeFile("cut.plist", "<plist><dict><key>"),
                                    writeList("bare.plist", entry("life", 1))}) {
        EXPECT_FALSE(ParticleSystem::create(file));
        EXPECT_TRUE(complainedOnceOf(file));
    }
}

}  // namespace
}  // namespace tavro
