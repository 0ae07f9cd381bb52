#pragma once

#include "engine/scene/Application.h"

#include <cstdint>

namespace tavro {

/// Tells the platform side of a session, two seconds after it has begun.
class GameAppTimer final {
public:
    GameAppTimer() = default;
    GameAppTimer(const GameAppTimer&) = delete;
    GameAppTimer& operator=(const GameAppTimer&) = delete;
    ~GameAppTimer();

    void sessionStart();
    void sessionResume() { sessionStart(); }
};

/// The game's launch, and its moves to the background and back.
class GameApp final : public Application {
private:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    GameAppTimer m_sessionTimer;
    std::int64_t m_backgroundTime = 0;
    bool m_musicWasPaused = false;
};

}  // namespace tavro
