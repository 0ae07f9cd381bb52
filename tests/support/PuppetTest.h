#pragma once

#include "support/EngineTest.h"

namespace tavro {

/// An engine whose resources hold a small skeleton, "rig/puppet". Its body is a red box of 100 by 50 around (0, 100),
/// and its arm points up from (50, 100) with a green glove of 20 by 40 around (50, 150). See the source for the rest.
class PuppetTest : public EngineTest {
protected:
    static constexpr const char* Json = "rig/puppet.json";
    static constexpr const char* AtlasFile = "rig/puppet.atlas";
    static constexpr const char* FirstPage = "rig/puppet.png";
    static constexpr const char* SecondPage = "rig/puppet-2.png";
    static constexpr int RegionSide = 16;
    static constexpr Color4 Red{255, 0, 0, 255};
    static constexpr Color4 Green{0, 255, 0, 255};
    static constexpr Color4 Blue{0, 0, 255, 255};

    static const std::string JsonText;
    static const std::string AtlasText;

    PuppetTest();
};

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f);
testing::AssertionResult isNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f);

}  // namespace tavro
