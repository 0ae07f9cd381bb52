/*
 * Creates skeleton nodes from cached, freshly read or given skeleton data, copies them, and
 * reports their bounds. Where the data came from is remembered in m_sharedData and
 * m_ownsSkeletonData, because clone() chooses its way by them. Each update moves the bound nodes
 * and steps the slot fades after the skeleton itself.
 */
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include "skeleton/SkeletonReader.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"

namespace tavro {

// The base is initialised before the members, so `data` is read before the move empties it.
KSSkeletonAnimation::KSSkeletonAnimation(RefPtr<KSSkeletonData> data)
    : KSNode(data->getSkeletonData()), m_sharedData(std::move(data))
{
}

KSSkeletonAnimation::KSSkeletonAnimation(RefPtr<const SkeletonData> skeletonData) : KSNode(std::move(skeletonData)) {}

RefPtr<KSSkeletonAnimation> KSSkeletonAnimation::createWithData(const RefPtr<KSSkeletonData>& data)
{
    return data ? makeRef<KSSkeletonAnimation>(data) : nullptr;
}

RefPtr<KSSkeletonAnimation> KSSkeletonAnimation::createWithData(const RefPtr<const SkeletonData>& skeletonData)
{
    return skeletonData ? makeRef<KSSkeletonAnimation>(skeletonData) : nullptr;
}

RefPtr<KSSkeletonAnimation> KSSkeletonAnimation::createWithFile(const std::string& name, float scale)
{
    return createWithFile(name + ".json", name + ".atlas", scale);
}

RefPtr<KSSkeletonAnimation> KSSkeletonAnimation::createWithFile(const std::string& jsonFile,
                                                                const std::string& atlasFile, float /*scale*/)
{
    return createWithData(KSSkeletonDataCache::getInstance()->addSkeletonData(jsonFile, atlasFile));
}

RefPtr<KSSkeletonAnimation> KSSkeletonAnimation::createWithFile(const std::string& jsonFile, const RefPtr<Atlas>& atlas,
                                                                float scale)
{
    // A missing atlas gives null here, and createWithData passes on a null from the reader.
    auto node = atlas ? createWithData(SkeletonReader(atlas, scale).read(jsonFile)) : nullptr;
    if (node)
        node->m_ownsSkeletonData = true;
    return node;
}

RefPtr<KSSkeletonAnimation> KSSkeletonAnimation::createUncached(const std::string& jsonFile,
                                                                const std::string& atlasFile, float scale)
{
    auto node = createWithFile(jsonFile, Atlas::create(atlasFile), scale);
    if (node) {
        // clone() loads by these two paths when the node owns its skeleton data.
        node->setSkeletonDataFile(jsonFile);
        node->setAtlasFile(atlasFile);
    }
    return node;
}

RefPtr<Node> KSSkeletonAnimation::clone(bool copyAll, bool clonePlainChildren)
{
    // Shared data comes first, so that the copy holds on to the cached entry too. A node that read
    // its own data is copied by its paths, through the cache, and this can fail. Otherwise both
    // nodes use the same skeleton data.
    const auto copy = m_sharedData         ? createWithData(m_sharedData)
                      : m_ownsSkeletonData ? createWithFile(m_skeletonDataFile, m_atlasFile)
                                           : createWithData(getSkeletonData());
    if (!copy)
        return nullptr;

    copyPathsTo(*copy);
    fillClone(*copy, copyAll, clonePlainChildren);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    return copy;
}

RefPtr<KSSkeletonAnimation> KSSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool copyAll)
{
    // The copy gets the bare skeleton data, without m_sharedData even when this node has it.
    auto copy = createWithData(getSkeletonData());
    copyPathsTo(*copy);
    if (withProperties) {
        copyProperties(*this, *copy, copyAll);
        copy->setOpacity(getOpacity());
        copy->setColor(getColor());
    }
    return copy;
}

void KSSkeletonAnimation::copyPathsTo(KSSkeletonAnimation& copy) const
{
    copy.setSkeletonDataFile(m_skeletonDataFile);
    copy.setAtlasFile(m_atlasFile);
}

void KSSkeletonAnimation::update(float seconds)
{
    // The skeleton has to move first, or the bound nodes would follow the pose of the previous
    // update.
    SkeletonNode::update(seconds);
    moveBoundNodes();
    stepSlotFades(seconds);
}

void KSSkeletonAnimation::setTouchAbleSize(Size size)
{
    // A size of 100 by 40 with the anchor (0.5, 0) gives a rectangle from x -50 to 50 and y 0 to
    // 40. The anchor is read now, so a later change of it needs another call.
    setCustomizeTouchRect({{-size.width * getAnchor().x, -size.height * getAnchor().y}, size}, true);
}

Rect KSSkeletonAnimation::getBoundingBox() const
{
    return getRotationX() != 0 ? getNodeToParent().apply(getContentRectInNode()) : SkeletonNode::getBoundingBox();
}

Rect KSSkeletonAnimation::getContentRectInWorld() const
{
    // The bounding box is in the parent's space, so it is the parent's transform that leads to the
    // world. Without a parent the two spaces are the same.
    return getParent() ? getParent()->getNodeToWorld().apply(getBoundingBox()) : getBoundingBox();
}

Rect KSSkeletonAnimation::getContentRectInNode() const
{
    // A scale of 0 on either axis gives an empty rectangle, whatever the skeleton's bounds are.
    return getScaleX() == 0 || getScaleY() == 0 ? Rect() : getSkeleton().getBounds();
}

}  // namespace tavro
