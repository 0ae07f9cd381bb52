#include "engine/files/Files.h"

#include "engine/files/FolderLock.h"
#include "engine/files/Language.h"
#include "engine/files/Value.h"
#include "support/EngineTest.h"
#include "support/NoHandlesLeft.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <tuple>

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FilesTest : public EngineTest {
protected:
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

TEST_F(FilesTest, TheFilterChangesDataButNotText)
{
    writeFile("a.txt", "abc");
    files.setDataFilter([](Bytes& bytes) { bytes.pop_back(); });
    EXPECT_EQ(files.readData("a.txt"), (Bytes{'a', 'b'}));
    EXPECT_EQ(files.readText("a.txt"), "abc");
    files.setDataFilter({});
    EXPECT_EQ(files.readData("a.txt"), (Bytes{'a', 'b', 'c'}));
}

TEST_F(FilesTest, JsonKeepsItsOrderAndForgivesItsReader)
{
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
        std::filesystem::resize_file(files.fullPath(writeFile(name, "")), size);
        EXPECT_EQ(files.readData(name).has_value(), isRead);
        EXPECT_EQ(problems.size(), isRead ? 0u : 1u);
        EXPECT_THAT(problems, testing::Each(HasSubstr(name)));
    }
}

TEST(FolderLockTest, KeepsASecondCopyOutWhileItLives)
{
    const TemporaryFolder folder;
    {
        const FolderLock first(folder.path());
        EXPECT_TRUE(first.isHeld());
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
    unsetenv("LANGUAGE");
    for (const auto& [locale, language] : {std::pair{"zh_CN.UTF-8", Language::Chinese},
                                           {"ar_SA", Language::Arabic},
                                           {"fi_FI.UTF-8", Language::English},
                                           {"C", Language::English}}) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(getDeviceLanguage(), language) << locale;
    }
}

}  // namespace
}  // namespace tavro
