/*
 * Opens or closes one pet's voice from a focus index that all pets share, polled by a scheduled
 * update, so a change of focus takes effect at the next update.
 */
#include "pet/RoleSound.h"

#include "engine/core/Text.h"

namespace tavro {

RoleSound::RoleSound(int pet)
    : m_pet(pet),
      m_happyKey(formatText("Common:pet%02d_happy", pet)),
      m_voiceKeys{formatText("Common:pet%02d_wait", pet), m_happyKey, formatText("Common:pet%02d_sad", pet)}
{
}

void RoleSound::closeSound()
{
    // While the update stays scheduled, it could open the set again right after this.
    unschedule(&RoleSound::updateOpenSound);
    setOpen(false);
}

void RoleSound::playMainLoopVoice()
{
    if (m_mainLoopOpen)
        playWiatOrHappy();
}

void RoleSound::playBeTouch()
{
    stopEach(m_voiceKeys);
    play(m_happyKey, false);
}

void RoleSound::updateOpenSound(float /*seconds*/)
{
    setOpen(s_mainControlIndex == 0 || s_mainControlIndex == m_pet);
}

}  // namespace tavro
