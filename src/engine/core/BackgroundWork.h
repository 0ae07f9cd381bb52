#pragma once

#include <functional>
#include <memory>

namespace tavro {

/// Worker threads that take jobs from a queue. What follows a job runs on the main thread at the end of a frame. At
/// the program's exit, running jobs finish before anything is destroyed, and waiting ones are dropped unless their
/// queue is to finish them.
class BackgroundWork final {
public:
    using Function = std::function<void()>;
    enum class AtExit { DropWaiting, FinishWaiting };

    /// The threads start with the first job and last as long as the process.
    explicit BackgroundWork(int threadCount = 1, AtExit atExit = AtExit::DropWaiting);

    /// The workers that load pictures, up to eight. Their jobs may finish in any order.
    static BackgroundWork& instance();

    /// Runs `job` on a worker, and then `done` on the main thread. Both are destroyed on the main thread.
    void run(Function job, Function done = {});

    /// In lockstep each frame waits at its end for all jobs, so that a scripted run repeats exactly.
    static void setLockstep(bool enabled);
    /// Calls `done` of the finished jobs of all workers, oldest first. The director ends each frame with it.
    static void deliverResults();

private:
    struct Queue;

    std::shared_ptr<Queue> m_queue;
    int m_threadsToStart;
};

}  // namespace tavro
