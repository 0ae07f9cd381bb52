#pragma once

// Actions that put a change of state between the moves and fades of a sequence.

#include "engine/actions/Action.h"
#include "engine/audio/AudioDevice.h"

namespace tavro {

/// Shows the given node, if it still lives, and not the one that runs the action.
struct KSActionShow {
    static ActionPtr create(Node* node);
};

struct KSActionHide {
    static ActionPtr create(Node* node);
};

struct KSActionSetZOrder {
    static ActionPtr create(int zOrder);
};

/// Does nothing on a plain node, like the next one.
struct KSActionSetEnabled {
    static ActionPtr create(bool enabled, bool recursive);
};

struct KSActionSetUserTag {
    static ActionPtr create(float tag);
};

struct KSActionStopEffect {
    static ActionPtr create(AudioId id);
};

/// Waits a time from `least` up to `most`, drawn anew at each start.
class KSActionDelayTimeRandom final : public Tween {
public:
    KSActionDelayTimeRandom(float least, float most);

    static RefPtr<KSActionDelayTimeRandom> create(float least, float most);

    float getNewDuration() const;
    ActionPtr clone() const override { return makeRef<KSActionDelayTimeRandom>(*this); }

private:
    void onStart(Node& /*target*/) override { setDuration(getNewDuration()); }
    void apply(Node& /*target*/, float /*progress*/) override {}

    float m_least;
    float m_most;
};

}  // namespace tavro
