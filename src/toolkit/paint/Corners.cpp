#include "toolkit/paint/Corners.h"

#include "toolkit/utils/KSUtils.h"

#include <limits>

namespace tavro {

namespace {

// A turn counts when the finger has strayed by more than this from its heading, after more than this way.
constexpr float TurnDegrees = 5;
constexpr float TurnLength = 10;

/// The first of the sharpest inner points, or the last point when there is no inner one.
Vec2 findSharpest(std::span<const Vec2> run)
{
    Vec2 sharpest = run.back();
    float least = std::numeric_limits<float>::max();
    for (std::size_t index = 1; index + 1 < run.size(); ++index) {
        const float degrees = cornerDegrees(run[index - 1], run[index], run[index + 1]);
        if (degrees < least) {
            least = degrees;
            sharpest = run[index];
        }
    }
    return sharpest;
}

}  // namespace

float cornerDegrees(Vec2 before, Vec2 corner, Vec2 after)
{
    return KSUtils::subDegree(KSUtils::twoPointDegreeNormal(before, corner),
                              KSUtils::twoPointDegreeNormal(after, corner));
}

std::vector<Vec2> findKeyPoints(std::span<const Vec2> path)
{
    if (path.size() < 3)
        return {path.begin(), path.end()};

    std::vector<Vec2> keys{path.front()};
    std::size_t anchor = 0;
    float length = 0;
    float heading = 0;
    for (std::size_t index = 1; index + 1 < path.size(); ++index) {
        length += path[index - 1].distanceTo(path[index]);
        const float direction = KSUtils::twoPointDegreeNormal(path[index], path[anchor]);
        if (index == anchor + 1) {
            heading = direction;
        } else if (KSUtils::subDegree(direction, heading) > TurnDegrees && length > TurnLength) {
            keys.push_back(findSharpest(path.subspan(anchor + 1, index - anchor)));
            anchor = index;
            length = 0;
        }
    }
    keys.push_back(path.back());
    return keys;
}

}  // namespace tavro
