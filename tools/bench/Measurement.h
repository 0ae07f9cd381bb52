#pragma once

#include <string>
#include <vector>

namespace tavro {

/// The most that a row should cost, in reference frames. 0 means no limit.
struct Limits {
    double median = 0;
    double p99 = 0;
};

constexpr Limits ScreenLimits{.median = 1.25, .p99 = 2.5};
constexpr Limits LoadingLimits{.median = 60};

/// One line of the report.
struct Measurement {
    std::string name;
    Limits limits;
    /// The reference frame's median, taken in turns with the samples.
    double referenceMs = 0;
    double medianMs = 0;
    double p99Ms = 0;
    int samples = 0;
    int drawCalls = 0;

    double getMedianRatio() const { return medianMs / referenceMs; }
    double getP99Ratio() const { return p99Ms / referenceMs; }
    bool isWithinLimits() const;
};

/// The value that `share` of the others do not exceed; 0 when there are none.
double percentile(std::vector<double> values, double share);

std::string toJson(const std::vector<Measurement>& measurements);
/// Reads back what toJson wrote.
std::vector<Measurement> readMeasurements(const std::string& path);
std::string toTable(const std::vector<Measurement>& measurements);

}  // namespace tavro
