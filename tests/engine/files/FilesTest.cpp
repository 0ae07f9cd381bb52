/*
 * Checks file lookup, reading and writing, the JSON and property list readers, the folder lock and
 * the choice of language, for the most part against real files in temporary folders. Reads go
 * through the shared Files instance and its search paths, and what they log gathers in problems
 * and misses, which tests clear where they count lines case by case. Refusals matter as much as
 * results: they have to name the file concerned and leave what exists untouched. The lock and
 * language tests do without the fixture.
 */
#include "engine/files/Files.h"

#include "engine/files/FolderLock.h"
#include "engine/files/Language.h"
#include "engine/files/Notices.h"
#include "engine/files/Value.h"
#include "support/EngineTest.h"
#include "support/NoHandlesLeft.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <unistd.h>

namespace tavro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class FilesTest : public EngineTest {
protected:
    // Puts each content into the same file and requires that the reader gives nothing and logs
    // exactly one line, which names the file. The log is emptied in each round, so a reader that
    // reports twice fails at the content concerned.
    void expectRefused(std::optional<Value> (*read)(const std::string&), const std::vector<std::string>& contents)
    {
        for (const std::string& content : contents) {
            SCOPED_TRACE(content.substr(0, 60));
            problems.clear();
            EXPECT_FALSE(read(writeFile("broken.data", content)));
            EXPECT_THAT(problems, ElementsAre(HasSubstr("broken.data")));
        }
    }

    Files& files = Files::instance();
};

// Builds 100,000 openings followed by as many closings. The result is balanced, so its depth is
// the reason to refuse it: a reader that called itself for each level without a limit could run
// out of stack.
std::string nested(const std::string& open, const std::string& close)
{
    std::string opening;
    std::string closing;
    for (int level = 0; level < 100'000; ++level) {
        opening += open;
        closing += close;
    }
    return opening + closing;
}

// The file is asked for before it exists, then written to a later and at last to an earlier search
// path. Each new file has to be found at once, so neither a miss nor a hit may be kept from
// before. A full path goes round the search paths.
TEST_F(FilesTest, SearchPathsComeFirstAndMissingIsNeverRemembered)
{
    files.addSearchPath("zh-cn", true);
    EXPECT_FALSE(files.exists("a.txt"));
    EXPECT_FALSE(files.exists(""));
    EXPECT_THAT(problems, ElementsAre());

    writeFile("a.txt", "plain");
    EXPECT_EQ(files.readText("a.txt"), "plain");
    writeFile("zh-cn/a.txt", "translated");
    EXPECT_EQ(files.readText("a.txt"), "translated");
    EXPECT_EQ(files.readText(resources.path() + "a.txt"), "plain");
}

TEST_F(FilesTest, OnlyAResourceThatIsAbsentIsAMiss)
{
    EXPECT_FALSE(files.readData("absent.png"));
    EXPECT_FALSE(files.readData(saves.path() + "unsaved.png"));
    EXPECT_FALSE(files.readData("base"));
    EXPECT_THAT(misses, ElementsAre(HasSubstr("absent.png")));
    EXPECT_EQ(problems.size(), 3u);
}

/// A file of the pack goes by the name it is looked for by, in whichever search path it lies. A file of the saves is
/// none, also where a search path lies within the saves, or the saves are one.
TEST_F(FilesTest, APackFileGoesByTheNameItIsLookedFor)
{
    files.addSearchPath("zh-cn", true);
    files.addSearchPath(saves.path() + "served");
    // The folder zh-cn lies inside the resources, so two search paths fit the third name. The
    // deeper one has to be cut off, or the result would be zh-cn/game/a.png.
    for (const auto& [name, packName] : {std::pair<std::string, std::string>{"game/a.png", "game/a.png"},
                                         {resources.path() + "game/a.png", "game/a.png"},
                                         {resources.path() + "zh-cn/game/a.png", "game/a.png"},
                                         {saves.path() + "served/game/a.png", "game/a.png"},
                                         {saves.path() + "Game/HouseFile/House001/normal.png", ""},
                                         {"/elsewhere/a.png", ""}})
        EXPECT_EQ(files.packNameOf(name), packName) << name;

    files.addSearchPath(saves.path());
    EXPECT_EQ(files.packNameOf(saves.path() + "Game/HouseFile/House001/normal.png"), "");
}

/// Each file of the pack that is missing or refused is told once, where it lies or else where it belongs; nothing of
/// the saves is.
TEST_F(FilesTest, AMissingOrRefusedFileOfThePackIsToldOnce)
{
    NoticeBoard::instance().reset();
    writeFile("broken.json", "{");
    Files::writeAtomically(saves.path() + "broken.json", "{");
    for (int time = 0; time < 2; ++time) {
        EXPECT_FALSE(files.readData("absent.png"));
        EXPECT_FALSE(readJson("broken.json"));
        EXPECT_FALSE(files.readData(saves.path() + "absent.png"));
        EXPECT_FALSE(readJson(saves.path() + "broken.json"));
    }
    std::vector<std::string> told;
    for (const Notice& notice : NoticeBoard::instance().take())
        told.push_back(notice.detail);
    EXPECT_THAT(told, ElementsAre(resources.path() + "absent.png", resources.path() + "broken.json"));
}

TEST_F(FilesTest, TheFilterChangesDataButNotText)
{
    writeFile("a.txt", "abc");
    // The filter changes the bytes in place, so abc loses its last letter. An empty function takes
    // the filter off again.
    files.setDataFilter([](Bytes& bytes) { bytes.pop_back(); });
    EXPECT_EQ(files.readData("a.txt"), (Bytes{'a', 'b'}));
    EXPECT_EQ(files.readText("a.txt"), "abc");
    files.setDataFilter({});
    EXPECT_EQ(files.readData("a.txt"), (Bytes{'a', 'b', 'c'}));
}

TEST_F(FilesTest, JsonKeepsItsOrderAndForgivesItsReader)
{
    // The byte order mark in front must be skipped. 1e30 is a valid number but exceeds an int, so
    // asInt stops at INT_MAX. Names match without regard to case, and the first match wins. A text
    // asked for as a number gives the fallback 7, and a chain of absent names ends in its fallback
    // as well.
    const Value root = *parseJson("\xEF\xBB\xBF{\"b\": 1e30, \"Name\": \"first\", \"name\": \"second\"}", "text");
    EXPECT_EQ(root.at(0).key(), "b");
    EXPECT_EQ(root["NAME"].asText(), "first");
    EXPECT_EQ(root["b"].asInt(), INT_MAX);
    EXPECT_EQ(root["name"].asInt(7), 7);
    EXPECT_EQ(root["no"]["such"].at(3).asFloat(2), 2);
}

TEST_F(FilesTest, APropertyListReadsLikeJson)
{
    const Value root = *parsePropertyList("<plist><dict><key>list</key><array><integer>-3</integer><real>0.5</real>"
                                          "<true/><string>a &amp; b</string></array></dict></plist>",
                                          "text");
    EXPECT_EQ(root["list"].at(0).asInt(), -3);
    EXPECT_EQ(root["list"].at(1).asFloat(), 0.5f);
    EXPECT_TRUE(root["list"].at(2).asBool());
    EXPECT_EQ(root["list"].at(3).asText(), "a & b");
}

TEST_F(FilesTest, BrokenJsonAndPropertyListsAreRefusedWithOneLine)
{
    // 1e999 is too large for a double, unlike the 1e30 accepted above, and is refused rather than
    // read as infinity.
    expectRefused(readJson, {"", "{\"a\": [1, 2", "{\"a\" 1}", "{} {}", "[1e999]", nested("[", "]")});
    expectRefused(readPropertyList, {"", "text", "<plist><dict><key>a</key><true/>", "<plist><what/></plist>",
                                     "<plist>" + nested("<array>", "</array>") + "</plist>"});
}

TEST_F(FilesTest, AFileFarLargerThanAnyOfItsKindIsRefusedUnreadByName)
{
    constexpr std::uintmax_t MiB = 1 << 20;
    for (const auto& [name, size, isRead] : {std::tuple{"large.json", 15 * MiB, true},
                                             {"huge.json", 17 * MiB, false},
                                             {"large.png", 63 * MiB, true},
                                             {"huge.png", 64 * MiB + 1, false}}) {
        SCOPED_TRACE(name);
        problems.clear();
        // The file gets its size without the test having to write that much. The limit for JSON
        // lies between 15 and 17 MiB, while a picture may have 63 MiB and is refused at one byte
        // above 64.
        std::filesystem::resize_file(files.fullPath(writeFile(name, "")), size);
        EXPECT_EQ(files.readData(name).has_value(), isRead);
        EXPECT_EQ(problems.size(), isRead ? 0u : 1u);
        EXPECT_THAT(problems, testing::Each(HasSubstr(name)));
    }
}

TEST_F(FilesTest, OnlyARegularFileIsReadAndTheLogSaysWhatElseItIs)
{
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The reader has
    // to find out the kind of file without waiting, or the test would hang.
    const std::string fifo = saves.path() + "fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (const auto& [path, kind] : {std::pair{fifo, "a FIFO"}, {saves.path(), "a folder"}}) {
        SCOPED_TRACE(path);
        problems.clear();
        ReadFailure failure = ReadFailure::None;
        EXPECT_FALSE(files.readText(path, failure));
        EXPECT_EQ(failure, ReadFailure::Unreadable);
        EXPECT_THAT(problems, ElementsAre(AllOf(HasSubstr(path), HasSubstr(kind))));
    }
}

/// The mode that the system gives a new file of mode 0644.
mode_t usualMode()
{
    // The mask can be read only by setting it, so it is set to 0 and put back at once. It belongs
    // to the whole process: a file that another thread made in between would get too wide a mode.
    // With a mask of 077 the result is 0600.
    const mode_t mask = umask(0);
    umask(mask);
    return 0644 & ~mask;
}

/// Of every kind, hidden ones too.
std::set<std::string> entriesOf(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t modeOf(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    // st_mode also holds the file type, which is cut off here so that the result compares with
    // plain values such as 0600.
    return status.st_mode & 07777;
}

TEST_F(FilesTest, TheSyncedWriteKeepsTheModeOfWhatItReplacesAndGivesANewFileTheUsualOne)
{
    const std::string kept = saves.path() + "kept.json";
    const std::string fresh = saves.path() + "fresh.json";
    ASSERT_TRUE(Files::writeAtomically(kept, "old"));
    // 0600 differs from what a new file gets under the common mask of 022, so a write that gave
    // the replacement the usual mode would be caught.
    ASSERT_EQ(chmod(kept.c_str(), 0600), 0);
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "beside a folder in the temporary's way" : "alone");
        if (blocked) {
            // A folder where the temporary goes, which only a killed write could have left, makes it take another name.
            ASSERT_TRUE(std::filesystem::create_directory(saves.path() + ".kept.json.new"));
            ASSERT_TRUE(std::filesystem::create_directory(saves.path() + ".fresh.json.new"));
        }
        // Removed so that the second round creates this file anew instead of replacing it.
        std::filesystem::remove(fresh);
        ASSERT_TRUE(Files::writeAtomically(kept, "new"));
        ASSERT_TRUE(Files::writeAtomically(fresh, "new"));
        EXPECT_EQ(files.readText(kept), "new");
        EXPECT_EQ(modeOf(kept), 0600u);
        EXPECT_EQ(modeOf(fresh), usualMode());
        // Files::list leaves out hidden entries, such as the blocking folders of the second round.
        EXPECT_EQ(Files::list(saves.path()), (std::vector<std::string>{"fresh.json", "kept.json"}));
    }
}

TEST_F(FilesTest, TheSyncedWriteReplacesNothingButARegularFile)
{
    namespace fs = std::filesystem;
    const std::string target = saves.path() + "target.json";
    ASSERT_TRUE(Files::writeAtomically(target, "untouched"));
    const std::vector<std::pair<std::string, std::function<bool(const std::string&)>>> kinds{
        {"a FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0644) == 0; }},
        {"a folder", [](const std::string& path) { return fs::create_directory(path); }},
        // A link counts as what it leads to.
        {"a FIFO",
         [&](const std::string& path) {
             return mkfifo((path + "-fifo").c_str(), 0644) == 0 && symlink((path + "-fifo").c_str(), path.c_str()) == 0;
         }},
        // Only a privileged test may make a device node; the one of /dev/null.
        {"a device", [](const std::string& path) {
             // Without the privilege this reports success but makes nothing. The lstat below then
             // fails, and the kind is passed over.
             return getuid() != 0 || mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         }}};
    int refusals = 0;
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        const std::string path = saves.path() + "in-the-way";
        ASSERT_TRUE(make(path));
        // lstat looks at a link itself and not at its target. Were the link or the FIFO replaced
        // by a new file, the mode compared below would differ.
        struct stat before {};
        if (lstat(path.c_str(), &before) != 0)
            continue;
        problems.clear();
        EXPECT_FALSE(Files::writeAtomically(path, "picture"));
        EXPECT_THAT(problems, ElementsAre(AllOf(HasSubstr(path), HasSubstr(kind))));
        struct stat after {};
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        // Hidden names count here, so a temporary that the refused write left behind would show.
        std::set<std::string> left = entriesOf(saves.path());
        left.erase("in-the-way-fifo");
        EXPECT_EQ(left, (std::set<std::string>{"in-the-way", "target.json"}));
        fs::remove_all(path);
        fs::remove(path + "-fifo");
        ++refusals;
    }
    EXPECT_GE(refusals, 3);
    EXPECT_EQ(files.readText(target), "untouched");
}

TEST(FolderLockTest, KeepsASecondCopyOutWhileItLives)
{
    const TemporaryFolder folder;
    {
        const FolderLock first(folder.path());
        EXPECT_TRUE(first.isHeld());
        // Both locks live in one process. A lock that the system keeps per process, as it does
        // fcntl's traditional record locks, would let the second through, so the lock has to
        // belong to the opened handle or be tracked otherwise.
        const FolderLock second(folder.path());
        EXPECT_TRUE(second.isHeldByAnother());
        EXPECT_FALSE(second.isHeld());
    }
    EXPECT_TRUE(FolderLock(folder.path()).isHeld());
}

TEST(FolderLockTest, AFolderThatCannotBeLockedIsNeverTakenForFree)
{
    const TemporaryFolder folder;
    const std::string file = folder.path() + "file";
    ASSERT_TRUE(Files::writeAtomically(file, "not a folder"));

    std::vector<std::unique_ptr<FolderLock>> locks;
    locks.push_back(std::make_unique<FolderLock>(folder.path() + "missing"));
    locks.push_back(std::make_unique<FolderLock>(file));
    {
        // The folder itself can be locked, as the last line of the test shows, so the failure
        // comes from the lack of handles. The inner scope ends that lack before the checks.
        const NoHandlesLeft noHandles;
        locks.push_back(std::make_unique<FolderLock>(folder.path()));
    }
    for (const auto& lock : locks) {
        EXPECT_FALSE(lock->isHeld());
        EXPECT_FALSE(lock->isHeldByAnother());
        EXPECT_THAT(lock->getFailure(), testing::Not(testing::IsEmpty()));
    }
    EXPECT_TRUE(FolderLock(folder.path()).isHeld());
}

TEST(LanguageTest, FollowsTheUsersLocale)
{
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    };
    // Null leaves the variable unset.
    const auto shown = [](const char* value) { return value ? value : "(unset)"; };
    // LC_ALL goes before LC_MESSAGES and that before LANG, with an empty value counting as unset.
    // LANGUAGE is a list whose first supported entry wins: sv:fi:ko_KR gives Korean, while sv
    // alone falls back to the locale. It counts only beside a real locale, so zh_CN with C.UTF-8,
    // POSIX or no locale gives English, as does a locale whose language is not supported.
    for (const Case& row : std::initializer_list<Case>{
             {nullptr, nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
             {nullptr, nullptr, nullptr, "ar_SA", Language::Arabic},
             {nullptr, nullptr, nullptr, "fi_FI.UTF-8", Language::English},
             {nullptr, nullptr, nullptr, "C", Language::English},
             {nullptr, nullptr, nullptr, nullptr, Language::English},
             {nullptr, "zh_CN.UTF-8", nullptr, "en_US.UTF-8", Language::Chinese},
             {nullptr, nullptr, "zh_CN.UTF-8", "en_US.UTF-8", Language::Chinese},
             {nullptr, "en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", Language::English},
             {nullptr, "", "", "zh_TW.UTF-8", Language::Chinese},
             {nullptr, "", "zh_CN.UTF-8@latin", "en_US.UTF-8", Language::Chinese},
             {"zh_CN:en", nullptr, nullptr, "en_US.UTF-8", Language::Chinese},
             {"sv:fi:ko_KR", nullptr, "de_DE.UTF-8", nullptr, Language::Korean},
             {"sv", nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
             {"", nullptr, nullptr, "ru_RU.UTF-8", Language::Russian},
             {"zh_CN", "C.UTF-8", nullptr, "en_US.UTF-8", Language::English},
             {"zh_CN", nullptr, nullptr, "POSIX", Language::English},
             {"zh_CN", nullptr, nullptr, nullptr, Language::English},
         }) {
        // All four variables are set or unset for each row, so neither the user's environment nor
        // the row before shows through.
        for (const auto& [name, value] : {std::pair{"LANGUAGE", row.language},
                                          {"LC_ALL", row.all},
                                          {"LC_MESSAGES", row.messages},
                                          {"LANG", row.lang}}) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        EXPECT_EQ(getDeviceLanguage(), row.expected)
            << shown(row.language) << ' ' << shown(row.all) << ' ' << shown(row.messages) << ' ' << shown(row.lang);
    }
}

}  // namespace
}  // namespace tavro
