/*
 * Runs each selected test in a process of its own and gives tests the means to play, to restart
 * the game and to serve it damaged files. The listener at the top starts the program again with a
 * filter for one test, and in that process the fixture plays. conclude() ends a play by recording
 * a failed scene, shutting the game down and checking the misses. Earlier runs go through the same
 * ending in a child process and share only the data folder with the test. The monkey's plays end
 * in expectTheMapToTakeATouch(), which shows that the game still responds.
 */
#include "play/support/PlayTest.h"

#include "app/scenes/GameFinishDialog.h"
#include "app/scenes/NVPBaseExtension.h"
#include "engine/files/Files.h"
#include "engine/render/Window.h"
#include "engine/scene/NameLookups.h"
#include "framework/dialogs/TRModalDialog.h"
#include "hub/map/P032.h"
#include "pet/Role.h"
#include "play/ChildProcess.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace tavro {

namespace {

constexpr double SecondsBetweenBackKeys = 1;
constexpr double SecondsAtOneStage = 3;
// Keeps the seeds of rompAt() apart from those of romp(), which count up from 1: stage 2 is played
// with seed 102.
constexpr std::uint32_t FirstSeedAtOneStage = 100;

const Query BackButton = withFile("common/back.png");
const Query NextButton = withFile("common/next.png");

std::string nameOf(const testing::TestInfo& test)
{
    return std::string(test.test_suite_name()) + '.' + test.name();
}

std::string nameOf(Size size)
{
    return formatText("%.0fx%.0f", size.width, size.height);
}

double numberFromEnvironment(const char* variable, double fallback)
{
    // The fallback serves only when the variable is unset. Text that does not begin with a number
    // gives 0.
    const char* text = std::getenv(variable);
    return text ? std::strtod(text, nullptr) : fallback;
}

/// The game's state is process-wide. When several tests have been selected, this starts the program anew for each.
class ProcessPerTest final : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& unit) override
    {
        // This ends the recursion: a process started for one test has one test to run, returns
        // here and lets GoogleTest run it.
        if (unit.test_to_run_count() <= 1)
            return;

        std::string failed;
        for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
            for (int index = 0; index < unit.GetTestSuite(suite)->total_test_count(); ++index) {
                const testing::TestInfo& test = *unit.GetTestSuite(suite)->GetTestInfo(index);
                // should_run() respects the filter that the program was given, so tests left out
                // of the selection are not started.
                if (test.should_run() && !runAlone(test))
                    failed += "  " + nameOf(test) + '\n';
            }
        }
        std::cout << "\nRan " << unit.test_to_run_count() << " tests. " << (failed.empty() ? "All passed." : "Failed:")
                  << '\n'
                  << failed;
        // GoogleTest calls this before it runs a test, so leaving here keeps the tests from
        // running a second time in this process.
        std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    static bool runAlone(const testing::TestInfo& test)
    {
        const std::string filter = "--gtest_filter=" + nameOf(test);
        std::cout << nameOf(test) << '\n';
        return runInChildProcess([&] {
            // On success execl replaces the child with this same program and does not return. The
            // line after it is reached only when the start failed, and counts the test as failed.
            execl("/proc/self/exe", "play_tests", filter.c_str(), "--gtest_brief=1", nullptr);
            return false;
        });
    }
};

// The variable exists for its initializer, which adds the listener before main() runs the tests.
// The listeners take ownership of what is appended, hence the release().
const bool ProcessPerTestIsOn = [] {
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<ProcessPerTest>().release());
    return true;
}();

}  // namespace

std::string nameOfDamage(const testing::TestParamInfo<LayoutDamage>& damage)
{
    return damage.param.name;
}

std::string nameOfShape(const testing::TestParamInfo<Size>& shape)
{
    return nameOf(shape.param);
}

PlayTest::PlayTest()
{
    // An unset or empty variable leaves the screen as it is. Constructors of derived fixtures run
    // later, so a size that they set, as OnEveryShape does, wins over this one.
    const char* shape = std::getenv("TAVRO_SCREEN_SIZE");
    if (!shape || !*shape)
        return;
    const auto size = Window::parseSize(shape);
    if (!size)
        throw PlayError("TAVRO_SCREEN_SIZE wants a width and a height, such as 1024x768");
    setScreenSize(*size);
}

PlayTest::~PlayTest()
{
    conclude();
}

void PlayTest::conclude()
{
    // The tree and the picture need a running scene, so they are taken before the shutdown. A test
    // that fails before the launch has neither.
    if (HasFailure() && isLaunched() && Director::instance().getRunningScene()) {
        std::cout << "The scene after " << getTime() << " s:\n" << outlineOf(getRoot());
        screenshot("failed/" + nameOf(*testing::UnitTest::GetInstance()->current_test_info()));
    }

    // The misses are checked after the shutdown, so that one which comes up during it can still
    // count.
    shutDown();
    expectNoMisses();
}

void PlayTest::expectNoMisses() const
{
    std::vector<std::string> misses = getMisses();
    // unique() drops only equal neighbours, so the names are sorted first: b, a, b becomes a, b.
    std::ranges::sort(misses);
    misses.erase(std::unique(misses.begin(), misses.end()), misses.end());
    if (!misses.empty() && !m_allowsMisses)
        ADD_FAILURE() << "The game missed " << testing::PrintToString(misses);
}

void PlayTest::inEarlierRun(const std::function<void()>& play)
{
    inOtherProcess(play, false);
}

void PlayTest::inKilledRun(const std::function<void()>& play)
{
    inOtherProcess(play, true);
}

void PlayTest::inOtherProcess(const std::function<void()>& play, bool killed)
{
    if (isLaunched())
        throw PlayError("An earlier run must come before this one launches the game");

    // The other process works on the same data folder, so values set so far must be in the file
    // before it starts.
    settings().flush();
    const auto work = [&] {
        try {
            play();
        } catch (const std::exception& error) {
            // Caught here, the error becomes a failure, and conclude() can still print the scene
            // that the play got stuck in.
            ADD_FAILURE() << error.what();
        }
        if (!killed) {
            conclude();
        } else {
            // The game must not end first: whatever its ending would save stays unsaved.
            expectNoMisses();
            // After a failure the run is lost anyway, so it may end normally to print the scene.
            if (HasFailure())
                conclude();
        }
        // Failures recorded in the child do not reach this process. Its result does, and is turned
        // into an error below.
        return !HasFailure();
    };
    if (!(killed ? runInKilledChildProcess(work) : runInChildProcess(work)))
        throw PlayError(killed ? "The killed run failed" : "The earlier run failed");
    // Reads the settings again, because the other process may have changed the file.
    openSettings();
}

void PlayTest::writePicture(const char* folderVariable, const std::string& name, const Image& picture) const
{
    const char* folder = std::getenv(folderVariable);
    if (!folder || !*folder)
        return;

    // The name may hold a subfolder, so the folder is taken from the whole path and created before
    // saving.
    const std::string path = withTrailingSlash(folder) + name + ".png";
    EXPECT_TRUE(Files::createFolders(folderOf(path)) && picture.save(path, false));
}

void PlayTest::serveInstead(const std::string& file, const std::string& text)
{
    // The copy keeps the file's own path below this folder, so the game finds it under the name
    // that it asks for.
    const std::string folder = getDataFolder() + "broken/";
    ASSERT_TRUE(Files::createFolders(folderOf(folder + file)));
    ASSERT_TRUE(Files::writeAtomically(folder + file, text));
    Files::instance().addSearchPath(folder, true);
    allowMisses();
}

void PlayTest::serveWithout(const std::string& file)
{
    namespace fs = std::filesystem;
    // A pack of links to the pack's own files and folders, but for the folders on the way to the file, and the file.
    fs::path from = Files::instance().getSearchPaths().back();
    // For "a/b.json" the first round links all of the pack but "a", and the second makes "a" a
    // real folder and links all in it but "b.json". Linking "a" itself would bring the file back.
    fs::path to = getDataFolder() + "pack";
    for (const fs::path& part : fs::path(file)) {
        ASSERT_TRUE(fs::exists(from / part)) << from / part;
        fs::create_directory(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != part)
                fs::create_symlink(entry.path(), to / entry.path().filename());
        }
        from /= part;
        to /= part;
    }
    Files::instance().setResourceFolder(getDataFolder() + "pack");
    allowMisses();
}

void PlayTest::expectLeftForTheMap(const std::string& file, const LayoutDamage& damage,
                                   const std::function<void()>& play)
{
    // The layout is read before the damaged copy is served.
    LayoutEdit layout(file);
    ASSERT_GT(damage.apply(layout), 0) << "the layout has nothing to damage";
    serveInstead(file, layout.getText());
    std::vector<std::pair<std::string, std::string>> misses;
    // Other files may miss names too, so only misses of this layout are kept.
    NameLookups::listenForMisses([&](const std::string& where, std::string_view name, std::string_view parent) {
        if (where == file)
            misses.emplace_back(name, parent);
    });
    try {
        play();
    } catch (const PlayError& error) {
        // An early end is expected when the screen could not be built, so the error is printed and
        // does not fail the test.
        std::cout << error.what() << '\n';
    }
    // The listener writes into a local variable, so it is taken off before this method returns.
    // What the map misses from here on is not collected.
    NameLookups::listenForMisses({});
    waitForGame(MainMap);
    expectTheMapToTakeATouch();
    EXPECT_NE(std::ranges::find(misses, std::pair<std::string, std::string>(damage.missing, damage.parent)),
              misses.end())
        << "no miss names \"" << damage.missing << "\" in \"" << damage.parent << '"';
}

void PlayTest::screenshot(const std::string& name)
{
    // At 1024x768 "salon/combed" becomes "salon/combed-1024x768", so pictures of several shapes
    // lie side by side. The default shape has no suffix.
    const std::string shape = getScreenSize() == DefaultScreenSize ? "" : '-' + nameOf(getScreenSize());
    writePicture("TAVRO_SCREENSHOTS", name + shape, takePicture());
}

void PlayTest::showcase(const std::string& name)
{
    screenshot(name);
    // The subfolder is cut off here, so showcases need names that differ in their last part.
    if (getScreenSize() == DefaultScreenSize)
        writePicture("TAVRO_SHOWCASE", name.substr(folderOf(name).size()), takePicture());
}

void PlayTest::runMonkey(std::uint32_t seed, double seconds, Monkey::Habits habits)
{
    // The offset is added to the seed of every run, so a test with several monkeys repeats all of
    // them with one value.
    const auto offset = static_cast<std::uint32_t>(numberFromEnvironment("TAVRO_MONKEY_SEED", 0));
    seconds = numberFromEnvironment("TAVRO_MONKEY_SECONDS", seconds);
    // Before it plays, because a crash would leave no time to say it.
    std::cout << "Monkey " << seed << " plays for " << seconds << " s. To repeat: TAVRO_MONKEY_SEED=" << offset
              << " TAVRO_MONKEY_SECONDS=" << seconds << " TAVRO_SCREEN_SIZE=" << nameOf(getScreenSize()) << std::endl;
    const double start = getTime();
    const double inForeground = Monkey(*this, seed + offset, std::move(habits)).play(seconds);
    std::cout << "Monkey " << seed << " played " << formatText("%.1f", inForeground) << " s in the foreground, "
              << formatText("%.1f", getTime() - start) << " s in all" << std::endl;
}

Monkey::Habits PlayTest::stayingInTheGame()
{
    // Taken now and captured by value, because by the time that the monkey asks, another screen
    // may be running.
    const int game = getGameNumber();
    return {.backKeysPerMinute = 0, .avoided = BackButton, .until = [this, game] { return isOver(game); }};
}

Monkey::Habits PlayTest::stayingOnTheStage(int game, int step)
{
    return {.backKeysPerMinute = 0, .avoided = BackButton || NextButton, .until = [this, game, step] {
                return isPast(game, step);
            }};
}

bool PlayTest::isOver(int game)
{
    // Checked first, because the dialog is looked for on the screen of the given game.
    if (getGameNumber() != game)
        return true;
    // The screen is the scene's first node and the dialog a child of it: cheap enough for every move of a monkey.
    const RefPtr<Node> screen = find(ofKind<PBase>());
    return std::ranges::any_of(screen->getChildren(), [](const RefPtr<Node>& child) {
        return dynamic_cast<const GameFinishDialog*>(child.get()) != nullptr;
    });
}

bool PlayTest::isPast(int game, int step)
{
    if (isOver(game))
        return true;
    // A screen without steps is never past one: it counts as passed only when the game is over.
    const auto* steps = dynamic_cast<const NVPBaseExtension*>(find(ofKind<PBase>()).get());
    return steps && steps->getCurrentStep() > step;
}

Role& PlayTest::findPet(const Query& place)
{
    // The cast to a reference throws if the node is no Role. The reference does not keep the pet
    // alive, so it must not be used after its scene has gone.
    return dynamic_cast<Role&>(*waitFor(ofClass("Role") && inside(place)));
}

std::string PlayTest::pictureIn(const Role& pet, const std::string& slot)
{
    return pet.getSlot(slot)->getAttachment()->getTexture()->getName();
}

void PlayTest::backToMap()
{
    // The first press comes at once and later ones at least a second apart. The condition is asked
    // many times, and would otherwise press at each asking.
    double nextPress = getTime();
    waitUntil("the back key to lead to the map", [&] {
        if (getGameNumber() != MainMap && getTime() >= nextPress) {
            press(Key::Back);
            nextPress = getTime() + SecondsBetweenBackKeys;
        }
        return getGameNumber() == MainMap;
    });
    waitForGame(MainMap);
}

void PlayTest::expectTheMapToTakeATouch()
{
    backToMap();
    // The back key closes the map's dialogs, its button closes the building's window, and the gift car and a level-up
    // end by themselves. Between the car's stops neither is seen, and the map still takes no touch.
    const Query busy = named("carLayer") || "lv_window" || ofKind<TRModalDialog>();
    const auto takesTouches = [&] {
        const auto map = find(ofClass("P032"));
        return map && dynamic_cast<const P032&>(*map).getTouchOn();
    };
    // Each round acts, waits a second and then looks, so that what the press closed has time to
    // go, and a dialog that the press opened is seen and closed in the next round.
    waitUntil("the map to settle", [&] {
        if (shows("lv_window"))
            tap("buildUI/icon");
        else
            press(Key::Back);
        wait(1);
        // The lesson takes its touches itself.
        return shows(named("buildUI/icon") || "tutorial") && !shows(busy) && (shows("tutorial") || takesTouches());
    });
    // Until its lesson is done, the map opens only the house that the lesson shows.
    const Nodes lesson = shows("tutorial") ? findAllEvenHidden(withFile("teachMask.png")) : Nodes();
    // During the lesson the tap goes to where the mask stands, even if it is hidden. Otherwise any
    // house on the screen will do.
    tap(lesson.empty() ? Spot(ofClass("Room") && onScreen()) : Spot(lesson.front()->getWorldPosition()));
    EXPECT_TRUE(waitAtMost(5, [&] { return shows("houseUI"); })) << "the map took no touch";
    // The back key closes the house only once it has opened.
    waitUntil("the house to close", [&] {
        press(Key::Back);
        wait(1);
        return shows("buildUI/icon");
    });
}

void PlayTest::romp(const std::vector<Stage>& stages, double restSeconds)
{
    // Remembered from the start, so that leaving for another screen counts as being past every
    // stage.
    const int game = getGameNumber();
    std::uint32_t seed = 0;
    for (const Stage& stage : stages) {
        // Only a monkey moves the game on without a lead, and it stops at the first step that it ends.
        ensure(!isPast(game, stage.step),
               formatText("the game not yet past step %d when its monkey comes", stage.step));
        runMonkey(++seed, stage.monkeySeconds, stayingOnTheStage(game, stage.step));
        // The rest comes before the second look, so a step that the monkey set going and that ends
        // by itself a little later still counts as ended. Leading on then would act on the wrong
        // step.
        wait(restSeconds);
        if (isPast(game, stage.step)) {
            std::cout << "Monkey " << seed << " ended step " << stage.step << " itself" << std::endl;
            continue;
        }
        stage.leadOn();
    }
    expectTheMapToTakeATouch();
}

void PlayTest::rompAt(std::size_t stage, const std::vector<Stage>& stages, double restSeconds)
{
    const int game = getGameNumber();
    // No monkey has played yet, so every earlier stage is led through without asking whether it is
    // past. For stage 2 these are stages 0 and 1.
    for (std::size_t earlier = 0; earlier < stage; ++earlier) {
        wait(restSeconds);
        stages.at(earlier).leadOn();
    }
    runMonkey(FirstSeedAtOneStage + static_cast<std::uint32_t>(stage), SecondsAtOneStage,
              stayingOnTheStage(game, stages.at(stage).step));
    expectTheMapToTakeATouch();
}

}  // namespace tavro
