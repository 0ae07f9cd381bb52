/*
 * Drives the desktop's platform side, input and message boxes over an empty scene. SDL events pass
 * through the input, which gives them to a box in the overlay or else to the scene's listener,
 * whose touches end up as lines in heard. Platform actions go through KSUtils to the side, which
 * puts up boxes in the overlay, and the answers to questions and movies are gathered in results.
 * Boxes and movies move with the frames, so a test has to let time run before it looks at them or
 * counts them.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/Folders.h"
#include "desktop/Input.h"
#include "desktop/MessageBox.h"
#include "desktop/Texts.h"
#include "engine/files/Files.h"
#include "engine/files/Notices.h"
#include "engine/text/Label.h"
#include "play/SceneApplication.h"
#include "play/support/PlayTest.h"
#include "support/FileSizeLimit.h"
#include "support/UnwritableStandardError.h"
#include "toolkit/utils/KSUtils.h"

#include <SDL.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gmock/gmock.h>
#include <iconv.h>

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Whether the text is whole UTF-8, as the C library's converter reads it.
bool isUtf8(const std::string& text)
{
    const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    std::string input = text;
    // Four bytes for each byte of input are enough, as a code point takes at least one byte in
    // UTF-8 and exactly four in UTF-32.
    std::string output(4 * text.size(), '\0');
    char* from = input.data();
    std::size_t left = input.size();
    char* to = output.data();
    std::size_t room = output.size();
    const bool whole = iconv(converter, &from, &left, &to, &room) != static_cast<std::size_t>(-1) && left == 0;
    iconv_close(converter);
    return whole;
}

/// The desktop's platform side and input over an empty scene, in a window twice as high as the picture.
class DesktopSide : public PlayTest {
protected:
    static constexpr Size WindowSize{1363, 1536};
    static constexpr float Bar = 384;

    DesktopSide()
    {
        // The environment is set before the launch, so that folders are looked up in the temporary
        // home. An XDG_CONFIG_HOME of the user's would take the place of the .config in it.
        setenv("HOME", home.path().c_str(), true);
        unsetenv("XDG_CONFIG_HOME");
        setApplication(std::make_unique<SceneApplication>());
        launch();
        Director::instance().setOverlay(overlay);
        PlatformSide::use(&side);
        input.setWindowSize(WindowSize);

        const auto listener = makeRef<MultiTouchListener>();
        const auto note = [this](const char* what) {
            return [this, what](const std::vector<Touch>& touches) {
                const Touch& touch = touches.front();
                heard.push_back(formatText("%s %d %.0f,%.0f", what, touch.id, touch.location.x, touch.location.y));
            };
        };
        listener->onBegan = note("down");
        listener->onMoved = note("move");
        listener->onEnded = note("up");
        listener->onCancelled = note("cancel");
        EventDispatcher::instance().addListener(listener, getRoot());
    }

    void inWindow(SDL_Event event)
    {
        // The view is fitted to the window just while the event is handled, so that its position
        // is translated past the bars, and is back at the screen's size when the frame runs.
        View::instance().fitInto(WindowSize);
        input.handle(event);
        View::instance().fitInto(getScreenSize());
        runFrame();
    }
    // SDL counts down from the top of the window, the world up from the bottom of the picture. A
    // height of 200 becomes 1536 - 384 - 200 = 952, and -50 becomes 1202, which is in the lower
    // bar, as the picture ends at 1152.
    static int windowY(Vec2 world) { return static_cast<int>(WindowSize.height - Bar - world.y); }
    void mouseButton(Uint32 type, Vec2 at, Uint8 button = SDL_BUTTON_LEFT)
    {
        inWindow({.button = {.type = type, .button = button, .x = static_cast<int>(at.x), .y = windowY(at)}});
    }
    void mouseTo(Vec2 at)
    {
        inWindow({.motion = {.type = SDL_MOUSEMOTION, .x = static_cast<int>(at.x), .y = windowY(at)}});
    }
    void click(Vec2 at)
    {
        mouseButton(SDL_MOUSEBUTTONDOWN, at);
        mouseButton(SDL_MOUSEBUTTONUP, at);
        wait(0.5);
    }
    void escape() { inWindow({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}}); }

    /// The middle of a node of the overlay, once that has come to rest.
    Vec2 placeOf(const Query& query)
    {
        wait(0.5);
        // Searches depth first from the end of the list, so the last child of a node is looked at
        // before its siblings. If nothing matches, the throw ends the test, and a call whose
        // result is dropped therefore checks that the node is there.
        for (std::vector<const Node*> waiting{overlay}; !waiting.empty();) {
            const Node* node = waiting.back();
            waiting.pop_back();
            if (query.matches(*node))
                return centerOf(*node);
            waiting.insert(waiting.end(), node->getChildren().begin(), node->getChildren().end());
        }
        throw PlayError("The overlay has no node " + query.getWording() + ":\n" + outlineOf(*overlay));
    }

    /// Once the box has come to rest.
    const Label& labelWithText(const std::string& text)
    {
        // Waits, and throws with an outline of the overlay if the text is absent. The walk below
        // then finds the label itself, which belongs to the overlay: copy what is needed from it
        // before the box closes.
        placeOf(withText(text));
        for (std::vector<const Node*> waiting{overlay}; !waiting.empty();) {
            const Node* node = waiting.back();
            waiting.pop_back();
            if (const auto* label = dynamic_cast<const Label*>(node); label && label->getText() == text)
                return *label;
            waiting.insert(waiting.end(), node->getChildren().begin(), node->getChildren().end());
        }
        throw PlayError("The overlay has no label of " + text);
    }
    void show(const MessageBox::Content& content)
    {
        overlay->show(makeRef<MessageBox>(content), Overlay::Depth::Message);
    }

    /// One second of red and one of blue, with a tone.
    std::string writeMovie() const
    {
        std::string path = home.path() + "movie.mp4";
        // With faststart the index of the movie stands at the front, so a copy that lacks just its
        // end still has it. The command needs ffmpeg on the path.
        const std::string command = "ffmpeg -v error -f lavfi -i 'color=red:342x192:d=1[a];color=blue:342x192:d=1[b];"
                                    "[a][b]concat' -f lavfi -i sine=d=2 -movflags faststart " +
                                    path;
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path;
    }
    void playMovie(const std::string& path, const std::string& skipPicture = {})
    {
        KSUtils::playVideo(path, noteResult, skipPicture, {1200, 20, 120, 124}, {});
    }

    TemporaryFolder home;
    RefPtr<Overlay> overlay = makeRef<Overlay>();
    DesktopPlatform side{*overlay};
    Input input{*overlay};
    std::vector<std::string> heard;
    std::vector<int> results;
    KSUtils::ActionCallback noteResult = [this](int result, const auto&) { results.push_back(result); };
};

TEST_F(DesktopSide, MouseIsOneFingerOrTwoAndBarsAreNotThePicture)
{
    // A press in the lower bar is not heard at all, while a drag that leaves the picture goes on
    // at its edge: 900 is heard as 768.
    click({100, -50});
    mouseButton(SDL_MOUSEBUTTONDOWN, {100, 200});
    mouseTo({150, 900});
    mouseButton(SDL_MOUSEBUTTONUP, {150, 900});
    mouseTo({1, 1});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down 0 100,200", "move 0 150,768", "up 0 150,768"));

    // The right button puts down finger 0 at the pointer and finger 1 at 160 to its right. Only
    // finger 1 follows the mouse, here by 40 and 30, so the two spread as in a zoom, and it is
    // lifted first.
    mouseButton(SDL_MOUSEBUTTONDOWN, {300, 200}, SDL_BUTTON_RIGHT);
    mouseTo({340, 230});
    mouseButton(SDL_MOUSEBUTTONUP, {340, 230}, SDL_BUTTON_RIGHT);
    EXPECT_THAT(heard,
                ElementsAre("down 0 300,200", "down 1 460,200", "move 1 500,230", "up 1 500,230", "up 0 300,200"));
}

TEST_F(DesktopSide, FingersComeAndGoApart)
{
    // SDL gives a finger's place as a share of the window: 0.5 of 1536 is 768, which is 1536 - 384
    // - 768 = 384 in the world.
    inWindow({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 70, .x = 0, .y = 0.5f}});
    inWindow({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 71, .x = 1, .y = 0.25f}});
    // No position is set in this event, and the finger is heard to leave from where it was last,
    // at 0,384. Finger 71 keeps its number 1 after that.
    inWindow({.tfinger = {.type = SDL_FINGERUP, .fingerId = 70}});
    inWindow({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 71, .x = 1, .y = 0.75f}});
    EXPECT_THAT(heard, ElementsAre("down 0 0,384", "down 1 1363,768", "up 0 0,384", "move 1 1363,0"));
}

TEST_F(DesktopSide, ExitPromptTakesAllInputAndEndsTheGameOnlyOnYes)
{
    // The button is still down when the prompt opens, so the scene's touch is cancelled and the
    // scene does not hear the release.
    mouseButton(SDL_MOUSEBUTTONDOWN, {100, 200});
    KSUtils::callaction_void(PlatformAction::Exit);
    const Vec2 yes = placeOf(withFile("yes"));
    screenshot("desktop/exit");
    // A press on yes that is let go elsewhere is no answer, and a click away from the buttons
    // neither closes the box nor reaches the scene.
    mouseButton(SDL_MOUSEBUTTONDOWN, yes);
    mouseTo({50, 50});
    mouseButton(SDL_MOUSEBUTTONUP, {50, 50});
    click({50, 50});
    click(placeOf(withFile("no.png")));
    EXPECT_THAT(heard, ElementsAre("down 0 100,200", "cancel 0 100,200"));

    KSUtils::callaction_void(PlatformAction::Exit);
    escape();
    wait(1);
    EXPECT_EQ(overlay->getChildCount(), 0);
    EXPECT_FALSE(Director::instance().hasEnded());

    KSUtils::callaction_void(PlatformAction::Exit);
    click(placeOf(withFile("yes")));
    EXPECT_TRUE(Director::instance().hasEnded());
}

/// A box also tells of a damaged pack, so it works without the pack's pictures of it.
TEST_F(DesktopSide, WithoutItsPicturesABoxIsDrawnPlainlyAndAnswersAClick)
{
    namespace fs = std::filesystem;
    const fs::path pack = home.path() + "pack";
    fs::create_directory(pack);
    for (const auto& entry : fs::directory_iterator(Files::instance().getSearchPaths().front())) {
        if (entry.path().filename() != "desktop")
            fs::create_directory_symlink(entry.path(), pack / entry.path().filename());
    }
    Files::instance().setResourceFolder(pack);
    allowMisses();

    KSUtils::callaction_void(PlatformAction::Exit);
    const Vec2 no = placeOf(withText(texts::No.get()));
    screenshot("desktop/plain-exit");
    click(no);
    wait(1);
    EXPECT_EQ(overlay->getChildCount(), 0);
    EXPECT_FALSE(Director::instance().hasEnded());

    KSUtils::callaction_void(PlatformAction::Exit);
    click(placeOf(withText(texts::Yes.get())));
    EXPECT_TRUE(Director::instance().hasEnded());
}

/// The damaged files of the pack share a box, whose list ends in a count of the rest, while a save that fails keeps a
/// box of its own. A file told while the box is open joins it.
TEST_F(DesktopSide, DamagedFilesOfThePackShareOneBox)
{
    NoticeBoard& board = NoticeBoard::instance();
    const auto tell = [&](int file) {
        board.reportDamagedPack(formatText("%d.png", file), formatText("/pack/%d.png", file));
    };
    for (int file = 1; file <= 7; ++file)
        tell(file);
    board.reportSave("/saves/settings.json", std::make_error_code(std::errc::no_space_on_device));
    side.showNotices();
    const std::string firstFive = "/pack/1.png\n/pack/2.png\n/pack/3.png\n/pack/4.png\n/pack/5.png";
    placeOf(withText(firstFive + "\n+ 2"));
    placeOf(withText(texts::PackFilesDamaged.get()));
    placeOf(withText("/saves/settings.json: No space left on device"));
    EXPECT_EQ(overlay->getChildCount(), 2);
    screenshot("desktop/damaged-pack");

    tell(8);
    side.showNotices();
    wait(1);
    placeOf(withText(firstFive + "\n+ 3"));
    EXPECT_EQ(overlay->getChildCount(), 2);
    escape();
    escape();
    wait(1);
    ASSERT_EQ(overlay->getChildCount(), 0);

    // Once the box is answered, a file is told in a box of its own.
    tell(9);
    side.showNotices();
    placeOf(withText(Notice{Notice::Kind::PackDamaged}.getText().get()));
    placeOf(withText("/pack/9.png"));
    EXPECT_EQ(overlay->getChildCount(), 1);
}

TEST_F(DesktopSide, QuestionsAnswerWithTheButton)
{
    KSUtils::callaction_void_callback(PlatformAction::AskYesNo, 0, "Sure?", noteResult);
    click(placeOf(withFile("yes")));
    // The fields are the title, the question and then the buttons, which answer with their place
    // counted from 0: the third gives 2. Yes gave 1 above, and Escape gives -1 even in a box
    // without any texts.
    KSUtils::callaction_void_callback(PlatformAction::AskWithButtons, 0, "选择|Which one?|Red|绿色|A very long blue",
                                      noteResult);
    const Vec2 third = placeOf(withText("A very long blue"));
    screenshot("desktop/choice");
    click(third);
    KSUtils::callaction_void_callback(PlatformAction::AskWithButtons, 0, "|", noteResult);
    escape();
    wait(0.1);
    EXPECT_THAT(results, ElementsAre(1, 2, -1));
}

TEST_F(DesktopSide, SavesToThePicturesFolderAndSaysWhere)
{
    Files::createFolders(home.path() + ".config");
    Files::writeAtomically(home.path() + ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/My 图片\"\n");
    KSUtils::captureScreen(&getRoot(), true);
    KSUtils::saveLastScreenShotToSystemAlbum("Pets", true, false);

    const auto names = Files::list(home.path() + "My 图片");
    ASSERT_EQ(names.size(), 1u);
    // The two slashes in a row are expected: $HOME is put in as it stands, and home.path() already
    // ends in one.
    placeOf(withText(home.path() + "/My 图片/" + names[0]));
    screenshot("desktop/album");
    escape();

    const std::string path = KSUtils::saveLastScreenShot(true, false);
    for (const auto& [action, data] : {std::pair{PlatformAction::SharePhoto, "id|" + path + '|'},
                                       {PlatformAction::SendMail, "|subject|body|" + path}}) {
        KSUtils::callaction_void(action, data);
        placeOf(withText(path));
        escape();
    }
}

/// The box names the folder and the system's reason: of the folder that could not be written to, or of each that
/// could not be had.
TEST_F(DesktopSide, SaysWhenAPictureCouldNotBeSaved)
{
    const std::string pictures = withTrailingSlash(folders::pictures());
    const std::string album = Files::instance().getWritablePath() + "album/";
    const std::string temporary = Files::instance().getWritablePath() + "temporary/";
    KSUtils::captureScreen(&getRoot(), true);
    Files::createFolders(pictures);
    {
        // Nor may a log line that cannot be written change the reason.
        const UnwritableStandardError unwritable;
        // A file cannot grow past 1000 bytes in this block, so writing the picture fails with
        // EFBIG. The limit must end before the screenshot below, which writes a file too.
        const FileSizeLimit full(1000);
        KSUtils::saveLastScreenShotToSystemAlbum("Pets", true, false);
        EXPECT_EQ(KSUtils::saveLastScreenShot(true, false), "");
    }
    EXPECT_THAT(Files::list(pictures), IsEmpty());
    placeOf(withText(texts::NotSaved.get()));
    placeOf(withText(pictures + ": " + std::strerror(EFBIG)));
    screenshot("desktop/not-saved");
    escape();
    // The path is empty, as the failed save returned it. The reason shown here has been kept since
    // that save, for the limit is gone by now.
    KSUtils::callaction_void(PlatformAction::SharePhoto, "id||");
    placeOf(withText(temporary + ": " + std::strerror(EFBIG)));
    escape();

    // Neither the pictures folder nor the one beside the saves can be made.
    std::filesystem::remove(pictures);
    // The link needs the name without its slash. As its target does not exist, no folder can be
    // had there, while the file on the next line stands where the album folder would go and makes
    // that fail with EEXIST.
    std::filesystem::create_symlink(home.path() + "nowhere", pictures.substr(0, pictures.size() - 1));
    Files::writeAtomically(album.substr(0, album.size() - 1), "");
    KSUtils::saveLastScreenShotToSystemAlbum("Pets", true, false);
    placeOf(withText(pictures + ": " + texts::LeadsNowhere.get() + '\n' + album + ": " + std::strerror(EEXIST)));
    screenshot("desktop/no-album");
    escape();
}

/// As a box shows them: the damaged files of the pack, the reason of a failed save after its path, and a folder with
/// Chinese names, which break anywhere.
TEST_F(DesktopSide, ALongPathBreaksAfterASlashRatherThanInAName)
{
    const std::string pack = "/home/a-grown-up/.local/share/games/tavro-game/assets/";
    const std::string saves = "/home/a-grown-up/.local/share/tavro-game/saves/of/the/children/";
    const std::vector<std::string> paths{
        pack + "game/P032_main/map/ground.png",
        pack + "game/P032_main/map/sky.png",
        pack + "game/P032_main/map/houses/house1.png",
        saves + "Game/HouseFile/House002/normal.png",
        "/home/kim/the-saves-of-the-children-of-this-house/of-the-game/settings.json",
        "/home/小明的电脑/文档/游戏/存档/我的孩子们的存档/Game/HouseFile/House002/normal.png",
    };
    int breaksInPaths = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string detail = path + ": it is a FIFO, not a regular file";
        show({.message = texts::NotSaved.get(), .detail = detail});
        const auto lines = labelWithText(detail).getLines();
        escape();
        ASSERT_GE(lines.size(), 2u);
        // Counts the bytes already matched, so that each line is compared at its own place in the
        // text. The spaces at which a line breaks are in neither line and are skipped after it.
        std::size_t at = 0;
        for (const std::string& line : lines) {
            ASSERT_EQ(detail.compare(at, line.size(), line), 0) << line;
            at += line.size();
            if (at < path.size()) {
                // A break within a name falls only between Chinese characters.
                const auto before = static_cast<unsigned char>(detail[at - 1]);
                EXPECT_TRUE(before == '/' || before >= 0x80) << line;
                ++breaksInPaths;
            }
            while (at < detail.size() && detail[at] == ' ')
                ++at;
        }
        EXPECT_EQ(at, detail.size());
    }
    // Guards against passing without a check: if the breaks fell just in the words after the
    // paths, nothing would have been tested above.
    EXPECT_GE(breaksInPaths, static_cast<int>(paths.size()));

    // A name longer than a line is cut anyway, so it fills the line that it begins on.
    const std::string name(200, 'n');
    show({.message = texts::NotSaved.get(), .detail = "/saves/" + name});
    const auto lines = labelWithText("/saves/" + name).getLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_GT(lines[0].size(), std::string("/saves/").size());
    EXPECT_EQ(lines[0] + lines[1], ("/saves/" + name).substr(0, lines[0].size() + lines[1].size()));
}

TEST(MessageBoxTest, ShortensALongPathBetweenCharacters)
{
    const std::string folder = "/home/小明/.local/share/tavro";
    EXPECT_EQ(MessageBox::shortened(folder), folder);

    // The letters before and after move each cut across the three bytes of a character.
    for (std::size_t before = 0; before < 3; ++before) {
        for (std::size_t after = 0; after < 3; ++after) {
            std::string path(before, 'a');
            // The path has 300 to 304 bytes, well over the length that the last two checks allow
            // the result, so it has to be cut.
            for (int letter = 0; letter < 100; ++letter)
                path += "图";
            path += std::string(after, 'b');

            const std::string shown = MessageBox::shortened(path);
            const std::size_t cut = shown.find("…");
            ASSERT_NE(cut, std::string::npos) << shown;
            EXPECT_TRUE(isUtf8(shown)) << shown;
            EXPECT_TRUE(path.starts_with(shown.substr(0, cut))) << shown;
            EXPECT_TRUE(path.ends_with(shown.substr(cut + std::string("…").size()))) << shown;
            EXPECT_GT(shown.size(), 150u) << shown;
            EXPECT_LT(shown.size(), 170u) << shown;
        }
    }
}

TEST_F(DesktopSide, MoviePlaysByTheClockAndAnswersOnceAtItsEnd)
{
    playMovie(writeMovie());
    wait(0.5);
    // Half a second in, the red half is showing. Coding a movie changes colours slightly, hence
    // the tolerance of 8.
    EXPECT_TRUE(isNear(colorAt({680, 380}), {255, 0, 0, 255}, 8));
    // Without a skip picture neither Escape nor a click where it would be ends the movie. The
    // click and the wait take half a second each, which leads to about 1.5 seconds, in the blue
    // half.
    escape();
    click({1260, 80});
    wait(0.5);
    EXPECT_TRUE(isNear(colorAt({680, 380}), {0, 0, 255, 255}, 8));
    EXPECT_THAT(results, IsEmpty());

    wait(2);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(overlay->getChildCount(), 0);
}

TEST_F(DesktopSide, MovieQueuesItsSoundAndCanBeSkipped)
{
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    // The id that SDL gives the first device which is opened.
    constexpr SDL_AudioDeviceID Device = 2;

    playMovie(writeMovie(), Files::instance().fullPath("game/common/next.png"));
    EXPECT_EQ(SDL_GetAudioDeviceStatus(Device), SDL_AUDIO_PLAYING);
    // Pausing the overlay pauses the device but keeps the queued sound. The overlay is not
    // resumed, so the click below skips a paused movie.
    overlay->setPaused(true);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(Device), SDL_AUDIO_PAUSED);
    EXPECT_GT(SDL_GetQueuedAudioSize(Device), 0u);

    click({1260, 80});
    EXPECT_EQ(results.size(), 1u);
    // SDL reports an id that is not open as stopped, so this shows that the device was closed.
    EXPECT_EQ(SDL_GetAudioDeviceStatus(Device), SDL_AUDIO_STOPPED);
    wait(3);
    EXPECT_EQ(results.size(), 1u);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(DesktopSide, AMissingOrBrokenMovieIsAnsweredAllTheSame)
{
    const std::string movie = Files::instance().readText(writeMovie()).value();
    const std::string path = home.path() + "broken.mp4";
    // An empty file, one that is no movie, and a movie cut after 100 bytes, in the middle and 1000
    // bytes before its end. With the empty path below that makes six answers.
    for (const std::string& content : {std::string(), std::string(5000, 'x'), movie.substr(0, 100),
                                       movie.substr(0, movie.size() / 2), movie.substr(0, movie.size() - 1000)}) {
        Files::writeAtomically(path, content);
        playMovie(path);
        wait(3);
    }
    playMovie("");
    wait(0.1);
    EXPECT_EQ(results.size(), 6u);
    EXPECT_EQ(overlay->getChildCount(), 0);
}

}  // namespace
}  // namespace tavro
