#include "engine/core/BackgroundWork.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace tavro {

namespace {

constexpr int MostPictureWorkers = 8;

struct Job {
    BackgroundWork::Function work;
    BackgroundWork::Function done;
    bool finished = false;
};

/// All jobs of all workers, in the order they were given. One mutex guards this and every queue.
struct Ledger {
    std::mutex mutex;
    std::condition_variable jobFinished;
    std::list<Job> jobs;
    int running = 0;
    /// Waiting jobs that the exit must not drop.
    int mustFinish = 0;
    bool lockstep = false;
    bool exiting = false;
};

void stopWorkers()
{
    auto& ledger = immortal<Ledger>();
    std::unique_lock lock(ledger.mutex);
    ledger.exiting = true;
    ledger.jobFinished.wait(lock, [&] { return ledger.running == 0 && ledger.mustFinish == 0; });
}

}  // namespace

struct BackgroundWork::Queue {
    std::condition_variable jobAdded;
    std::deque<Job*> waiting;
    bool finishesAtExit = false;

    void serve()
    {
        auto& ledger = immortal<Ledger>();
        std::unique_lock lock(ledger.mutex);
        while (true) {
            jobAdded.wait(lock, [&] { return !waiting.empty() && (!ledger.exiting || finishesAtExit); });
            Job& job = *waiting.front();
            waiting.pop_front();
            ++ledger.running;
            if (finishesAtExit)
                --ledger.mustFinish;

            lock.unlock();
            job.work();
            lock.lock();

            job.finished = true;
            --ledger.running;
            ledger.jobFinished.notify_all();
        }
    }
};

BackgroundWork::BackgroundWork(int threadCount, AtExit atExit)
    : m_queue(std::make_shared<Queue>()), m_threadsToStart(threadCount)
{
    m_queue->finishesAtExit = atExit == AtExit::FinishWaiting;
}

BackgroundWork& BackgroundWork::instance()
{
    // A screen asks for dozens of pictures at once, and each is decoded alone, so they share the cores that the main
    // thread leaves.
    static BackgroundWork* const pictures = new BackgroundWork(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, MostPictureWorkers));
    return *pictures;
}

void BackgroundWork::run(Function job, Function done)
{
    auto& ledger = immortal<Ledger>();
    const std::lock_guard lock(ledger.mutex);
    if (m_threadsToStart > 0)
        std::atexit(stopWorkers);
    for (; m_threadsToStart > 0; --m_threadsToStart)
        std::thread(&Queue::serve, m_queue).detach();

    ledger.jobs.push_back({std::move(job), std::move(done)});
    m_queue->waiting.push_back(&ledger.jobs.back());
    if (m_queue->finishesAtExit)
        ++ledger.mustFinish;
    m_queue->jobAdded.notify_one();
}

void BackgroundWork::setLockstep(bool enabled)
{
    auto& ledger = immortal<Ledger>();
    const std::lock_guard lock(ledger.mutex);
    ledger.lockstep = enabled;
}

void BackgroundWork::deliverResults()
{
    auto& ledger = immortal<Ledger>();
    std::unique_lock lock(ledger.mutex);
    if (ledger.lockstep)
        ledger.jobFinished.wait(lock, [&] { return std::ranges::all_of(ledger.jobs, &Job::finished); });

    std::list<Job> finished;
    for (auto next = ledger.jobs.begin(); next != ledger.jobs.end();) {
        const auto job = next++;
        if (job->finished)
            finished.splice(finished.end(), ledger.jobs, job);
    }
    lock.unlock();

    // Each job goes as soon as it is done with, and with it what it made: a frame may take in dozens of pictures.
    for (; !finished.empty(); finished.pop_front()) {
        if (finished.front().done)
            finished.front().done();
    }
}

}  // namespace tavro
