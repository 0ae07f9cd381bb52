/*
 * Runs the registered rows whose names contain the filter, one after another, and prints a table
 * or JSON. Each row is measured in a child process, which hands its results back through a file in
 * a temporary folder. A row that fails does not stop the others, but it makes the exit status a
 * failure.
 */
#include "bench/Bench.h"
#include "engine/files/Files.h"
#include "play/ChildProcess.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tavro {
namespace {

/// Leaves room in 45 s for what cannot be cut short: starting, loading and the fewest samples.
constexpr double DefaultSeconds = 32;

// Runs in the child, whose memory the parent does not see, so the file is the only way out for the
// measurements. An exception is reported here and becomes a plain failure.
bool runRow(const std::string& name, const std::function<void(Bench&)>& run, double seconds, const std::string& path)
{
    try {
        Bench bench(seconds);
        run(bench);
        return Files::writeAtomically(path, toJson(bench.getMeasurements()));
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return false;
    }
}

int runRows(const std::string& filter, double seconds, bool asJson)
{
    // A copy, so that filtering leaves the registry as it is.
    auto rows = BenchRow::all();
    std::erase_if(rows, [&](const auto& row) { return row.first.find(filter) == std::string::npos; });
    if (rows.empty()) {
        std::cerr << "No row has \"" << filter << "\" in its name\n";
        return EXIT_FAILURE;
    }

    const TemporaryFolder folder;
    const std::string path = folder.path() + "row.json";
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::vector<Measurement> measurements;
    std::size_t rowsLeft = rows.size();
    int status = EXIT_SUCCESS;
    for (const auto& row : rows) {
        // The time left is split among the rows left, this one included. With 32 s and four rows
        // the first gets 8 s; if it takes only 5, the next gets 27 / 3 = 9.
        const std::chrono::duration<double> share = (end - std::chrono::steady_clock::now()) / rowsLeft--;
        if (runInChildProcess([&] { return runRow(row.first, row.second, share.count(), path); })) {
            // The next row writes to the same path, so the results are read at once. Exceeding a
            // limit shows in the table but does not change the status.
            std::ranges::copy(readMeasurements(path), std::back_inserter(measurements));
        } else {
            std::cerr << "The row \"" << row.first << "\" failed\n";
            status = EXIT_FAILURE;
        }
    }
    std::cout << (asJson ? toJson(measurements) : toTable(measurements));
    return status;
}

}  // namespace
}  // namespace tavro

int main(int argumentCount, char** arguments)
{
    std::string filter;
    double seconds = tavro::DefaultSeconds;
    bool asJson = false;

    CLI::App app("Measures Tavro Game against the least that a typical frame can cost on this machine.");
    app.add_option("--filter", filter, "Only the rows with this in their name");
    app.add_option("--seconds", seconds, "The time that the rows share")->capture_default_str();
    app.add_flag("--json", asJson, "One line of JSON in place of the table");
    // The macro returns from main() by itself after a bad argument or a request for help.
    CLI11_PARSE(app, argumentCount, arguments);

    tavro::setLogThreshold(tavro::LogLevel::Warning);
    return tavro::runRows(filter, seconds, asJson);
}
