// KSUtils: start-up, time and chance.

#include "toolkit/utils/KSUtils.h"

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Random.h"
#include "engine/files/Settings.h"
#include "toolkit/utils/KSUtilsTimer.h"

#include <array>
#include <ctime>
#include <map>

namespace tavro {

namespace {

// Both keys read as true until written. The first run's start clears only NeverStartedKey, and the
// second run's start clears FirstRunKey, which therefore holds through the whole first run.
constexpr const char* FirstRunKey = "isFirstRunAfterInstall";
constexpr const char* NeverStartedKey = "isFirstRunAfterInstall2";

struct AcceptedClicks {
    std::map<std::string, std::int64_t> timeByName;
};

std::string formatLocalTime(const char* format)
{
    const std::time_t seconds = KSUtils::millisecond() / 1000;
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    std::array<char, 32> text{};
    // A text that does not fit makes strftime return 0, and so gives an empty string. The longest
    // format here needs 14 characters.
    return {text.data(), std::strftime(text.data(), text.size(), format, &calendar)};
}

}  // namespace

void KSUtils::start()
{
    // A second call in the same run would otherwise clear FirstRunKey too early.
    if (std::exchange(s_started, true))
        return;

    Settings::instance().setBool(isInstallRun() ? NeverStartedKey : FirstRunKey, false);
    Settings::instance().flush();
}

void KSUtils::reset()
{
    s_started = false;
    immortal<AcceptedClicks>().timeByName.clear();
    resetAds();
    resetKeptAnswers();
    clearAllEffectExcept({});
    resetMusic();
}

bool KSUtils::isFirstRunAfterInstall()
{
    return Settings::instance().getBool(FirstRunKey, true);
}

bool KSUtils::isInstallRun()
{
    return Settings::instance().getBool(NeverStartedKey, true);
}

std::int64_t KSUtils::millisecond()
{
    return Clock::instance().wallMilliseconds();
}

std::string KSUtils::getSystemYMDHMS()
{
    return formatLocalTime("%Y%m%d%H%M%S");
}

std::string KSUtils::getSystemYMD()
{
    return formatLocalTime("%Y%m%d");
}

bool KSUtils::canClick(Text name, std::int64_t milliseconds)
{
    const std::int64_t now = millisecond();
    const auto [click, isFirst] = immortal<AcceptedClicks>().timeByName.try_emplace(name, now);
    // Less than nothing has passed when the device's clock was set back, which must not lock a button.
    const std::int64_t passed = now - click->second;
    // With 500 milliseconds and a click accepted at 1000, one at 1500 is refused and one at 1501
    // accepted. A refused click leaves the stored time alone, so rapid tapping does not prolong
    // the wait.
    if (!isFirst && passed >= 0 && passed <= milliseconds)
        return false;

    click->second = now;
    return true;
}

void KSUtils::delayExecute(float delay, std::function<void(float)> function)
{
    KSUtilsTimer::delayExecute(delay, std::move(function));
}

void KSUtils::randomize()
{
    Random::reseed();
}

int KSUtils::randomInt(int count)
{
    return Random::game().below(count);
}

}  // namespace tavro
