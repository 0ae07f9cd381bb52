#pragma once

#include "services/QMSoundNode.h"

namespace tavro {

/// One pet's voice. It is silent until opened, and then speaks unless another pet is the one in focus.
class RoleSound final : public QMSoundNode {
public:
    explicit RoleSound(int pet);

    static RefPtr<RoleSound> create(int pet) { return makeRef<RoleSound>(pet); }

    /// From now on only this pet speaks, or with 0 every pet.
    static void setMainControl(int pet) { s_mainControlIndex = pet; }
    static void releaseMainControl() { setMainControl(0); }

    void openSound() { schedule(&RoleSound::updateOpenSound); }
    void closeSound();

    /// Whether the pet comments on its own happy moments.
    bool isRunMainLoop() const { return m_mainLoopOpen; }
    void setMainLoopOpen(bool open) { m_mainLoopOpen = open; }
    void playMainLoopVoice();
    void playWiatOrHappy() { play(m_happyKey, true, m_voiceKeys); }

    void playBeTouch();
    void stopBeTouch() { stop(m_happyKey); }

private:
    void updateOpenSound(float seconds);

    static inline int s_mainControlIndex = 0;

    int m_pet;
    std::string m_happyKey;
    Keys m_voiceKeys;
    bool m_mainLoopOpen = false;
};

}  // namespace tavro
