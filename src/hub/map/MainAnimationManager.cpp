/*
 * Keeps the clouds moving and switches the background between the music, a house's tune and the
 * waves. Each cloud runs a chain of actions that ends by calling drift again, so it never stops.
 * The tune's key and status change together in setSoundBoxOpen and stopTune, which also pause and
 * resume the music around the tune.
 */
#include "hub/map/MainAnimationManager.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "helpers/QMGet.h"
#include "hub/map/P032Sound.h"

namespace tavro {

namespace {

constexpr int CloudCount = 4;

// In seconds.
constexpr float FastestCrossing = 180;
constexpr float SlowestCrossing = 240;
constexpr float ShortestAbsence = 5;
constexpr float LongestAbsence = 15;

}  // namespace

bool MainAnimationManager::init()
{
    for (int number = 1; number <= CloudCount; ++number) {
        // A cloud that the layout lacks is skipped, and the others still drift.
        if (Node* cloud = QMGet::child(ToNumberComplete::to2Number(number), "skyLayer", &layout()))
            drift(*cloud);
    }
    return true;
}

void MainAnimationManager::drift(Node& cloud)
{
    const float halfWidth = cloud.getContentSize().width / 2;
    const float y = cloud.getPositionY();
    // Half a width beyond the edge hides the whole cloud: in a sky 2000 wide, a cloud of 300
    // leaves at 2150 and comes back at -150.
    const Vec2 beyondSky(cloud.getParent()->getContentSize().width + halfWidth, y);
    const float crossing = Random::effects().between(FastestCrossing, SlowestCrossing);
    const float absence = Random::effects().between(ShortestAbsence, LongestAbsence);
    // The cloud is hidden before it is placed back on the left, so the jump is not seen. Both
    // times are drawn anew on each pass, which keeps the clouds from falling into step.
    cloud.runAction(sequence(moveTo(crossing, beyondSky), hide(), delay(absence), place({-halfWidth, y}), show(),
                             callWithNode(drift)));
}

void MainAnimationManager::enterRoomOpenBackGroundMusic()
{
    UtilSoundKey::resumeBackgroundMusic();
    P032Sound::getInstance()->playEnvironmentalAudio(false);
}

bool MainAnimationManager::setSoundBoxOpen(int house)
{
    if (m_status == SoundStatus::Playing) {
        stopTune();
        return false;
    }

    m_status = SoundStatus::Playing;
    m_tune = formatText("BGM:BGM_p%02d", house);
    P032Sound::cue(m_tune);
    UtilSoundKey::pauseBackgroundMusic();
    return true;
}

void MainAnimationManager::stopTune()
{
    m_status = SoundStatus::Silent;
    QMSound::stop(std::exchange(m_tune, {}));
    UtilSoundKey::resumeBackgroundMusic();
}

void MainAnimationManager::stopSoundBox()
{
    stopTune();
    QMSound::stop(P032Sound::Waves);
    P032Sound::cue(P032Sound::Waves);
    P032Sound::getInstance()->playSpark();
}

}  // namespace tavro
