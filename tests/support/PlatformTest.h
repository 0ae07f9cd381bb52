#pragma once

#include "support/EngineTest.h"
#include "toolkit/bridge/PlatformSide.h"
#include "toolkit/utils/KSUtils.h"

#include <gmock/gmock.h>

#include <map>

namespace tavro {

/// A test that is itself the platform side, with the toolkit as a new process finds it. It notes requests by their
/// numbers, because those are what binds.
class PlatformTest : public EngineTest, protected PlatformSide {
protected:
    PlatformTest()
    {
        KSUtils::reset();
        use(this);
    }
    ~PlatformTest() override { use(nullptr); }

    static void answer(int result, int action, const std::string& data = {})
    {
        PlatformSide::answer(result, static_cast<PlatformAction>(action), data);
    }

    /// "12 data" for each request since the last call, or "3(value) data" for one that expects an answer.
    std::vector<std::string> takeRequests() { return std::exchange(m_requests, {}); }

    std::map<int, std::string> replies;

private:
    void send(PlatformAction action, const std::string& data) override
    {
        m_requests.push_back(formatText("%d %s", static_cast<int>(action), data.c_str()));
    }
    void sendForAnswer(PlatformAction action, int value, const std::string& data) override
    {
        m_requests.push_back(formatText("%d(%d) %s", static_cast<int>(action), value, data.c_str()));
    }
    std::string query(PlatformAction action, const std::string&) override { return replies[static_cast<int>(action)]; }

    std::vector<std::string> m_requests;
};

}  // namespace tavro
