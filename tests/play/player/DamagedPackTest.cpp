#include "engine/files/Files.h"
#include "engine/files/Notices.h"
#include "play/support/PlayTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::HasSubstr;

/// A file of the pack, damaged in one way, and a screen that it keeps from being built, or the map, where it keeps
/// the pet from being drawn.
struct Damage {
    const char* file;
    std::string (*change)(std::string);
    int game;
    /// What the box must name.
    const char* named;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.file << " in game " << damage.game;
}

constexpr int MainMap = 8;

std::string replaceFirst(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

constexpr const char* PetPage = "game/skeleton/animal/animal01.png";
constexpr const char* PetAtlas = "game/skeleton/animal/animal01.atlas";
constexpr const char* PetRig = "game/skeleton/animal/animal01.json";
constexpr const char* Shells = "particles/beike.plist";
constexpr std::size_t CutShort = 300;

const Damage Damages[] = {
    {PetPage, [](std::string text) { return text.substr(0, CutShort); }, MainMap, PetPage},
    {PetPage, [](std::string text) { return text.substr(0, CutShort); }, 2, PetPage},
    {PetAtlas, [](std::string text) { return replaceFirst(text, "animal01.png", "animal09.png"); }, 2, "animal09.png"},
    {PetRig, [](std::string text) { return replaceFirst(text, "\"bone\":\"shadow\"", "\"bone\":\"nobody\""); }, 4,
     PetRig},
    {Shells, [](std::string text) { return text.substr(0, CutShort); }, 4, Shells},
};

/// Whatever the pack lacks, a screen that cannot be built or a pet that cannot be drawn is told once a run, in a box
/// that names the file, and the game plays on from the map.
class DamagedPack : public PlayTest, public testing::WithParamInterface<Damage> {
protected:
    /// The game finds the damaged copy in place of the pack's own.
    void damage(const Damage& damage)
    {
        const auto original = Files::instance().readData(damage.file);
        ASSERT_TRUE(original) << damage.file;
        serveInstead(damage.file, damage.change(std::string(asText(*original))));
    }
};

TEST_P(DamagedPack, IsToldOnceByNameAndTheMapPlaysOn)
{
    damage(GetParam());
    // The map is built without the pet; a game is not, and is left for the map, again at the second try.
    const bool isMap = GetParam().game == MainMap;
    for (int visit = 0; visit < (isMap ? 1 : 2); ++visit) {
        if (isMap) {
            gotoGame(MainMap);
        } else {
            EXPECT_THROW(gotoGame(GetParam().game), PlayError);
        }
        expectTheMapToTakeATouch();
    }

    const std::vector<Notice>& notices = getNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Notice::Kind::PackDamaged);
    EXPECT_THAT(notices[0].detail, HasSubstr(GetParam().named));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPack, testing::ValuesIn(Damages));

}  // namespace
}  // namespace tavro
