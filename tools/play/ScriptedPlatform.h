#pragma once

#include "toolkit/bridge/PlatformSide.h"

#include <map>
#include <vector>

namespace tavro {

/// A platform side that records every request and gives the answers it is told to. Untold, it is a device without ads
/// or network whose movie ends at once.
class ScriptedPlatform final : public PlatformSide {
public:
    struct Request {
        double time = 0;
        PlatformAction action = PlatformAction::None;
        std::string data;
    };

    /// The answer to that query from now on.
    void reply(PlatformAction action, std::string text) { m_replies[action] = std::move(text); }
    /// Lets the movie play until the script answers it.
    void holdMovie() { m_holdsMovie = true; }

    /// Of all three kinds, oldest first.
    const std::vector<Request>& getRequests() const { return m_requests; }
    /// The data of every request with this action, oldest first.
    std::vector<std::string> getRequests(PlatformAction action) const;
    bool hasRequest(PlatformAction action) const;

    void send(PlatformAction action, const std::string& data) override;
    void sendForAnswer(PlatformAction action, int value, const std::string& data) override;
    std::string query(PlatformAction action, const std::string& data) override;

private:
    std::vector<Request> m_requests;
    std::map<PlatformAction, std::string> m_replies;
    bool m_holdsMovie = false;
};

}  // namespace tavro
