/*
 * Times game frames, repeated calls or loading, and sets each result beside a hand-made reference
 * frame timed in the same stretch. A measurement runs from begin(), which warms up and clears the
 * shared sample lists, through endSample() for each sample to finish(), which adds one row. All
 * rows of a Bench share one deadline.
 */
#include "bench/Bench.h"

#include "bench/ReferenceFrame.h"
#include "engine/core/Immortal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "play/SceneApplication.h"

#include <GLES2/gl2.h>

#include <chrono>

namespace tavro {

namespace {

// These are taken even when the deadline has passed. With a reference after every fourth sample,
// 20 samples bring the 5 references that finish() asks for.
constexpr std::size_t FewestSamples = 20;
constexpr std::size_t MostSamples = 400;
constexpr std::size_t SamplesPerReference = 4;
constexpr std::size_t FewestReferences = 5;

double realMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double millisecondsOnceDrawn()
{
    // GL only queues commands, so without glFinish() the clock would be read before the card had
    // done the work.
    Renderer::instance().flush();
    glFinish();
    return realMilliseconds();
}

}  // namespace

// The deadline is counted from construction, so setting up uses up the time as well.
Bench::Bench(double secondsToSpend) : m_deadline(realMilliseconds() + 1000 * secondsToSpend) {}

// Defined here because the header only declares ReferenceFrame, and unique_ptr needs the whole
// type to delete it.
Bench::~Bench() = default;

Node& Bench::useEmptyScene()
{
    setApplication(std::make_unique<SceneApplication>());
    return getRoot();
}

void Bench::measureFrames(const std::string& name, const Function& play, Limits limits)
{
    // The frames before were not drawn, so this one pays what the driver needs only once.
    takePicture();
    begin();
    setFrameObserver([this] {
        endSample();
        if (!wantsMore())
            setFrameObserver({});
    });
    play();
    // A short play can end while more samples are still wanted, which leaves the observer set.
    setFrameObserver({});
    finish(name, limits);
}

void Bench::measure(const std::string& name, const Function& step, Limits limits)
{
    launch();
    // The first call may do work that later ones do not repeat, so it runs before the samples
    // begin.
    step();
    begin();
    while (wantsMore()) {
        step();
        endSample();
    }
    finish(name, limits);
}

void Bench::measureLoading(const std::string& name, int gameNumber, int pet)
{
    begin();
    gotoGame(gameNumber, pet);
    endSample();
    finish(name, LoadingLimits);
}

void Bench::begin()
{
    launch();
    if (!m_reference)
        m_reference = std::make_unique<ReferenceFrame>();
    // The driver compiles its shaders at their first use.
    Director::instance().drawFrame();
    m_reference->draw();

    m_samples.clear();
    m_references.clear();
    // Taken last, so that the warm-up above is not part of the first sample.
    m_sampleStart = millisecondsOnceDrawn();
}

bool Bench::wantsMore() const
{
    return m_samples.size() < FewestSamples || (m_samples.size() < MostSamples && realMilliseconds() < m_deadline);
}

void Bench::endSample()
{
    m_samples.push_back(millisecondsOnceDrawn() - m_sampleStart);
    if (m_samples.size() % SamplesPerReference == 0)
        timeReference();
    // The start is read again after the reference, which keeps that frame's time out of the next
    // sample.
    m_sampleStart = realMilliseconds();
}

void Bench::timeReference()
{
    const double start = realMilliseconds();
    m_reference->draw();
    m_references.push_back(millisecondsOnceDrawn() - start);
}

void Bench::finish(const std::string& name, Limits limits)
{
    if (m_samples.empty())
        throw PlayError("No frame was run for " + name);
    // Loading has a single sample and so no reference yet; all five are timed here.
    while (m_references.size() < FewestReferences)
        timeReference();

    m_measurements.push_back({.name = name,
                              .limits = limits,
                              .referenceMs = percentile(m_references, 0.5),
                              .medianMs = percentile(m_samples, 0.5),
                              .p99Ms = percentile(m_samples, 0.99),
                              .samples = static_cast<int>(m_samples.size()),
                              .drawCalls = Renderer::instance().getDrawCalls()});
}

std::multimap<std::string, std::function<void(Bench&)>>& BenchRow::all()
{
    // Rows register from constants in several files, whose order of construction is not fixed. A
    // function builds the map at its first use, whichever row comes first.
    return immortal<std::multimap<std::string, std::function<void(Bench&)>>>();
}

}  // namespace tavro
