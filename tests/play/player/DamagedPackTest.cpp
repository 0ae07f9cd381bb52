#include "engine/files/Files.h"
#include "engine/files/Notices.h"
#include "play/support/PlayTest.h"
#include "skeleton/Atlas.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A file of the pack, damaged in one way, and a screen that it keeps from being built, or one that is shown without
/// what the file would have shown.
struct Damage {
    const char* file;
    /// Null for a file that is removed from the pack.
    std::string (*change)(std::string);
    int game;
    /// What the box must name.
    const char* named;
    bool isShown = false;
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
constexpr const char* Ground = "game/P032_main/map/ground.png";
constexpr const char* Letters = "fonts/Quicksand-Bold.ttf";
constexpr const char* Waves = "sound/P032_wave.mp3";
constexpr const char* Messages = "configXml/MessageTemplate_Chinese.xml";
constexpr std::size_t CutShort = 300;

std::string cutShort(std::string text)
{
    return text.substr(0, CutShort);
}

std::string noise(std::string text)
{
    std::ranges::transform(text, text.begin(), [](char byte) { return static_cast<char>(byte * 31 + 7); });
    return text;
}

std::string emptied(std::string)
{
    return {};
}

/// A few bytes that are no text, in the name of a region, which then still reads as another name.
std::string strayBytes(std::string text)
{
    return replaceFirst(text, "\npet01/", "\npet\001\376\17701/");
}

/// A PNG whose header claims far more pixels than any texture holds.
std::string bomb(std::string)
{
    constexpr unsigned char Bomb[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                                      0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0xEA, 0x60, 0x00, 0x00, 0xEA, 0x60,
                                      0x08, 0x06, 0x00, 0x00, 0x00, 0x80, 0xD2, 0x75, 0x42, 0x00, 0x00, 0x00,
                                      0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return {reinterpret_cast<const char*>(Bomb), sizeof Bomb};
}

const Damage Damages[] = {
    {PetPage, cutShort, MainMap, PetPage, true},
    {PetPage, cutShort, 2, PetPage},
    {PetAtlas, [](std::string text) { return replaceFirst(text, "animal01.png", "animal09.png"); }, 2, "animal09.png"},
    {PetAtlas, emptied, 2, PetAtlas},
    {PetAtlas, noise, 2, PetAtlas},
    {PetAtlas, strayBytes, 2, PetAtlas},
    {PetRig, [](std::string text) { return replaceFirst(text, "\"bone\":\"shadow\"", "\"bone\":\"nobody\""); }, 4,
     PetRig},
    {Shells, cutShort, 4, Shells},
    // Those that leave the screen shown, without the island's ground, the letters, the waves or the texts.
    {Ground, noise, MainMap, Ground, true},
    {Ground, bomb, MainMap, Ground, true},
    {Ground, nullptr, MainMap, Ground, true},
    {Letters, noise, MainMap, Letters, true},
    {Waves, noise, MainMap, Waves, true},
    {Messages, cutShort, 2, Messages, true},
};

class DamagedPackFixture : public PlayTest {
protected:
    /// The game finds the damaged copy in place of the pack's own, or no file at all.
    void damage(const Damage& damage)
    {
        if (!damage.change) {
            serveWithout(damage.file);
            return;
        }
        const auto original = Files::instance().readData(damage.file);
        ASSERT_TRUE(original) << damage.file;
        serveInstead(damage.file, damage.change(std::string(asText(*original))));
    }

    static std::vector<std::string> detailsOf(const std::vector<Notice>& notices)
    {
        std::vector<std::string> details;
        for (const Notice& notice : notices) {
            EXPECT_EQ(notice.kind, Notice::Kind::PackDamaged) << notice.detail;
            details.push_back(notice.detail);
        }
        return details;
    }
};

/// Whatever the pack lacks, or holds damaged, is told once a run, in a box that names the file, also where the screen
/// can still be shown, and the game plays on from the map.
class DamagedPack : public DamagedPackFixture, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPack, IsToldOnceByNameAndTheMapPlaysOn)
{
    damage(GetParam());
    // A screen that cannot be built is left for the map, again at the second try.
    for (int visit = 0; visit < 2; ++visit) {
        if (GetParam().isShown) {
            gotoGame(GetParam().game);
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

/// The reader of atlases is strict, but not stricter than the pack.
TEST_F(DamagedPackFixture, EveryAtlasOfThePackIsRead)
{
    namespace fs = std::filesystem;
    const fs::path pack = Files::instance().getSearchPaths().back();
    int atlases = 0;
    for (const auto& entry : fs::recursive_directory_iterator(pack)) {
        if (entry.path().extension() != ".atlas")
            continue;
        EXPECT_TRUE(Atlas::read(entry.path().lexically_relative(pack).string())) << entry.path();
        ++atlases;
    }
    EXPECT_GE(atlases, 50);
    EXPECT_THAT(detailsOf(getNotices()), IsEmpty());
}

/// A house picture of the saves that cannot be read is drawn afresh, and is never told as a damaged pack: neither
/// alone, nor in place of a file of the pack that failed after it.
class PictureOfTheSaves : public DamagedPackFixture {
protected:
    PictureOfTheSaves()
    {
        const std::string picture = getDataFolder() + "Game/HouseFile/House001/normal.png";
        EXPECT_TRUE(Files::createFolders(folderOf(picture)));
        EXPECT_TRUE(Files::writeAtomically(picture, noise(std::string(CutShort, 'x'))));
        allowMisses();
    }
};

TEST_F(PictureOfTheSaves, IsNoDamagedPack)
{
    gotoGame(MainMap);
    expectTheMapToTakeATouch();
    EXPECT_THAT(detailsOf(getNotices()), IsEmpty());
}

TEST_F(PictureOfTheSaves, IsNotNamedForThePacksFile)
{
    damage({PetPage, cutShort, MainMap, PetPage});
    gotoGame(MainMap);
    expectTheMapToTakeATouch();
    EXPECT_THAT(detailsOf(getNotices()), ElementsAre(HasSubstr(PetPage)));
}

}  // namespace
}  // namespace tavro
