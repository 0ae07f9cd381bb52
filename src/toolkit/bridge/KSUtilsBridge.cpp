// KSUtils: the three calls to the platform side, and what becomes of its answers.

#include "engine/core/Immortal.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "toolkit/bridge/PlatformEvents.h"
#include "toolkit/bridge/PlatformSide.h"
#include "toolkit/utils/KSUtils.h"
#include "toolkit/utils/KSUtilsTimer.h"

namespace tavro {

namespace {

constexpr float EventDelay = 0.1f;

struct Answer {
    int result = 0;
    std::string data;
};

struct Bridge {
    KSUtils::ActionCallback callback;
    PlatformAction lastRequest = PlatformAction::None;
    /// Reaches the callback on the next frame, unless a newer one takes its place.
    std::optional<Answer> waiting;
};

Bridge& bridge()
{
    return immortal<Bridge>();
}

void postEvent(const char* name, const std::string& data = {})
{
    KSUtils::delayExecute(EventDelay, [name, data](float) { EventDispatcher::instance().dispatch(name, data); });
}

void dispatchNamedEvent(const std::string& nameAndValue)
{
    const std::size_t comma = nameAndValue.find(',');
    if (comma != std::string::npos && comma > 0)
        EventDispatcher::instance().dispatch(nameAndValue.substr(0, comma), nameAndValue.substr(comma + 1));
}

void suspendForAd(const char* event, const std::string& data)
{
    KSUtils::pauseGameSound();
    postEvent(PlatformEvents::GameCovered);
    postEvent(event, data);
    Director::instance().stopAnimation();
}

void resumeAfterAd(const char* event, const std::string& data)
{
    Director::instance().startAnimation();
    KSUtils::resumeGameSound();
    postEvent(event, data);
}

}  // namespace

void KSUtils::callaction_void(PlatformAction action, const std::string& data)
{
    if (PlatformSide* side = PlatformSide::current())
        side->send(action, data);
}

void KSUtils::callaction_void_callback(PlatformAction action, int value, const std::string& data,
                                       ActionCallback callback)
{
    bridge().callback = std::move(callback);
    bridge().lastRequest = action;
    if (PlatformSide* side = PlatformSide::current())
        side->sendForAnswer(action, value, data);
}

std::string KSUtils::callaction_retstr(PlatformAction action, const std::string& data)
{
    PlatformSide* side = PlatformSide::current();
    return side ? side->query(action, data) : std::string();
}

void KSUtils::clearActionCallback()
{
    bridge().callback = nullptr;
}

PlatformAction KSUtils::getLastActionCallbackType()
{
    return bridge().lastRequest;
}

void KSUtils::receiveAnswer(int result, PlatformAction action, const std::string& data)
{
    if (result == PlatformSide::PurgeTexturesResult) {
        TextureCache::instance().removeUnused();
    } else if (action == PlatformAction::CustomEvent) {
        dispatchNamedEvent(data);
    } else if (!handleActionCallback(result, action, data)) {
        bridge().waiting = bridge().callback ? std::optional(Answer{result, data}) : std::nullopt;
        KSUtilsTimer::instance().start();
    }
}

void KSUtils::deliverWaitingAnswer()
{
    const std::optional<Answer> answer = std::exchange(bridge().waiting, std::nullopt);
    // A copy, because the callback may make a request that replaces it.
    if (const ActionCallback callback = bridge().callback; answer && callback)
        callback(answer->result, answer->data);
}

bool KSUtils::handleActionCallback(int result, PlatformAction action, const std::string& data)
{
    switch (action) {
    case PlatformAction::Exit:
        Director::instance().end();
        break;
    case PlatformAction::RewardVideoStarted:
        suspendForAd(PlatformEvents::RewardVideoStarted, data);
        break;
    case PlatformAction::RewardVideoClosed:
        resumeAfterAd(PlatformEvents::RewardVideoClosed, data);
        break;
    case PlatformAction::InterstitialStarted:
        suspendForAd(PlatformEvents::InterstitialStarted, data);
        break;
    case PlatformAction::InterstitialClosed:
        resumeAfterAd(PlatformEvents::InterstitialClosed, data);
        break;
    case PlatformAction::InterstitialFailed:
        postEvent(PlatformEvents::InterstitialFailed, data);
        break;
    case PlatformAction::AdClicked:
        postEvent(PlatformEvents::AdClicked, data);
        break;
    case PlatformAction::MoreGamesShown:
        postEvent(PlatformEvents::MoreGames, "show");
        break;
    case PlatformAction::MoreGamesClosed:
        postEvent(PlatformEvents::MoreGames, "close");
        break;
    case PlatformAction::MoreGamesSelected:
        postEvent(PlatformEvents::MoreGames, "selected");
        break;
    case PlatformAction::OfferwallReward:
        postEvent(PlatformEvents::OfferwallReward, std::to_string(result));
        break;
    case PlatformAction::PauseSound:
        pauseGameSound();
        break;
    case PlatformAction::ResumeSound:
    case PlatformAction::ResumeSoundAfterAd:
        resumeGameSound();
        break;
    default:
        return false;
    }
    return true;
}

}  // namespace tavro
