#pragma once

#include "engine/core/Text.h"

#include <functional>
#include <string>

namespace tavro {

/// A miss is a file, layout node, animation, skin, slot or bone that the game asked for and the pack lacks.
enum class LogLevel { Debug, Info, Warning, Error, Miss };

// Each call is one line. All of them may be made from any thread.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void reportMiss(const char* format, ...);

/// Lines below this level are not written to standard error. It starts at Info.
void setLogThreshold(LogLevel level);

/// Hears every line, whatever the threshold, for as long as it lives. Calls never overlap, and must not log.
class LogObserver final {
public:
    using Callback = std::function<void(LogLevel, const std::string&)>;

    explicit LogObserver(Callback callback);
    LogObserver(const LogObserver&) = delete;
    LogObserver& operator=(const LogObserver&) = delete;
    ~LogObserver();

private:
    Callback m_callback;
};

}  // namespace tavro
