/*
 * Shows one house's points as a filling bar with a percentage, and its level as boxes along that
 * bar, which open by a change of picture.
 */
#include "hub/building/MainBuildUi.h"

#include "data/progress/BigRoomLevelUpData.h"
#include "engine/drawables/ProgressTimer.h"
#include "engine/text/Label.h"
#include "helpers/QMCreate.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "helpers/QMParticle.h"
#include "services/Common.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

namespace {

constexpr int BoxCount = 3;
constexpr const char* ClosedBox = "game/P032_main/build_level/window/01.png";
constexpr const char* OpenBox = "game/P032_main/build_level/window/02.png";

}  // namespace

MainBuildUi::MainBuildUi(int house, Node& row) : m_house(house), m_percentage(QMGet::need<Label>("per", &row))
{
    auto* source = QMGet::need<KSSprite>("bar_front", QMGet::need("bar", &row));
    if (!source)
        return;

    m_bar = QMCreate::progressBar_by_sprite(source, {0, 1}, {1, 0});

    for (int level = 1; level <= BoxCount; ++level) {
        if (auto* box = QMGet::need<KSSprite>(formatText("b_%02d", level), &row)) {
            // The bar's sprite is the measure: each box sits at its level's share of the sprite's
            // length, at half its height.
            box->setPosition(
                QMNode::self_pos_to_other(source, box, BigRoomLevelUpData::getEachLevelPosPer(level), 0.5f, false));
            m_boxes.push_back(box);
        }
    }
}

void MainBuildUi::setPer(float fraction)
{
    if (m_bar)
        m_bar->setPercentage(fraction * 100);
    // The cast cuts the fraction off, so two thirds reads 66% and 100% does not show early.
    if (m_percentage)
        m_percentage->setText(formatText("%d%%", static_cast<int>(fraction * 100)));
}

void MainBuildUi::setLevel(int level, bool animate)
{
    int boxLevel = 0;
    for (KSSprite* box : m_boxes) {
        const bool open = ++boxLevel <= level;
        box->loadSpriteTexture(open ? OpenBox : ClosedBox);
        // Compares with the level of the last call, so m_level may change only after the loop.
        // Going from 1 to 2 bursts box 2 alone, as box 1 was open already.
        if (animate && open && boxLevel > m_level) {
            QMParticle::add("particles/collide.plist", box, 0, box->getContentSize().center());
            Common::sound.play("Effect:005");
        }
    }
    m_level = level;
}

}  // namespace tavro
