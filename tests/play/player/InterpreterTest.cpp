/*
 * Sends lines of text to the command interpreter and reads its JSON answers. The fixture is itself
 * the player that the interpreter drives, so an effect can be checked twice: in the answer, and
 * directly in the settings, the node tree or the files. Asking for the events also empties them,
 * so the order of the lines matters in the tests that read them.
 */
#include "play/commands/Interpreter.h"
#include "engine/drawables/Sprite.h"
#include "engine/files/Files.h"
#include "play/SceneApplication.h"
#include "play/support/PlayTest.h"
#include "toolkit/utils/KSUtils.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gmock/gmock.h>

namespace tavro {
namespace {

class Commands : public PlayTest {
protected:
    Commands() { setApplication(std::make_unique<SceneApplication>()); }

    // Every answer, a refusal included, has to parse as JSON.
    Value send(const std::string& line) { return parseJson(m_interpreter.execute(line), line).value(); }

private:
    Interpreter m_interpreter{*this};
};

TEST_F(Commands, RefuseMalformedLinesAndDoNothingForThem)
{
    // The lines cover unknown words, missing and surplus arguments, wrong types and values out of
    // range: 601 lies just above the longest wait of 600, and 99999999999 does not fit into an int
    // of 32 bits.
    for (const char* line : {"",
                             "jump",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "wait 1 2",
                             "wait 601",
                             "tap 5",
                             "tap 5 x",
                             "down 0.5 1 1",
                             "drag 1 2 3 4",
                             "drag 1 2 3 4 1e6",
                             "key home",
                             "goto 9",
                             "goto 1 6",
                             "set a int 1.5",
                             "set a int 99999999999",
                             "set a bool maybe",
                             "set a list 1",
                             "answer 1",
                             "shot",
                             "shot picture.bmp",
                             "shot picture.jpg",
                             "quit now"}) {
        const Value answer = send(line);
        EXPECT_FALSE(answer["ok"].asBool(true)) << line;
        EXPECT_NE(answer["error"].asText(), "") << line;
    }
    // A refused time is given back as typed: printed as a number, 600.0001 would read as the bound itself.
    for (const std::string time : {"600.0001", "1e3", "-0.25"})
        EXPECT_THAT(send("wait " + time)["error"].asText(), testing::EndsWith("not " + time));
    EXPECT_FALSE(isLaunched());
    // Four of the refused lines would have set this key.
    EXPECT_EQ(settings().find("a"), nullptr);
}

TEST_F(Commands, PrepareSettingsAndRepliesBeforeTheLaunch)
{
    // The text after the type or the number is taken whole, with its spaces and quotes.
    for (const char* line :
         {"set i int -3", "set f float 0.1", "set b bool true", "set s string two \"words\"", "reply 78 Corner Shop"})
        EXPECT_TRUE(send(line)["ok"].asBool()) << line;

    EXPECT_EQ(send("get i")["value"].asInt(), -3);
    // Compared as a double: 0.1 stored as a float and widened would be 0.100000001490116 and fail,
    // so the answer has to print the shortest number that stands for the float.
    EXPECT_EQ(send("get f")["value"].asDouble(), 0.1);
    EXPECT_EQ(send("get b")["value"].kind(), Value::Kind::Bool);
    EXPECT_EQ(send("get s")["value"].asText(), "two \"words\"");
    EXPECT_TRUE(send("get absent")["value"].isNull());
    // The reply is read back through the platform call that it answers.
    EXPECT_EQ(KSUtils::getPlatformStoreName(), "Corner Shop");
    EXPECT_FALSE(isLaunched());
}

TEST_F(Commands, TellEachEventOnce)
{
    // The absent picture below is a miss, which would otherwise fail the test.
    allowMisses();
    // Moves the clock off zero, so that the time noted with the request can be told from a
    // default.
    send("wait 1.5");
    KSUtils::openURL("somewhere");
    Sprite::create("absent.png");

    // Requests and misses are taken from one answer, since a second asking finds both lists empty.
    const Value events = send("events");
    ASSERT_EQ(events["requests"].size(), 1u);
    EXPECT_EQ(events["requests"].at(0)["action"].asInt(), 1);
    EXPECT_EQ(events["requests"].at(0)["data"].asText(), "somewhere");
    EXPECT_EQ(events["requests"].at(0)["time"].asDouble(), 1.5);
    EXPECT_EQ(events["misses"].size(), 1u);

    const Value later = send("events");
    EXPECT_EQ(later["requests"].size() + later["misses"].size(), 0u);
}

/// The player lists what the desktop would show in a box: each trouble of the saves at their opening, and the first of
/// the saves that fail while a fault lasts, which is told again when it comes back after a save has succeeded.
TEST_F(Commands, TellTheTroublesOfTheSavesAsNotices)
{
    namespace fs = std::filesystem;
    const std::string path = getDataFolder() + SettingsFileName;
    // Takes the notices out as it reads them, so each call sees just those that came since the
    // last one, and there must be exactly one.
    const auto expectNotice = [&](Notice::Kind kind, const std::string& detail) {
        const Value notices = send("events")["notices"];
        ASSERT_EQ(notices.size(), 1u) << detail;
        EXPECT_STREQ(notices.at(0)["message"].asText().c_str(), Notice{kind}.getText().get());
        EXPECT_EQ(notices.at(0)["detail"].asText(), detail);
    };
    const std::string whyNot = path + ": it is a folder, not a regular file";

    // A folder where the settings file belongs cannot be read as one. It is empty, so the plain
    // remove below is enough to clear it.
    fs::create_directory(path);
    openSettings();
    expectNotice(Notice::Kind::SavesUnreadable, path);

    fs::remove(path);
    // JSON that breaks off in the middle. This notice names the data folder, not the file.
    ASSERT_TRUE(Files::writeAtomically(path, "{\"level\": "));
    openSettings();
    expectNotice(Notice::Kind::SavesSetAside, getDataFolder());

    // A folder in the way of the new file makes every save fail, even for root.
    fs::create_directories(path + "/in the way");
    for (const char* line : {"set level int 2", "set level int 3"})
        EXPECT_FALSE(send(line)["ok"].asBool(true)) << line;
    // Two saves have failed, but only the first is told.
    expectNotice(Notice::Kind::SaveFailed, whyNot);

    fs::remove_all(path);
    // The first save that succeeds ends the fault, so that the same fault further down is told
    // anew.
    ASSERT_TRUE(send("set coins int 4")["ok"].asBool());
    EXPECT_EQ(send("events")["notices"].size(), 0u);
    Settings saved;
    saved.open(path);
    // Read from the file by a fresh object: the level whose save failed was kept in memory and
    // written together with the coins.
    EXPECT_EQ(saved.getInt("level"), 3);

    fs::remove(path);
    fs::create_directories(path + "/in the way");
    EXPECT_FALSE(send("set level int 5")["ok"].asBool(true));
    expectNotice(Notice::Kind::SaveFailed, whyNot);
    fs::remove_all(path);
}

TEST_F(Commands, DescribeAndDrawTheTree)
{
    launch();
    const auto sprite = Sprite::create("game/common/back.png");
    sprite->setPosition({300, 200});
    sprite->setScale(2);
    getRoot().addChild(sprite, 4, 17);

    const Value node = send("tree")["root"]["children"].at(0);
    EXPECT_EQ(node["class"].asText(), "Sprite");
    EXPECT_EQ(node["file"].asText(), "game/common/back.png");
    EXPECT_EQ(node["tag"].asInt(), 17);
    // Scaled by 2 about its centre, the sprite reaches one whole content width to the left of 300:
    // a width of 80 would put the edge at 220.
    EXPECT_EQ(node["box"].at(0).asFloat(), 300 - sprite->getContentSize().width);
    EXPECT_FALSE(node.has("text"));

    const std::string path = getDataFolder() + "a shot.png";
    EXPECT_TRUE(send("shot " + path)["ok"].asBool());
    // Rows of the picture count from the top, while nodes count from the bottom: 768 - 200 = 568,
    // the centre of the sprite.
    EXPECT_NE(Image::load(path).value().at(300, 568), Color4::Black);
    EXPECT_EQ(send("state")["drawCalls"].asInt(), 1);
    const Value refused = send("shot /no/such/folder/shot.png");
    EXPECT_FALSE(refused["ok"].asBool(true));
    EXPECT_EQ(refused["error"].asText(),
              "Cannot write the picture \"/no/such/folder/shot.png\": " + std::string(std::strerror(ENOENT)));
}

}  // namespace
}  // namespace tavro
