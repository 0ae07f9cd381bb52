/*
 * Fills a region with walled directions from its table row and tests an angle against them; read
 * adds to the ranges the region already has, so a second call would double them.
 */
#include "games/p006/hoverLayer.h"

#include "data/tables/PearlHuntTables.h"
#include "engine/core/Log.h"
#include "helpers/QMUtil.h"

#include <cstdlib>

namespace tavro::p006 {

bool hoverLayer::inAngleRange(float angle) const
{
    for (const auto& [leftClosed, rightClosed, minimum, maximum] : m_ranges) {
        // An end belongs to the range if it is closed. A range whose minimum is above its maximum
        // holds no angle, so a wall across 0 degrees takes two ranges.
        if (!(leftClosed ? minimum <= angle : minimum < angle) || !(rightClosed ? angle <= maximum : angle < maximum))
            continue;
        if (!leftClosed || !rightClosed) {
            const int kind = leftClosed ? 2 : rightClosed ? 3 : 1;
            logDebug("%d.index %d -> min : %f , max : %f ", kind, m_index, minimum, maximum);
        }
        return true;
    }
    return false;
}

void readCollisionAngle::read(hoverLayer& region)
{
    const P006collision* row = ConfigDataTemplate<P006collision>::Tem(to2Number(region.getIndex()));
    if (!row)
        return;

    std::vector<std::string> pieces;
    QMUtil::decompositionString(pieces, row->angles);
    for (const std::string& piece : pieces) {
        // A piece "[30-60)" splits into "[30" and "60)", which gives a closed minimum of 30 and an
        // open maximum of 60; atoi stops at the bracket.
        const std::string lower = piece.substr(0, piece.find('-'));
        const std::string upper = piece.substr(piece.rfind('-') + 1);
        region.addAngleRange({.leftClosed = lower.find('[') != std::string::npos,
                              .rightClosed = upper.find(']') != std::string::npos,
                              .minimum = static_cast<float>(std::atoi(lower.substr(lower.find('[') + 1).c_str())),
                              .maximum = static_cast<float>(std::atoi(upper.c_str()))});
    }
}

}  // namespace tavro::p006
