// libFuzzer's targets: each hands the input to one reader, and then uses what was read as the game would.
// `--reader=NAME` chooses one. See scripts/fuzz.

#include "engine/actions/Actions.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/drawables/ParticleSystem.h"
#include "engine/files/Settings.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "skeleton/SkeletonNode.h"
#include "skeleton/SkeletonReader.h"
#include "toolkit/layout/KSLayerJson.h"
#include "toolkit/layout/PreloadJsonResourceInfo.h"
#include "toolkit/utils/CurveFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>

namespace tavro {
namespace {

/// Small, since software GL would otherwise take most of the time.
constexpr int ScreenSide = 16;
constexpr std::string_view ReaderOption = "--reader=";

// Aborts rather than exits, because libFuzzer takes an abort for a crash and keeps the input that
// led to it.
[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

// The folder is made at the first call and then serves every run of the process.
const std::string& scratchFolder()
{
    static const TemporaryFolder folder;
    return folder.path();
}

// For the readers that take a path. Each call overwrites the same file, so a path from an earlier
// call shows the newest input. The stream is a temporary and closes at the end of its statement,
// so the file is complete before its path is returned.
std::string asFile(std::string_view input)
{
    const std::string path = scratchFolder() + "input";
    std::ofstream(path, std::ios::binary) << input;
    return path;
}

// Time moves only by what the caller passes in, so a run does not depend on how fast the machine
// is.
void runFrame(double seconds)
{
    static SimulatedClock clock;
    Clock::use(&clock);
    clock.advance(seconds);
    Director::instance().runFrame(false);
}

// Runs once, before the first input. The scene put in place here stays for all later runs, and
// show() adds its nodes to it.
void startEngine()
{
    std::string failure;
    // Releasing the pointer leaves the window open until the process ends, with no destructor to
    // close it during exit.
    static const Window* const window =
        Window::open({.width = ScreenSide, .height = ScreenSide, .offscreen = true}, failure).release();
    if (!window)
        fail(failure);

    View::instance().setFrameSize(window->getPixelSize());
    BackgroundWork::setLockstep(true);
    Files::instance().setResourceFolder(TAVRO_ASSETS);
    // Particle files and atlases look for their pictures beside themselves.
    Image(4, 4).save(scratchFolder() + "picture.png");
    Director::instance().startAnimation();
    Director::instance().replaceScene(Scene::create());
    runFrame(0);
}

/// Lets the node live in the scene for a few frames, and draws it.
void show(const RefPtr<Node>& node)
{
    Director::instance().getRunningScene()->addChild(node);
    // One usual frame and two long ones, 0.216 seconds in all.
    for (const double seconds : {0.016, 0.1, 0.1})
        runFrame(seconds);
    Director::instance().drawFrame();
    // The scene is shared by all inputs, so the node has to leave it again. The caller's reference
    // keeps it alive until then.
    node->removeFromParent();
    runFrame(0);
}

// Two readers get the same file. A layout that cannot be created is a normal outcome for a broken
// input, and ends the run quietly.
void fuzzLayout(std::string_view input)
{
    const std::string file = asFile(input);
    PreloadJsonResourceInfo().parseJson(file);
    if (const auto layout = KSLayerJson::create(file)) {
        layout->playAllAnimation(true, true);
        show(layout);
    }
}

/// The input is an atlas, a form feed and a skeleton file, because the two name each other's parts.
void fuzzSkeleton(std::string_view input)
{
    const std::size_t split = input.find('\f');
    // Without a form feed the split is npos and the whole input is read as an atlas, so such
    // inputs still exercise that reader. The check below must come before the skeleton is cut out:
    // npos + 1 wraps to 0, which would hand the atlas text to the skeleton reader.
    const auto atlas = Atlas::parse(input.substr(0, split), scratchFolder(), "atlas");
    if (split == std::string_view::npos || !atlas || !atlas->loadTextures())
        return;
    const auto data = SkeletonReader(atlas).parse(input.substr(split + 1), "skeleton");
    if (!data)
        return;

    const auto node = makeRef<SkeletonNode>(data);
    for (const auto& skin : data->skins)
        node->setSkin(skin.name);
    for (const SkeletonAnimation& animation : data->animations) {
        node->playOnTrack(0, animation.name, true);
        // Looks at the start, at a point soon after and, 5 seconds later, at a time by which a
        // short animation has looped.
        for (const float seconds : {0.0f, 0.3f, 5.0f})
            node->update(seconds);
    }
    // Called for the work it does; the result is not needed.
    node->getBoundingBox();
    show(node);
}

void fuzzAtlas(std::string_view input)
{
    PreloadJsonResourceInfo().parseAtlasFile(asFile(input));
    const auto atlas = Atlas::parse(input, scratchFolder(), "atlas");
    if (!atlas || !atlas->loadTextures())
        return;

    // Tries every line of the input as a region's name. Lines that name no region find nothing and
    // are passed over, but a region that is found must have a texture once the textures have
    // loaded.
    while (!input.empty()) {
        const AtlasRegion* region = atlas->findRegion(takeLine(input));
        if (region && !atlas->getTexture(*region))
            fail("A region has no texture");
    }
}

void fuzzParticles(std::string_view input)
{
    if (const auto particles = ParticleSystem::create(asFile(input)))
        show(particles);
}

void fuzzCurves(std::string_view input)
{
    const CurveFile file(asFile(input));
    file.getCurves();
    const auto node = makeRef<Node>();
    // The same curves are turned into actions both open and closed, and all of them run on one
    // node at once.
    for (const bool closed : {false, true}) {
        for (const CurveFile::Actions& actions : file.makeActions(0.05f, closed)) {
            for (const auto& action : actions)
                node->runAction(action);
        }
    }
    show(node);
}

/// Whatever could be read has to survive being saved.
void fuzzSettings(std::string_view input)
{
    const std::string file = asFile(input);
    Settings before;
    before.open(file);
    Files::remove(file + ".damaged");
    before.setString("fuzzed", "yes");
    if (!before.flush())
        fail("The settings cannot be saved");

    // Reads back what the flush has just written, to be compared with the settings still in
    // memory.
    Settings after;
    after.open(file);
    // Each key is read as three types, whichever its value has, so a change of type shows as well
    // as a change of value.
    const auto read = [](const Settings& settings, const std::string& key) {
        return std::tuple(settings.getBool(key), settings.getInt(key), settings.getString(key));
    };
    // The input is parsed once more just to learn its keys. If it is no JSON at all, the empty
    // value leaves nothing to compare.
    for (const Value& entry : parseJson(input, "settings", UnreadableEntries::LeaveOut).value_or(Value())) {
        // Only has to survive the call; the number is not compared.
        before.getFloat(entry.key());
        if (read(before, entry.key()) != read(after, entry.key()))
            fail("Saving has changed " + entry.key());
    }
}

struct Target {
    std::string_view reader;
    void (*run)(std::string_view input);
};

constexpr Target Targets[] = {{"layouts", fuzzLayout},      {"skeletons", fuzzSkeleton}, {"atlases", fuzzAtlas},
                              {"particles", fuzzParticles}, {"curves", fuzzCurves},      {"settings", fuzzSettings}};

// Set once by LLVMFuzzerInitialize, and used for every input after that.
const Target* s_target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments)
{
    // libFuzzer ignores options that start with two dashes, so this one can stand among its own.
    // If several name a reader, the last one counts; an unknown name leaves the target unset.
    for (const std::string_view argument : std::span(*arguments, static_cast<std::size_t>(*count))) {
        for (const Target& target : Targets) {
            if (argument.starts_with(ReaderOption) && argument.substr(ReaderOption.size()) == target.reader)
                s_target = &target;
        }
    }
    if (!s_target)
        fail("Choose a reader with --reader=NAME");

    startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Seeded anew for each input, so that a crash does not depend on the inputs that ran before
    // it.
    Random::fixSeed(1);
    s_target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

}  // namespace tavro
