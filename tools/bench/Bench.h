#pragma once

#include "bench/Measurement.h"
#include "play/ScriptedPlayer.h"

namespace tavro {

class ReferenceFrame;

/// A scripted player with a stopwatch. Each measurement waits for the graphics card, takes turns with the reference
/// frame, and stops sampling when its share of the run's time is spent.
class Bench final : public ScriptedPlayer {
public:
    using Function = std::function<void()>;

    explicit Bench(double secondsToSpend);
    ~Bench() override;

    /// Launches an empty scene in place of the game.
    Node& useEmptyScene();

    /// Draws and times every frame that `play` runs, with the input before it. Two game seconds are enough.
    void measureFrames(const std::string& name, const Function& play, Limits limits = ScreenLimits);
    /// Times many calls of `step`.
    void measure(const std::string& name, const Function& step, Limits limits = {});
    /// Goes to a screen, and times all the work of the way there except drawing the loading screen.
    void measureLoading(const std::string& name, int gameNumber, int pet = 1);

    const std::vector<Measurement>& getMeasurements() const { return m_measurements; }

private:
    void begin();
    bool wantsMore() const;
    void endSample();
    void timeReference();
    void finish(const std::string& name, Limits limits);

    double m_deadline;
    double m_sampleStart = 0;
    std::unique_ptr<ReferenceFrame> m_reference;
    std::vector<double> m_samples;
    std::vector<double> m_references;
    std::vector<Measurement> m_measurements;
};

/// Registers something to measure. Each runs in a process of its own, and a file in rows/ needs no more than this:
///
///     const BenchRow Surf("surf", [](Bench& bench) {
///         bench.measureLoading("surf: loading", 3);
///         bench.waitFor("wave");
///         bench.measureFrames("surf", [&] { bench.drag("rider", {900, 400}, 2); });
///     });
struct BenchRow {
    BenchRow(std::string name, std::function<void(Bench&)> run) { all().emplace(std::move(name), std::move(run)); }

    static std::multimap<std::string, std::function<void(Bench&)>>& all();
};

}  // namespace tavro
