/*
 * Feeds the atlas and skeleton readers text that is unusual, damaged or cut short. Each damaged
 * text is made from a good one by a single replacement, written to a file and read; the result
 * must be null and the complaint must name that file. Both the log and the notice board gather
 * what is told, so they are emptied between cases where exact contents are compared. Good files
 * are read as well, to show that the damage is what was refused.
 */
#include "engine/files/Notices.h"
#include "skeleton/SkeletonReader.h"
#include "support/PuppetTest.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using SkeletonFiles = PuppetTest;
using Damage = std::pair<std::string, std::string>;

// Replaces the first occurrence only. If the text no longer holds the wanted part, find gives npos
// and replace throws, so an outdated entry cannot pass unnoticed. Naming the whole text as the
// part swaps it entirely.
std::string damaged(std::string text, const Damage& damage)
{
    return text.replace(text.find(damage.first), damage.first.size(), damage.second);
}

std::vector<std::string> toldFiles()
{
    std::vector<std::string> told;
    for (const Notice& notice : NoticeBoard::instance().take())
        told.push_back(notice.detail);
    return told;
}

TEST_F(SkeletonFiles, AnAtlasMayHaveCarriageReturnsDecimalsAndNoBlankFirstLine)
{
    const auto atlas = Atlas::parse("puppet.png\r\nformat: RGBA8888\r\nall\r\n  xy: 1, 2\r\n  size: 30.500000, 10.0\r\n"
                                    "  orig: 30.5, -10.000000\r\n  offset: 0, -10.000000",
                                    "rig/", "text");
    ASSERT_TRUE(atlas && atlas->loadTextures());

    // A carriage return left on the name line would make the region "all\r", and the lookup would
    // find nothing to dereference.
    const AtlasRegion& region = *atlas->findRegion("all");
    EXPECT_EQ(region.rect, Rect(1, 2, 30.5f, 10));
    EXPECT_EQ(region.original, Size(30.5f, -10));
    EXPECT_EQ(region.offset, Vec2(0, -10));
    EXPECT_EQ(atlas->getTexture(region)->getName(), FirstPage);
}

/// Each is refused, and told by its own name.
TEST_F(SkeletonFiles, AMalformedAtlasGivesNullAndOneLineThatNamesIt)
{
    std::string noise(AtlasText.size(), '\0');
    std::ranges::transform(AtlasText, noise.begin(), [](char byte) { return static_cast<char>(byte * 31 + 7); });
    // The entry with the zero byte gives its length, 7, because a string built from the bare
    // literal would end after "gr". In the one before it, \303 opens a two-byte UTF-8 character
    // that the "d" does not complete.
    const Damage damages[] = {{AtlasText, ""},
                              {AtlasText, "\n\n  \n"},
                              {AtlasText, noise},
                              {AtlasText, noise.substr(0, noise.find('\n'))},
                              {AtlasText, "puppet.png"},
                              {"xy: 2, 2", "xy: 2"},
                              {"xy: 2, 2", "xy: nan, 2"},
                              {"xy: 2, 2", "xy: 1e30, 2"},
                              {"xy: 2, 2", "xy: 2\x1F, 2"},
                              {"xy: 2, 2", "xy: 2, 2\xFE"},
                              {"xy: 22, 3", "xy: 25, 3"},
                              {"  size: 16, 16\n", ""},
                              {"orig: 16", "orig: 0"},
                              {"red\n", ""},
                              {"red\n", "red\n  colour: red\n"},
                              {"red\n", "r\303d\n"},
                              {"green\n", std::string("gr\0een\n", 7)},
                              {"rotate: false", "rotate: true"},
                              {"index: -1", "index: -1x"},
                              {"size: 40, 20", "size: 40"},
                              {"size: 40, 20", "sise: 40, 20"},
                              {"filter: Linear,Linear", "filter: Lin#ear,Linear"},
                              {"filter: Linear,Linear", "filter: Linear"},
                              {"blue\n", ""}};
    for (const Damage& damage : damages) {
        const std::string text = damaged(AtlasText, damage);
        SCOPED_TRACE(text);
        // ElementsAre allows exactly one line, so nothing may remain from the previous case.
        problems.clear();
        NoticeBoard::instance().reset();
        EXPECT_FALSE(Atlas::create(writeFile("rig/bad.atlas", text)));
        EXPECT_THAT(problems, ElementsAre(HasSubstr("rig/bad.atlas")));
        EXPECT_THAT(toldFiles(), ElementsAre(HasSubstr("rig/bad.atlas")));
    }
    EXPECT_TRUE(Atlas::create(writeFile("rig/good.atlas", AtlasText)));
    // A page may leave out its size line altogether, although a size that is incomplete or
    // misspelt is refused above.
    EXPECT_TRUE(Atlas::create(writeFile("rig/good.atlas", damaged(AtlasText, {"size: 40, 20\n", ""}))));
}

TEST_F(SkeletonFiles, AMalformedSkeletonGivesNullAndOneLineThatNamesIt)
{
    // Where "bones" or "slots" gets a wrong value, the old array moves to the key "others". The
    // file thus stays well-formed JSON, and the refusal concerns the type of the value, not the
    // syntax.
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
    // One reader serves every case. That it still reads the good file at the end shows that a
    // failed read leaves nothing behind to spoil the next.
    SkeletonReader reader(Atlas::create(AtlasFile));
    for (const Damage& damage : damages) {
        problems.clear();
        EXPECT_FALSE(reader.read(writeFile("bad.json", damaged(JsonText, damage)))) << damage.second;
        EXPECT_THAT(problems, ElementsAre(HasSubstr("bad.json")));
    }
    EXPECT_TRUE(reader.read(Json));
}

/// Also where the atlas still reads, cut between two regions, it is told, since the skeleton cannot know which of the
/// two files is damaged.
TEST_F(SkeletonFiles, AnAtlasThatIsCutShortAnywhereGivesNoSkeletonAndIsTold)
{
    setLogThreshold(LogLevel::Miss);
    // The longest cut ends just before the second number of the last "orig: 16, 16". One character
    // more would leave "16, 1", which is a complete pair again and might be read without
    // complaint.
    const std::size_t lastNeeded = AtlasText.rfind("orig: 16, 16") + std::string_view("orig: 16, ").size();
    int readAll = 0;
    for (std::size_t length = 0; length <= lastNeeded; ++length) {
        SCOPED_TRACE(length);
        NoticeBoard::instance().reset();
        const auto atlas = Atlas::read(writeFile("rig/cut.atlas", AtlasText.substr(0, length)));
        // Counts the cuts that still gave an atlas. Without any of these, the loop would never
        // have tried the skeleton reader on an atlas that lacks regions.
        readAll += atlas ? 1 : 0;
        EXPECT_FALSE(atlas && SkeletonReader(atlas).read(Json));
        // Contains, unlike ElementsAre, lets other notices stand beside the one that names the
        // atlas.
        EXPECT_THAT(toldFiles(), Contains(HasSubstr("rig/cut.atlas")));
    }
    // Those that end after a whole region of the first page.
    EXPECT_GT(readAll, 0);
}

}  // namespace
}  // namespace tavro
