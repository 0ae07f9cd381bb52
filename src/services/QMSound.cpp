/*
 * Decides whether a cue may sound, then hands its key to the controller in Common. The play
 * variants all end in play(), while the static queries and stops go to the controller without
 * asking whether the set is open.
 */
#include "services/QMSound.h"

#include "services/Common.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

AudioId QMSound::play(const std::string& key, bool notIfPlaying, const Keys& blockers) const
{
    if (!isOpen() || isAnyPlaying(blockers) || (notIfPlaying && isPlaying(key)))
        return Skipped;
    return Common::sound.play(key);
}

AudioId QMSound::playOneOf(const Keys& keys, bool notIfAnyPlaying, bool notIfPlaying, const Keys& blockers) const
{
    // The test for no keys must come before the draw, which would have nothing to index.
    if (!isOpen() || keys.empty() || (notIfAnyPlaying && isAnyPlaying(keys)) || isAnyPlaying(blockers))
        return Skipped;
    // The blockers have been tested above, so they are left out here. With notIfPlaying, a drawn
    // key that is already playing means silence; no other key is tried.
    return play(keys[static_cast<std::size_t>(KSUtils::randomInt(static_cast<int>(keys.size())))], notIfPlaying);
}

AudioId QMSound::playWhen(bool when, const std::string& key, bool notIfPlaying, const Keys& blockers) const
{
    return when ? play(key, notIfPlaying, blockers) : Skipped;
}

AudioId QMSound::playOneOfWhen(bool when, const Keys& keys, bool notIfAnyPlaying, bool notIfPlaying,
                               const Keys& blockers) const
{
    return when ? playOneOf(keys, notIfAnyPlaying, notIfPlaying, blockers) : Skipped;
}

bool QMSound::isPlaying(const std::string& key)
{
    return Common::sound.isPlaying(key);
}

bool QMSound::isAnyPlaying(const Keys& keys)
{
    return std::ranges::any_of(keys, isPlaying);
}

void QMSound::stop(const std::string& key)
{
    Common::sound.stop(key);
}

void QMSound::stopEach(const Keys& keys)
{
    std::ranges::for_each(keys, stop);
}

}  // namespace tavro
