/*
 * Checks how layouts and skeletons are loaded ahead of use by background workers. The first tests
 * parse a layout and compare the list of files it needs. The others queue requests, run frames
 * until the notices balance, and then look at the caches. A request announces a start and later a
 * complete, and the fixture records both and keeps their difference as the number still open. The
 * preloader and both caches are singletons, so the fixture empties the skeleton cache before it
 * begins.
 */
#include "engine/files/Files.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "support/PuppetTest.h"
#include "toolkit/layout/KSLayerJsonPreload.h"
#include "toolkit/layout/PreloadJsonResourceInfo.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <thread>

namespace tavro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class PreloadTest : public PuppetTest {
protected:
    // The changes of +1 and -1 make `pending` the number of requests that have started but not
    // completed.
    PreloadTest()
    {
        // The cache outlives a test, and those that run before this one in the same process may have filled it.
        cache.removeAllSkeletonData();
        listen(KSLayerJsonPreload::StartNotification, "start", 1);
        listen(KSLayerJsonPreload::CompleteNotification, "complete", -1);
    }

    // The word and the change are captured by copy because the handler runs long after this method
    // has returned. " mine" marks requests that carried this fixture as their user data, which
    // tells them from the nested ones.
    void listen(const char* notification, const std::string& word, int change)
    {
        EventDispatcher::instance().listen(notification, scene(), [=, this](const std::string& data) {
            heard.push_back(word + (KSLayerJsonPreload::getUserData(data) == this ? " mine" : ""));
            pending += change;
        });
    }

    // Relies on the start being announced as soon as a request is made, since with nothing pending
    // the loop ends before its first frame. The deadline turns a lost completion into a failure
    // instead of a hang. The ASSERT leaves only this method, and the calling test goes on.
    void finish()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (pending > 0 && std::chrono::steady_clock::now() < deadline)
            runFrame();
        ASSERT_EQ(pending, 0);
    }

    // The children and timelines are fragments of JSON, pasted in as they are. Several must be
    // joined by commas, and a missing comma or bracket makes the whole layout malformed.
    std::string writeLayout(const std::string& name, const std::string& children, const std::string& timelines = "")
    {
        return writeFile(name, R"({"Content": {"Content": {"ObjectData": {"ctype": "LayerObjectData", "Children": [)" +
                                   children + R"(]}, "Animation": {"Timelines": [)" + timelines + "]}}}}");
    }
    // The path is inserted without escaping, so it must not contain quotes or backslashes.
    static std::string node(const std::string& kind, const std::string& key, const std::string& path)
    {
        return formatText(R"({"ctype": "%sObjectData", "%s": {"Path": "%s"}})", kind.c_str(), key.c_str(),
                          path.c_str());
    }
    static std::string nest(const std::string& file) { return node("ProjectNode", "FileData", file); }
    void writePictures(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            writePicture(name, Image(2, 2, Red));
    }

    KSLayerJsonPreload& preloader = *KSLayerJsonPreload::getInstance();
    KSSkeletonDataCache& cache = *KSSkeletonDataCache::getInstance();
    std::vector<std::string> heard;
    // Counted from the notices and not from the task count, which can fall to 0 in the middle of a
    // request.
    int pending = 0;
};

// The layout mixes what must be listed with what must be passed over: the children of a LayoutOnly
// node, a frame name that is no file, and a timeline of another property. The skeleton names no
// atlas, so its path is derived from the JSON path.
TEST_F(PreloadTest, ListsTheNeedsOfASecondGenerationLayout)
{
    writePictures({"sprite.png", "pressed.png", "font.png", "key.png", "unseen.png"});
    const std::string unseen = node("Sprite", "FileData", "unseen.png");
    const std::string children =
        R"({"ctype": "PanelObjectData", "Children": [)" + node("Sprite", "FileData", "sprite.png") + "]}," +
        R"({"ctype": "SpriteObjectData", "LayoutOnly": true, "Children": [)" + unseen + "]}," +
        node("Sprite", "FileData", "a frame") + "," + node("Button", "PressedFileData", "pressed.png") + "," +
        node("TextBMFont", "LabelBMFontFile_CNB", "font.fnt") + "," + node("TRSkeleton", "JsonFile", Json) + "," +
        nest("inner.json");
    PreloadJsonResourceInfo needs;
    needs.parseJson(writeLayout("a.json", children,
                                R"({"Property": "FileData", "Frames": [{"TextureFile": {"Path": "key.png"}}]},
                                   {"Property": "Alpha", "Frames": [{"TextureFile": {"Path": "unseen.png"}}]})"));

    // No font.fnt was written, so font.png must come from the font's name. The nested layout does
    // not exist either, and the empty problem list shows that it is only listed, not opened.
    EXPECT_THAT(needs.images,
                UnorderedElementsAre("sprite.png", "pressed.png", "font.png", "key.png", FirstPage, SecondPage));
    EXPECT_THAT(needs.skeletons, ElementsAre(Pair(Json, AtlasFile)));
    EXPECT_THAT(needs.nestedLayouts, ElementsAre("inner.json"));
    EXPECT_THAT(problems, IsEmpty());
}

// Both layouts share one tree and differ only in "textures". While that is empty, the sheet is
// ignored and the single pictures are listed. Once it names a sheet, the sheet replaces them, with
// a path relative to the layout's folder. The skeleton's pages are needed either way.
TEST_F(PreloadTest, ListsTheSheetsOfAFirstGenerationLayoutInPlaceOfItsPictures)
{
    writePictures({"sprite.png", "normal.png", "font.png", "old/sheet.png"});
    // The custom property is JSON inside a JSON string, so its quotes are escaped and it has to be
    // parsed a second time.
    const std::string tree = R"("widgetTree": {"classname": "Panel", "children": [
        {"classname": "ImageView", "options": {"fileNameData": {"path": "sprite.png"}}},
        {"classname": "Button", "options": {"normalData": {"path": "normal.png"}}},
        {"classname": "LabelBMFont", "options": {"fileNameData": {"path": "font.fnt"}}},
        {"classname": "TRSkeletonView", "options": {"customProperty":
            "{\"JsonFile\": \"rig/puppet.json\", \"AtlasFile\": \"rig/puppet.atlas\"}"}}]}})";

    PreloadJsonResourceInfo loose;
    loose.parseJson(writeFile("old/a.json", R"({"textures": [], "texturesPng": ["sheet.png"], )" + tree));
    EXPECT_THAT(loose.images, UnorderedElementsAre("sprite.png", "normal.png", "font.png", FirstPage, SecondPage));

    PreloadJsonResourceInfo packed;
    packed.parseJson(writeFile("old/b.json", R"({"textures": ["sheet.plist"], "texturesPng": ["sheet.png"], )" + tree));
    EXPECT_THAT(packed.images, UnorderedElementsAre("old/sheet.png", FirstPage, SecondPage));
    EXPECT_THAT(packed.skeletons, ElementsAre(Pair(Json, AtlasFile)));
}

// The order matters to callers: the data must be in the cache when the callback runs, and the
// callback must come before the complete notice.
TEST_F(PreloadTest, ASkeletonIsCachedWithItsPagesBeforeTheCallbackAndTheNotice)
{
    cache.addSkeletonDataAsync(Json, AtlasFile, this,
                               [&](const std::string& json, const std::string& atlas, void* data) {
                                   EXPECT_EQ(data, this);
                                   EXPECT_TRUE(cache.getSkeletonData(json));
                                   heard.push_back(atlas);
                               });
    std::vector<int> taskCounts{preloader.getTaskCount()};
    // Only changes of the count are recorded. The sequence 1, 0, 1, 0 shows two background steps
    // one after the other, with a moment between them when no task is counted although the request
    // is still open.
    for (int frame = 0; frame < 20; ++frame) {
        runFrame();
        if (preloader.getTaskCount() != taskCounts.back())
            taskCounts.push_back(preloader.getTaskCount());
    }
    EXPECT_THAT(heard, ElementsAre("start mine", AtlasFile, "complete mine"));
    EXPECT_THAT(taskCounts, ElementsAre(1, 0, 1, 0));

    // Creating and drawing the puppet must upload nothing, because its pages are already textures.
    // The drawing has to come before the second reading, or a late upload would go unnoticed.
    const int uploads = Texture::getUploadCount();
    addToScene(KSSkeletonAnimation::createWithFile("rig/puppet"));
    EXPECT_TRUE(isNear(pixelAt({10, 100}), Red));
    EXPECT_EQ(Texture::getUploadCount(), uploads);
}

// With the pages in memory only the JSON files remain to be read, so a backlog must not be handed
// out one per frame.
TEST_F(PreloadTest, SkeletonsWhosePagesAreCachedAreReadAndCompleteTogether)
{
    constexpr int Skeletons = 4;
    auto& pictures = TextureCache::instance();
    // These references keep the pages in use for the length of the test.
    const std::vector held{pictures.load(FirstPage), pictures.load(SecondPage)};
    for (int index = 0; index < Skeletons; ++index)
        cache.addSkeletonDataAsync(writeFile(formatText("copy%d.json", index), JsonText), AtlasFile);

    std::vector<int> framesOfCompletion;
    for (int frame = 0; frame < 20 && std::ssize(framesOfCompletion) < Skeletons; ++frame) {
        runFrame();
        // Growing the vector to the number of completions fills the new places with the current
        // frame. If all four arrive in frame 3, it holds 3, 3, 3, 3.
        framesOfCompletion.resize(static_cast<std::size_t>(std::ranges::count(heard, "complete")), frame);
    }
    ASSERT_THAT(framesOfCompletion, SizeIs(Skeletons));
    // One a frame, the four would take four frames.
    EXPECT_EQ(framesOfCompletion.back(), framesOfCompletion.front()) << testing::PrintToString(framesOfCompletion);
    EXPECT_THAT(held, Not(Contains(nullptr)));
}

// With its first character cut off, the atlas still loads, but the preload finds only its second
// page. The request must complete without caching the skeleton, which is then loaded when a node
// first asks for it.
TEST_F(PreloadTest, ASkeletonWhosePageWasNotPreloadedIsLeftToItsFirstUser)
{
    writeFile(AtlasFile, AtlasText.substr(1));
    cache.addSkeletonDataAsync(Json, AtlasFile);
    finish();
    // These checks must come before the creation below, which loads whatever is still absent.
    EXPECT_FALSE(TextureCache::instance().contains(FirstPage));
    EXPECT_TRUE(TextureCache::instance().contains(SecondPage));
    EXPECT_FALSE(cache.getSkeletonData(Json));
    EXPECT_TRUE(KSSkeletonAnimation::createWithFile("rig/puppet"));
}

// b.json refers back to a.json and to itself, yet only three requests may start. The nested starts
// are announced before the outer request completes, so `pending` cannot touch 0 too early. Nested
// requests do not carry the user data.
TEST_F(PreloadTest, NestedLayoutsAreRequestsOfTheirOwnAndCirclesEnd)
{
    writePictures({"deep.png"});
    writeLayout("b.json", nest("a.json") + "," + nest("b.json"));
    writeLayout("c.json", node("Sprite", "FileData", "deep.png"));
    preloader.asyncPreload(writeLayout("a.json", nest("b.json") + "," + nest("c.json")), this);
    finish();
    // The extra time would bring to light any further request that the circle had set off.
    runFor(0.5);
    EXPECT_THAT(heard, ElementsAre("start mine", "start", "start", "complete mine", "complete", "complete"));
    EXPECT_TRUE(TextureCache::instance().contains("deep.png"));
}

// Four kinds of failure: an absent layout, a torn layout, a torn picture and an absent atlas. Each
// must still call back, in the order of the requests, and log one problem, because a caller that
// waits for completion would otherwise wait for good.
TEST_F(PreloadTest, MissingAndMalformedFilesStillComplete)
{
    writeFile("torn.png", "not a picture");
    std::vector<std::string> done;
    const auto note = [&](const std::string& file, void*) { done.push_back(file); };
    preloader.asyncPreload("absent.json", nullptr, note);
    preloader.asyncPreload(writeFile("torn.json", "{\"Content\": {"), nullptr, note);
    preloader.asyncPreload(writeLayout("a.json", node("Sprite", "FileData", "torn.png")), nullptr, note);
    preloader.asyncPreloadSkeleton(Json, "absent.atlas", nullptr, note);
    EXPECT_EQ(preloader.getTaskCount(), 4);
    finish();
    EXPECT_THAT(done, ElementsAre("absent.json", "torn.json", "a.json", Json));
    EXPECT_THAT(problems, SizeIs(4));
    EXPECT_FALSE(cache.getSkeletonData(Json));
}

// The filter runs on the thread that reads a file and holds it there until a second thread has
// arrived.
TEST_F(PreloadTest, TwoWorkersReadAtOnce)
{
    std::mutex mutex;
    std::condition_variable arrived;
    std::set<std::thread::id> readers;
    Files::instance().setDataFilter([&](Bytes&) {
        std::unique_lock lock(mutex);
        readers.insert(std::this_thread::get_id());
        arrived.notify_all();
        // Waiting releases the mutex, so the other reader can enter. A single worker would time
        // out on both files, 40 seconds in all, which is still within the 60 that finish() allows.
        EXPECT_TRUE(arrived.wait_for(lock, std::chrono::seconds(20), [&] { return readers.size() == 2; }));
    });
    preloader.asyncPreload(writeLayout("a.json", ""));
    preloader.asyncPreload(writeLayout("b.json", ""));
    finish();
    // The filter refers to local variables and must be taken out before they go.
    Files::instance().setDataFilter({});
    EXPECT_THAT(readers, SizeIs(2));
    // The main thread must not have read either file itself.
    EXPECT_THAT(readers, Not(Contains(std::this_thread::get_id())));
}

// Workers run at their own pace here, so the order and the frame of a completion are open. Only
// totals and the absence of problems can be checked.
TEST_F(PreloadTest, FreeRunningWorkersDoNotMindLoadsAndPurgesOnTheMainThread)
{
    constexpr int Skeletons = 30;
    const auto nameOf = [](int index) { return formatText("copy%d.json", index % Skeletons); };
    BackgroundWork::setLockstep(false);
    for (int index = 0; index < Skeletons; ++index)
        cache.addSkeletonDataAsync(writeFile(nameOf(index), JsonText), AtlasFile);

    // An interval of 0 runs this on every frame. The node made here is dropped at the end of its
    // statement, so its data may be purged at once while workers are still busy with the same
    // files. Creation must succeed whether or not the preload got there first.
    scene().schedule("meddle", 0, [&, frame = 0](float) mutable {
        EXPECT_TRUE(KSSkeletonAnimation::createWithFile(nameOf(++frame), AtlasFile));
        cache.removeUnusedSkeletonData();
        TextureCache::instance().removeUnused();
    });
    finish();
    // The scheduled function refers to locals of this test, so it must not outlive them.
    scene().unschedule("meddle");
    // One start and one complete for each skeleton, even for those that the main thread had loaded
    // already.
    EXPECT_THAT(heard, SizeIs(2 * Skeletons));
    EXPECT_EQ(preloader.getTaskCount(), 0);
    EXPECT_THAT(problems, IsEmpty());
}

}  // namespace
}  // namespace tavro
