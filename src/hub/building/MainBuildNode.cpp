/*
 * Keeps the looks of one piece in a node and wipes from one to the next. beginLevelUp shows the
 * new look and starts the particle, updateLevelUpPer moves the cut as the fraction grows from 0 to
 * 1, and levelUpFinish removes the old look and the clipping.
 */
#include "hub/building/MainBuildNode.h"

#include <algorithm>

namespace tavro {

namespace {

/// The new look runs a little ahead, so that no seam shows between the two.
constexpr float Lead = 1.005f;

bool isStep(int step)
{
    return step >= 1 && step < static_cast<int>(MainBuildNode::Looks().size());
}

}  // namespace

RefPtr<MainBuildNode> MainBuildNode::create(int piece, Node* layoutNode, Node* particleParent, const Looks& looks)
{
    if (!layoutNode)
        return nullptr;

    auto node = makeRef<MainBuildNode>();
    node->m_piece = piece;
    // Has to precede the looks, which copy this size.
    node->setContentSize(layoutNode->getContentSize());
    layoutNode->removeAllChildren();
    layoutNode->addChild(node);

    for (const int look : looks)
        node->m_looks.emplace_back(*node, piece, look, particleParent);
    node->m_looks.front().setVisible(true);
    return node;
}

bool MainBuildNode::changesAt(int step) const
{
    const auto next = static_cast<std::size_t>(step);
    // The range test comes first, since step 0 would index before the first look.
    return isStep(step) && m_looks[next - 1].getLook() != m_looks[next].getLook();
}

void MainBuildNode::beginLevelUp(int step)
{
    if (!isStep(step))
        return;

    lookBefore(step).setVisible(changesAt(step));
    lookAfter(step).setVisible(true);
    if (!changesAt(step))
        return;

    (lookAfter(step).isEmpty() ? lookBefore(step) : lookAfter(step)).startParticle();
    // Cuts at once, or the new look would stand there whole until the first update.
    updateLevelUpPer(step, 0);
}

void MainBuildNode::updateLevelUpPer(int step, float fraction)
{
    if (!changesAt(step))
        return;

    // At 0.5 the old look is cut away below 0.5 while the new one reaches 0.5025. The cap matters
    // near the end.
    const float grown = std::min(fraction * Lead, 1.0f);
    lookBefore(step).clipTo(fraction, 1);
    lookBefore(step).moveParticle(fraction);
    lookAfter(step).clipTo(0, grown);
    lookAfter(step).moveParticle(grown);
}

void MainBuildNode::levelUpFinish(int nextStep)
{
    // With nextStep 3, this hides the look that step 2 replaced.
    if (isStep(nextStep - 1))
        lookBefore(nextStep - 1).setVisible(false);
    for (BuildNodeStruct& look : m_looks)
        look.endWipe();
}

}  // namespace tavro
