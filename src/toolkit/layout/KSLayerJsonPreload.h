#pragma once

#include "engine/core/BackgroundWork.h"

#include <deque>
#include <string>
#include <vector>

namespace tavro {

/// One request to the preloader.
struct PreloadInfo {
    using Callback = std::function<void(const std::string& file, void* userData)>;

    std::string file;
    /// Empty for a layout; otherwise the file is a skeleton.
    std::string atlasFile;
    void* userData = nullptr;
    Callback callback;
    /// The nesting layouts that led to this one.
    std::vector<std::string> outerLayouts;
};

/// Fills the texture and skeleton caches with what a layout or a skeleton needs, while the game goes on. A worker lists
/// the request's needs, the texture cache loads its pictures, and a worker reads its skeletons. A request completes
/// even when files are missing or malformed. All calls and callbacks belong to the main thread.
class KSLayerJsonPreload final {
public:
    using Callback = PreloadInfo::Callback;

    /// Custom events, one of each for every request. A nested layout is a request of its own, without user data, which
    /// starts before the outer one completes.
    static constexpr const char* StartNotification = "AsyncPreloadStartNotification";
    static constexpr const char* CompleteNotification = "AsyncPreloadCompleteNotification";

    static KSLayerJsonPreload* getInstance();
    /// The user data that one of the two events carries.
    static void* getUserData(const std::string& eventData);

    /// The callback may be empty. It runs just before the completion notice.
    void asyncPreload(const std::string& file, void* userData = nullptr, Callback callback = {});
    void asyncPreloadSkeleton(const std::string& jsonFile, const std::string& atlasFile, void* userData = nullptr,
                              Callback callback = {});
    /// Gives no start notice.
    void asyncPreload(PreloadInfo request);

    /// The requests that are with the workers or wait for their turn; not the one whose pictures are loading.
    int getTaskCount() const { return m_taskCount; }

private:
    static constexpr int WorkerCount = 2;

    struct Task;
    using TaskPtr = std::shared_ptr<Task>;

    void announce(PreloadInfo request);
    void handToWorker(const TaskPtr& task, void (Task::*work)());
    void onCheckPreloadTimer();
    void preloadNestedLayouts(const Task& task);
    void loadImages(const TaskPtr& task);
    void onImageAnswered();
    void onAsyncLoadImageAllCompleted();
    void finishImagePhase();
    static void doCallback(const Task& task);

    BackgroundWork m_workers{WorkerCount};
    std::deque<TaskPtr> m_results;
    int m_taskCount = 0;
    /// Only one request at a time loads its pictures.
    TaskPtr m_loading;
    std::size_t m_answersDue = 0;
    /// The request that is loading its pictures found them all in the cache.
    bool m_imagesWereCached = false;
};

}  // namespace tavro
