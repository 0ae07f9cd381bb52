/*
 * Formats each message into one line, writes it to standard error if its level reaches the
 * threshold, and passes it to the observers either way. The public functions differ only in their
 * level and meet in writeLine(). One mutex guards the threshold, the observer list and the
 * delivery of a line.
 */
#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace tavro {

namespace {

// Indexed by the value of LogLevel, so the order must match the enum.
constexpr std::array LevelNames{"debug", "info", "warning", "error", "miss"};

struct LogState {
    std::mutex mutex;
    LogLevel threshold = LogLevel::Info;
    // These point into living LogObserver objects, which is why an observer cannot be copied and
    // removes its own address at its end.
    std::vector<const LogObserver::Callback*> observers;
};

void writeLine(LogLevel level, const std::string& line)
{
    auto& state = immortal<LogState>();
    // Stays locked while the observers run. The mutex is not recursive, so a callback must neither
    // log nor create or destroy an observer.
    const std::lock_guard lock(state.mutex);
    // Levels compare by their order in the enum. Miss is the highest, so even a threshold of Error
    // lets it through.
    if (level >= state.threshold)
        std::fprintf(stderr, "%s: %s\n", LevelNames[static_cast<std::size_t>(level)], line.c_str());
    for (const auto* observer : state.observers)
        (*observer)(level, line);
}

}  // namespace

// Only the variadic function itself can open its arguments.
#define TAVRO_WRITE_LINE(level, format)                                                                                \
    va_list arguments;                                                                                                 \
    va_start(arguments, format);                                                                                       \
    writeLine(level, formatTextList(format, arguments));                                                               \
    va_end(arguments)

void logDebug(const char* format, ...)
{
    TAVRO_WRITE_LINE(LogLevel::Debug, format);
}

void logInfo(const char* format, ...)
{
    TAVRO_WRITE_LINE(LogLevel::Info, format);
}

void logWarning(const char* format, ...)
{
    TAVRO_WRITE_LINE(LogLevel::Warning, format);
}

void logError(const char* format, ...)
{
    TAVRO_WRITE_LINE(LogLevel::Error, format);
}

void reportMiss(const char* format, ...)
{
    TAVRO_WRITE_LINE(LogLevel::Miss, format);
}

void setLogThreshold(LogLevel level)
{
    auto& state = immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    state.threshold = level;
}

LogObserver::LogObserver(Callback callback) : m_callback(std::move(callback))
{
    auto& state = immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    state.observers.push_back(&m_callback);
}

LogObserver::~LogObserver()
{
    auto& state = immortal<LogState>();
    // Waits for a line that is being delivered. The callback is destroyed after this body, when
    // the list no longer leads to it.
    const std::lock_guard lock(state.mutex);
    std::erase(state.observers, &m_callback);
}

}  // namespace tavro
