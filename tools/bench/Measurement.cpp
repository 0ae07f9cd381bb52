/*
 * Judges measured times as ratios to the reference frame and writes them as JSON or as a table.
 * The JSON also carries rows from the child process that measured them to the parent, so toJson()
 * and readMeasurements() have to agree on the keys.
 */
#include "bench/Measurement.h"

#include "engine/core/Text.h"
#include "engine/files/Value.h"
#include "play/JsonLine.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

double medianReference(const std::vector<Measurement>& measurements)
{
    // Each row has its own reference median; this is the median of those, or 0 without rows.
    std::vector<double> references;
    std::ranges::transform(measurements, std::back_inserter(references), &Measurement::referenceMs);
    return percentile(references, 0.5);
}

std::string limitText(double limit)
{
    return limit > 0 ? formatText("(%g)", limit) : "";
}

}  // namespace

bool Measurement::isWithinLimits() const
{
    // A ratio equal to its limit still passes: 5 ms against a reference of 4 ms is 1.25, which a
    // limit of 1.25 allows.
    return (limits.median == 0 || getMedianRatio() <= limits.median) &&
           (limits.p99 == 0 || getP99Ratio() <= limits.p99);
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    // The values came in as a copy, so sorting does not disturb the caller's samples.
    std::ranges::sort(values);
    // Takes the nearest rank and does not interpolate. Of 20 values, 0.5 gives rank 10 and 0.99
    // gives ceil(19.8) = 20, the largest. The share has to be above 0 and at most 1 for the index
    // to fall inside.
    return values[static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

std::string toJson(const std::vector<Measurement>& measurements)
{
    JsonLine json;
    json.add("referenceMs", medianReference(measurements));
    json.addList("rows", measurements, [&](const Measurement& row) {
        json.putObject([&] {
            json.add("name", row.name);
            // The ratios are for whoever reads the report. readMeasurements() skips them, as they
            // follow from the milliseconds.
            json.add("medianRatio", row.getMedianRatio());
            json.add("p99Ratio", row.getP99Ratio());
            json.add("medianLimit", row.limits.median);
            json.add("p99Limit", row.limits.p99);
            json.add("medianMs", row.medianMs);
            json.add("p99Ms", row.p99Ms);
            json.add("referenceMs", row.referenceMs);
            json.add("samples", row.samples);
            json.add("drawCalls", row.drawCalls);
        });
    });
    return json.finish() + '\n';
}

std::vector<Measurement> readMeasurements(const std::string& path)
{
    std::vector<Measurement> measurements;
    // A file that cannot be read gives a default Value here and no error.
    const Value report = readJson(path).value_or(Value());
    for (const Value& row : report["rows"]) {
        measurements.push_back({.name = row["name"].asText(),
                                .limits = {row["medianLimit"].asDouble(), row["p99Limit"].asDouble()},
                                .referenceMs = row["referenceMs"].asDouble(),
                                .medianMs = row["medianMs"].asDouble(),
                                .p99Ms = row["p99Ms"].asDouble(),
                                .samples = row["samples"].asInt(),
                                .drawCalls = row["drawCalls"].asInt()});
    }
    return measurements;
}

std::string toTable(const std::vector<Measurement>& measurements)
{
    std::string table = formatText("The reference frame takes %.2f ms. Rows are ratios to it, limits in brackets.\n\n",
                                   medianReference(measurements));
    // The widths match those of the row format below, where each limit has a column of its own
    // after its ratio. Change both together.
    table += formatText("%-50s %7s %7s %7s %6s %8s %6s\n", "", "median", "", "p99", "", "samples", "draws");
    for (const Measurement& row : measurements) {
        table += formatText("%-50s %7.2f %-7s %7.2f %-6s %8d %6d%s\n", row.name.c_str(), row.getMedianRatio(),
                            limitText(row.limits.median).c_str(), row.getP99Ratio(), limitText(row.limits.p99).c_str(),
                            row.samples, row.drawCalls, row.isWithinLimits() ? "" : "  over");
    }
    return table;
}

}  // namespace tavro
