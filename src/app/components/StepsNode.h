#pragma once

#include "engine/scene/Node.h"

namespace tavro {

/// One step of a game, which reports when it is left and whether it was finished.
class StepsNode : public Node {
public:
    using OutCallback = std::function<void(StepsNode*, bool finished)>;

    explicit StepsNode(int stepTag = 0) : m_stepTag(stepTag) {}

    virtual void stepEnter() { stepEnterInit(); }
    virtual void stepEnterInit() {}
    virtual void stepExit(bool finished)
    {
        m_finished = finished;
        if (const auto callback = m_onOut)
            callback(this, finished);
    }

    void setStepOutCallBack(OutCallback callback) { m_onOut = std::move(callback); }
    bool getStepFinish() const { return m_finished; }
    int getStepTag() const { return m_stepTag; }

private:
    OutCallback m_onOut;
    int m_stepTag;
    bool m_finished = false;
};

}  // namespace tavro
