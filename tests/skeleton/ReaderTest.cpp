#include "skeleton/SkeletonReader.h"
#include "support/PuppetTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SkeletonFiles = PuppetTest;
using Damage = std::pair<std::string, std::string>;

std::string damaged(std::string text, const Damage& damage)
{
    return text.replace(text.find(damage.first), damage.first.size(), damage.second);
}

TEST_F(SkeletonFiles, AnAtlasMayHaveCarriageReturnsDecimalsAndNoBlankFirstLine)
{
    const auto atlas = Atlas::parse("puppet.png\r\nformat: RGBA8888\r\nall\r\n  xy: 1, 2\r\n  size: 30.500000, 10.0\r\n"
                                    "  orig: 30.5, -10.000000\r\n  offset: 0, -10.000000",
                                    "rig/", "text");
    ASSERT_TRUE(atlas && atlas->loadTextures());

    const AtlasRegion& region = *atlas->findRegion("all");
    EXPECT_EQ(region.rect, Rect(1, 2, 30.5f, 10));
    EXPECT_EQ(region.original, Size(30.5f, -10));
    EXPECT_EQ(region.offset, Vec2(0, -10));
    EXPECT_EQ(atlas->getTexture(region)->getName(), FirstPage);
}

TEST_F(SkeletonFiles, AMalformedAtlasGivesNullAndOneLineThatNamesIt)
{
    const Damage damages[] = {{"xy: 2, 2", "xy: 2"},
                              {"xy: 2, 2", "xy: nan, 2"},
                              {"xy: 2, 2", "xy: 1e30, 2"},
                              {"  size: 16, 16\n", ""},
                              {"orig: 16", "orig: 0"},
                              {"red\n", ""},
                              {"rotate: false", "rotate: true"}};
    for (const Damage& damage : damages) {
        problems.clear();
        EXPECT_FALSE(Atlas::create(writeFile("rig/bad.atlas", damaged(AtlasText, damage)))) << damage.second;
        EXPECT_THAT(problems, ElementsAre(HasSubstr("rig/bad.atlas")));
    }
}

TEST_F(SkeletonFiles, AMalformedSkeletonGivesNullAndOneLineThatNamesIt)
{
    const Damage damages[] = {
        {JsonText, "[1, 2]"},
        {JsonText, JsonText.substr(0, 300)},
        {R"("bones": [)", R"("bones": 7, "others": [)"},
        {R"("slots": [)", R"("slots": null, "others": [)"},
        {R"("parent": "root")", R"("parent": "arm")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"("region": "red")", R"("region": "pink")"},
        {R"(-50, 125, 0, 0])", "-50]"},
        {R"({"arm": {"turn")", R"({"leg": {"turn")"},
        {R"({"time": 2, "x": 200})", R"({"time": -2, "x": 200})"},
        {R"("name": "land")", R"("name": "fly")"},
        {"ff000000", "red"},
        {R"("duration": 0)", R"("duration": "long")"},
    };
    SkeletonReader reader(Atlas::create(AtlasFile));
    for (const Damage& damage : damages) {
        problems.clear();
        EXPECT_FALSE(reader.read(writeFile("bad.json", damaged(JsonText, damage)))) << damage.second;
        EXPECT_THAT(problems, ElementsAre(HasSubstr("bad.json")));
    }
    EXPECT_TRUE(reader.read(Json));
}

TEST_F(SkeletonFiles, AnAtlasThatIsCutShortAnywhereGivesNoSkeleton)
{
    setLogThreshold(LogLevel::Miss);
    const std::size_t lastNeeded = AtlasText.rfind("orig: 16, 16") + std::string_view("orig: 16, ").size();
    for (std::size_t length = 0; length <= lastNeeded; ++length) {
        const auto atlas = Atlas::parse(AtlasText.substr(0, length), "rig/", "cut");
        EXPECT_FALSE(atlas && SkeletonReader(atlas).read(Json)) << length;
    }
}

}  // namespace
}  // namespace tavro
