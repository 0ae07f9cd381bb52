#include "engine/drawables/ParticleSystem.h"
#include "engine/drawables/TileMap.h"
#include "engine/scene/NameLookups.h"
#include "engine/text/Label.h"
#include "toolkit/layout/KSLayerJson.h"
#include "toolkit/layout/LayoutMisses.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/scroll/KSScrollLayer.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <algorithm>

namespace tavro {

template <class T>
T* KSLayerJson::require(std::string_view name, const char* kind) const
{
    T* node = findSubNode<T>(name);
    if (!node)
        LayoutMisses::report(m_file, kind, name);
    return node;
}

Node* KSLayerJson::getSubNode(std::string_view name) const
{
    return require<Node>(name, "node");
}

KSBase* KSLayerJson::getSubBase(std::string_view name) const
{
    return require<KSBase>(name, "toolkit node");
}

KSSprite* KSLayerJson::getSubSprite(std::string_view name) const
{
    return require<KSSprite>(name, "sprite");
}

KSSpriteImageView* KSLayerJson::getSubImageView(std::string_view name) const
{
    return require<KSSpriteImageView>(name, "image view");
}

KSLayer* KSLayerJson::getSubLayer(std::string_view name) const
{
    return require<KSLayer>(name, "layer");
}

KSButton* KSLayerJson::getSubButton(std::string_view name) const
{
    return require<KSButton>(name, "button");
}

Label* KSLayerJson::getSubLabel(std::string_view name) const
{
    return require<Label>(name, "label");
}

KSSkeletonAnimation* KSLayerJson::getSubSkeleton(std::string_view name) const
{
    return require<KSSkeletonAnimation>(name, "skeleton");
}

KSScrollLayer* KSLayerJson::getSubScrollLayer(std::string_view name) const
{
    return require<KSScrollLayer>(name, "scroll layer");
}

ParticleSystem* KSLayerJson::getSubParticle(std::string_view name) const
{
    return require<ParticleSystem>(name, "particle system");
}

KSLayerJson* KSLayerJson::getSubLayerJson(std::string_view name) const
{
    return require<KSLayerJson>(name, "nested layout");
}

TileMap* KSLayerJson::getSubTMXTiledMap(std::string_view name) const
{
    return require<TileMap>(name, "tile map");
}

int KSLayerJson::getSubNodeIndexByKey(std::string_view name) const
{
    NameLookups::note(*this, name);
    const auto found = std::ranges::find(m_subNodes, name, &SubNode::name);
    return found == m_subNodes.end() ? -1 : static_cast<int>(found - m_subNodes.begin());
}

const std::string* KSLayerJson::getSubKeyByNode(const Node* node) const
{
    const auto found = std::ranges::find(m_subNodes, node, [](const SubNode& entry) { return entry.node.get(); });
    return node && found != m_subNodes.end() ? &found->name : nullptr;
}

const KSLayerJson::SubNode* KSLayerJson::entryAt(int index) const
{
    return index >= 0 && index < getSubNodeCount() ? &m_subNodes[static_cast<std::size_t>(index)] : nullptr;
}

const std::string* KSLayerJson::getSubKeyByIndex(int index) const
{
    const SubNode* entry = entryAt(index);
    return entry ? &entry->name : nullptr;
}

Node* KSLayerJson::getSubNodeByIndex(int index) const
{
    const SubNode* entry = entryAt(index);
    return entry ? entry->node.get() : nullptr;
}

void KSLayerJson::addSubNode(std::string name, Node* node)
{
    m_subNodes.push_back({std::move(name), node});
}

void KSLayerJson::setSubNode(const std::string& name, Node* node)
{
    const auto found = std::ranges::find(m_subNodes, name, &SubNode::name);
    if (found == m_subNodes.end())
        addSubNode(name, node);
    else
        found->node = node;
}

void KSLayerJson::replaceSubNode(std::string_view name, const RefPtr<Node>& node, bool copyProperties)
{
    Node* old = getSubNode(name);
    if (!old || !node || node == old)
        return;

    node->setName(old->getName());
    if (copyProperties) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScale());
        node->setRotation(old->getRotation());
        node->setOpacity(old->getOpacity());
        node->setColor(old->getColor());
    }
    if (Node* parent = old->getParent())
        parent->addChild(node, old->getZOrder(), old->getTag());
    old->removeFromParent();
    setSubNode(std::string(name), node);
}

void KSLayerJson::removeSubNode(std::string_view name, bool withCleanup)
{
    Node* node = getSubNode(name);
    if (const int index = getSubNodeIndexByKey(name); index >= 0)
        m_subNodes.erase(m_subNodes.begin() + index);
    if (node)
        node->removeFromParent(withCleanup);
}

KSBase* KSLayerJson::setSubNodeOnClick(std::string_view name, TouchHook onClick, ClickEffect effect, int priority,
                                       bool swallow)
{
    KSBase* base = getSubBase(name);
    if (!base)
        return nullptr;

    base->setOnClick(std::move(onClick));
    if (effect == ClickEffect::None)
        base->noClickMoveEffect();
    else if (effect == ClickEffect::Default)
        base->defaultClickMoveEffect();
    base->setTouchSwallowsTouches(swallow);
    base->setTouchPriority(priority);
    return base;
}

}  // namespace tavro
