#include "toolkit/layout/KSLayerJsonPreload.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/files/Files.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "toolkit/layout/PreloadJsonResourceInfo.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <filesystem>

namespace tavro {

namespace {

constexpr const char* CheckKey = "check";
constexpr const char* ImagesLoadedKey = "images loaded";

/// The phase ends with its slowest picture, so the largest files go to the workers first.
std::vector<std::string> largestFirst(const std::set<std::string>& images)
{
    std::vector<std::pair<std::uintmax_t, std::string>> sized;
    sized.reserve(images.size());
    for (const std::string& image : images) {
        std::error_code unknown;
        const auto bytes = std::filesystem::file_size(Files::instance().fullPath(image), unknown);
        sized.emplace_back(unknown ? 0 : bytes, image);
    }
    std::ranges::stable_sort(sized, std::greater{}, &std::pair<std::uintmax_t, std::string>::first);

    std::vector<std::string> order;
    order.reserve(sized.size());
    for (auto& [bytes, image] : sized)
        order.push_back(std::move(image));
    return order;
}

void post(const char* notification, void* userData)
{
    EventDispatcher::instance().dispatch(notification, std::to_string(std::bit_cast<std::uintptr_t>(userData)));
}

}  // namespace

/// A request on its way. It belongs to one thread at a time, and holds no texture, so no worker can release one.
struct KSLayerJsonPreload::Task {
    PreloadInfo request;
    PreloadJsonResourceInfo needs;
    std::map<std::string, RefPtr<KSSkeletonData>> skeletons;
    bool skeletonsLoaded = false;

    void listNeeds()
    {
        if (request.atlasFile.empty())
            needs.parseJson(request.file);
        else
            needs.parseSkeletonJson(request.file, request.atlasFile);
    }

    void readSkeletons()
    {
        for (const auto& [jsonFile, atlasFile] : needs.skeletons)
            skeletons[jsonFile] = KSSkeletonData::read(jsonFile, atlasFile);
        skeletonsLoaded = true;
    }
};

KSLayerJsonPreload* KSLayerJsonPreload::getInstance()
{
    return &immortal<KSLayerJsonPreload>();
}

void* KSLayerJsonPreload::getUserData(const std::string& eventData)
{
    std::uintptr_t address = 0;
    std::from_chars(eventData.data(), eventData.data() + eventData.size(), address);
    return std::bit_cast<void*>(address);
}

void KSLayerJsonPreload::asyncPreload(const std::string& file, void* userData, Callback callback)
{
    announce({.file = file, .userData = userData, .callback = std::move(callback)});
}

void KSLayerJsonPreload::asyncPreloadSkeleton(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                                              Callback callback)
{
    announce({.file = jsonFile, .atlasFile = atlasFile, .userData = userData, .callback = std::move(callback)});
}

void KSLayerJsonPreload::announce(PreloadInfo request)
{
    post(StartNotification, request.userData);
    asyncPreload(std::move(request));
}

void KSLayerJsonPreload::asyncPreload(PreloadInfo request)
{
    handToWorker(std::make_shared<Task>(Task{std::move(request)}), &Task::listNeeds);
}

void KSLayerJsonPreload::handToWorker(const TaskPtr& task, void (Task::*work)())
{
    m_workers.run([task, work] { (*task.*work)(); }, [this, task] { m_results.push_back(task); });
    if (m_taskCount++ == 0)
        Scheduler::instance().schedule(this, CheckKey, 0, [this](float) { onCheckPreloadTimer(); });
}

void KSLayerJsonPreload::onCheckPreloadTimer()
{
    // Each request that is done, and each whose pictures were all cached already, makes room for the next at once,
    // rather than a frame later.
    while (!m_loading && !m_results.empty()) {
        const TaskPtr task = std::move(m_results.front());
        m_results.pop_front();
        if (task->skeletonsLoaded) {
            doCallback(*task);
        } else {
            preloadNestedLayouts(*task);
            loadImages(task);
        }

        if (--m_taskCount == 0)
            Scheduler::instance().unschedule(this, CheckKey);
        if (std::exchange(m_imagesWereCached, false))
            finishImagePhase();
    }
}

void KSLayerJsonPreload::preloadNestedLayouts(const Task& task)
{
    std::vector<std::string> chain = task.request.outerLayouts;
    chain.push_back(task.request.file);
    for (const std::string& file : task.needs.nestedLayouts) {
        if (std::ranges::find(chain, file) == chain.end())
            announce({.file = file, .outerLayouts = chain});
    }
}

void KSLayerJsonPreload::loadImages(const TaskPtr& task)
{
    // One answer more than there are pictures, given below, also ends a request that has none.
    m_loading = task;
    m_answersDue = task->needs.images.size() + 1;
    for (const std::string& image : largestFirst(task->needs.images))
        TextureCache::instance().loadInBackground(image, [this](const RefPtr<Texture>&) { onImageAnswered(); });
    // A request without pictures still completes on the next frame.
    m_imagesWereCached = m_answersDue == 1 && !task->needs.images.empty();
    if (!m_imagesWereCached)
        onImageAnswered();
}

void KSLayerJsonPreload::onImageAnswered()
{
    if (--m_answersDue == 0)
        Scheduler::instance().scheduleOnce(this, ImagesLoadedKey, 0, [this](float) { onAsyncLoadImageAllCompleted(); });
}

void KSLayerJsonPreload::onAsyncLoadImageAllCompleted()
{
    finishImagePhase();
    // The next pictures need not wait a frame, and are decoded while a worker reads this request's skeletons.
    onCheckPreloadTimer();
}

void KSLayerJsonPreload::finishImagePhase()
{
    const TaskPtr task = std::exchange(m_loading, nullptr);
    if (task->needs.skeletons.empty()) {
        doCallback(*task);
    } else {
        std::erase_if(task->needs.skeletons, [](const auto& files) {
            return KSSkeletonDataCache::getInstance()->getSkeletonData(files.first);
        });
        handToWorker(task, &Task::readSkeletons);
    }
}

void KSLayerJsonPreload::doCallback(const Task& task)
{
    // A skeleton whose pages did not arrive is left to its first user, rather than stalling this frame.
    for (const auto& [jsonFile, data] : task.skeletons) {
        if (data && data->getAtlas().arePagesCached())
            KSSkeletonDataCache::getInstance()->adopt(jsonFile, data);
    }

    const PreloadInfo& request = task.request;
    if (request.callback)
        request.callback(request.file, request.userData);
    post(CompleteNotification, request.userData);
}

}  // namespace tavro
