/*
 * Writes a small glTF model to disk, loads it and checks what is drawn, how it is animated and
 * where it can be touched. The description and its numbers are kept apart, as the text refers to
 * the binary file by name and by byte offsets. Changing one therefore means changing the other.
 * The last test damages the description in one place at a time and expects a refusal.
 */
#include "model/KSSprite3D.h"
#include "support/NodesTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

// Two triangles that point up, 100 wide: a red one at the origin, and a blue one 150 to the right and 50 behind it.
// "slide" takes the red one 200 to the right in a second.
constexpr std::string_view Description = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"children": [1, 2]}, {"name": "red", "mesh": 0}, {"name": "blue", "mesh": 1, "translation": [150, 0, -50]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]},
               {"primitives": [{"attributes": {"POSITION": 0}, "material": 1}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}},
                  {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 1, 1]}}],
    "animations": [{"name": "slide", "samplers": [{"input": 1, "output": 2}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 2},
                  {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "type": "VEC3", "count": 2}],
    "bufferViews": [{"buffer": 0, "byteLength": 68}], "buffers": [{"uri": "sails.bin", "byteLength": 68}]})";
// Nine floats for the corners take bytes 0 to 35, two for the times 0 and 1 start at 36, and six
// for the start and end of the slide at 44. That makes 17 floats, the 68 bytes that the
// description states.
constexpr float Numbers[] = {-50, -50, 0, 50, -50, 0, 0, 50, 0, 0, 1, 0, 0, 0, 200, 0, 0};

class ModelTest : public NodesTest {
protected:
    static constexpr Vec2 Middle{681.5f, 384};

    ModelTest()
    {
        // The numbers have to be on disk before the model is created, because loading the
        // description opens them.
        writeFile("sails.bin", {reinterpret_cast<const char*>(Numbers), sizeof Numbers});
        model = addToScene(KSSprite3D::create(writeFile("sails.gltf", Description), nullptr));
        model->setPosition(Middle);
        model->noClickMoveEffect()->setOnClick(note("click"));
    }

    // This relies on heard() giving the notes of this tap alone, so that several taps can follow
    // each other in one test.
    bool takesTap(Vec2 offset)
    {
        tap(Middle + offset);
        return heard() == "click";
    }

    RefPtr<KSSprite3D> model;
};

TEST_F(ModelTest, IsDrawnAndAnimatedWithNearMeshesInFront)
{
    EXPECT_TRUE(isNear(pixelAt(Middle), Red));
    // The blue mesh is 50 further back and so appears nearer the middle: seen from 665 away, 150 *
    // 665 / 715 is about 140.
    EXPECT_TRUE(isNear(pixelAt(Middle + Vec2(140, 0)), Blue));

    // Two rounds of 0.7 seconds take 1.4, so the action still runs at 1.2 and is gone at 1.6. The
    // slide covers 200 in a second, so the red mesh stops at 140, in front of the blue one.
    model->playAnimation(0, 0.7f, 2, true);
    runFor(1.2);
    EXPECT_EQ(model->getActionCount(), 1);
    runFor(0.4);
    EXPECT_EQ(model->getActionCount(), 0);
    EXPECT_FALSE(isNear(pixelAt(Middle), Red));
    EXPECT_TRUE(isNear(pixelAt(Middle + Vec2(140, 0)), Red));

    // An unknown name gives null and starts nothing.
    EXPECT_EQ(model->playAnimation("", "dance", 0, 1, 0, false), nullptr);
    // A count of 0 repeats without end: the slide lasts one second, and its action is still there
    // after five.
    model->playAnimation("", "slide", 0, 1, 0, false);
    runFor(5);
    EXPECT_EQ(model->getActionCount(), 1);
}

TEST_F(ModelTest, IsHitInItsBoxAsTheCameraSeesIt)
{
    EXPECT_TRUE(takesTap({75, 40})) << "between the meshes";
    EXPECT_FALSE(takesTap({0, 70}));
    // Hidden meshes do not count for the box. The red one alone reaches 50 to the right, so 75 is
    // now outside.
    model->setMeshVisible("blue", false);
    EXPECT_FALSE(takesTap({75, 40}));

    // The box given here replaces the one from the meshes, so a tap at a height of 90 hits
    // although nothing is drawn there.
    model->setCustomizeTouchAABB({{0, 0, -1}, {100, 100, 1}});
    EXPECT_TRUE(takesTap({75, 90}));
    EXPECT_FALSE(takesTap({-20, -20}));

    // From behind, left and right change places.
    model->setCamera3d(
        makeRef<Camera>(glm::vec3(Middle.x, Middle.y, -665), glm::vec3(Middle.x, Middle.y, 0), 60.0f, 10.0f, 2000.0f));
    EXPECT_TRUE(takesTap({-75, 90}));
    EXPECT_FALSE(takesTap({75, 90}));
}

TEST_F(ModelTest, OutlinesItsTouchBox)
{
    const auto showsLine = [&] {
        runFrame();
        // The probe lies between the two triangles, on the top edge of the box at 50. It looks at
        // two rows, since the thin line may fall on either.
        return isNear(pixelAt(Middle + Vec2(70, 49)), Green) || isNear(pixelAt(Middle + Vec2(70, 50)), Green);
    };
    model->setDebugDrawEnabled(true);
    EXPECT_TRUE(showsLine());
    model->setDebugDrawEnabled(false);
    EXPECT_FALSE(showsLine());
}

TEST_F(ModelTest, ACloneKeepsTheTexture)
{
    // The fixture's own model stands at the same place and would cover the clone.
    model->removeFromParent();
    const auto textured =
        KSSprite3D::create("sails.gltf", writePicture("dim.png", Image(4, 4, {128, 128, 128, 255})), nullptr);
    textured->setPosition(Middle);
    addToScene(textured->clone(true, false));
    // The gray of the texture, 128, times the red of the material gives 128, 0, 0. Without the
    // texture it would be full red.
    EXPECT_TRUE(isNear(pixelAt(Middle), {128, 0, 0, 255}));
}

TEST_F(ModelTest, ADamagedFileGivesNullAndOneLogLine)
{
    // Each pair is a piece of the description and what replaces it. Sixty corners, for example,
    // would need 720 of the buffer's 68 bytes, and the changed children make node 0 its own child.
    // The left text has to occur in the description, or replace() throws.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("asset")", ""},
        {R"("count": 3)", R"("count": 60)"},
        {R"("byteOffset": 44)", R"("byteOffset": 4000000000)"},
        {R"("children": [1, 2])", R"("children": [1, 0])"},
        {R"("material": 1)", R"("material": 9)"},
        {R"("node": 1)", R"("node": 7)"},
        {"sails.bin", "absent.bin"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string text(Description);
        text.replace(text.find(sound), sound.size(), damaged);
        // Clearing the log for each damage lets the check below demand exactly one line for it.
        problems.clear();
        EXPECT_EQ(KSSprite3D::create(writeFile("damaged.gltf", text), nullptr), nullptr) << sound;
        EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("damaged.gltf"))) << sound;
    }
}

}  // namespace
}  // namespace tavro
