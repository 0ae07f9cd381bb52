/*
 * Puts a skeleton into the scene and drives it by name. An update advances the player and then
 * refreshes the world transforms, which drawing and bounds read, so a change to a bone shows after
 * the next update. Drawing walks the slots in order, from back to front, and joins the node's
 * colour, blend and transform with those of each slot.
 */
#include "skeleton/SkeletonNode.h"

#include "engine/files/Files.h"
#include "engine/render/Renderer.h"

namespace tavro {

namespace {

Blend blendFor(const Slot& slot, Alpha alpha, Blend nodeBlend)
{
    // Premultiplied on the node stands for normal blending, which depends on how each texture
    // stores its alpha. Another blend is taken as it is.
    Blend blend = nodeBlend == Blend::Premultiplied ? Blend::normalFor(alpha) : nodeBlend;
    // A target factor of One keeps the whole of what lies behind and adds the picture to it. The
    // source factor stays, as it still has to suit the texture's alpha.
    if (slot.getData().additive)
        blend.target = BlendFactor::One;
    return blend;
}

}  // namespace

SkeletonNode::SkeletonNode(RefPtr<const SkeletonData> data) : m_skeleton(std::move(data)), m_player(m_skeleton)
{
    // The player's start listener is taken by the node, so that subclasses can override
    // onAnimationStarted. The listener from outside is kept in m_onStart instead.
    m_player.listeners.onStart = [this](int track) { onAnimationStarted(track); };
}

template <class T>
T* SkeletonNode::expect(T* found, const char* kind, const std::string& name) const
{
    // The pointer is passed on either way: a miss is reported, but the caller still has to deal
    // with null.
    if (!found) {
        const std::string& file = getSkeletonData()->file;
        Files::instance().tellMiss(file, "The skeleton %s has no %s \"%s\"", file.c_str(), kind, name.c_str());
    }
    return found;
}

Bone* SkeletonNode::getBone(const std::string& name) const
{
    return expect(findBone(name), "bone", name);
}

Slot* SkeletonNode::getSlot(const std::string& name) const
{
    return expect(findSlot(name), "slot", name);
}

bool SkeletonNode::setSkin(const std::string& name)
{
    const Skin* skin = expect(findNamed(getSkeletonData()->skins, name), "skin", name);
    if (skin)
        m_skeleton.setSkin(*skin);
    return skin != nullptr;
}

std::string SkeletonNode::getSkinName() const
{
    return m_skeleton.getSkin() ? m_skeleton.getSkin()->name : "";
}

void SkeletonNode::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

const SkeletonAnimation* SkeletonNode::findAnimation(std::string_view name) const
{
    return findNamed(getSkeletonData()->animations, name);
}

const SkeletonAnimation* SkeletonNode::getAnimation(const std::string& name) const
{
    return expect(findAnimation(name), "animation", name);
}

TrackEntry* SkeletonNode::playOnTrack(int track, const std::string& name, bool loop)
{
    const SkeletonAnimation* animation = getAnimation(name);
    return animation ? &m_player.play(track, *animation, loop) : nullptr;
}

TrackEntry* SkeletonNode::queueOnTrack(int track, const std::string& name, bool loop, float delay)
{
    const SkeletonAnimation* animation = getAnimation(name);
    return animation ? &m_player.queue(track, *animation, loop, delay) : nullptr;
}

void SkeletonNode::setMix(const std::string& from, const std::string& to, float duration)
{
    // Both names are looked up before either is tested, so that two unknown ones are both
    // reported.
    const SkeletonAnimation* first = getAnimation(from);
    const SkeletonAnimation* second = getAnimation(to);
    if (first && second)
        m_player.setMix(*first, *second, duration);
}

void SkeletonNode::setCompleteListener(AnimationListeners::Complete listener)
{
    m_player.listeners.onComplete = std::move(listener);
}

void SkeletonNode::setEventListener(AnimationListeners::Event listener)
{
    m_player.listeners.onEvent = std::move(listener);
}

void SkeletonNode::onAnimationStarted(int track)
{
    // Calls a copy, so that a listener which sets another one does not destroy itself while it
    // runs.
    if (const auto listener = m_onStart)
        listener(track);
}

void SkeletonNode::update(float seconds)
{
    // The player goes first, because the world transforms are made from the local values. At a
    // time scale of 0.5, a step of 0.1 seconds advances it by 0.05.
    m_player.advance(seconds * m_timeScale);
    m_skeleton.updateWorldTransforms();
}

Rect SkeletonNode::getBoundingBox() const
{
    // Scales first and then moves: at scale 2 and position 5, a point at 10 lands at 25.
    const Transform placed = Transform::translation(getPosition()) * Transform::scaling(getScaleX(), getScaleY());
    return placed.apply(m_skeleton.getBounds());
}

void SkeletonNode::onEnter()
{
    // Not in the constructor, because a removal with clean-up would then stop the skeleton for good.
    scheduleUpdate();
    Drawable::onEnter();
}

void SkeletonNode::draw(Renderer& renderer, const Transform& world)
{
    if (!renderer.isDrawing() || isFadedOut())
        return;

    // Taken straight, since the slot's colour is still to be multiplied in. The product is
    // premultiplied once, below, and only for textures that need it.
    const Color4 tint = getVertexColor(Alpha::Straight);
    for (const Slot& slot : m_skeleton.getSlots()) {
        const Attachment* attachment = slot.getAttachment();
        const Texture* texture = attachment ? attachment->getTexture() : nullptr;
        const Color4 own = slot.color.toBytes();
        if (!texture || own.a == 0)
            continue;

        const Alpha alpha = texture->getAlpha();
        const Color4 color = Color4::from(own.rgb() * tint.rgb(), modulate(own.a, tint.a));
        attachment->draw(renderer, {texture, blendFor(slot, alpha, getBlend()), getProgram()},
                         alpha == Alpha::Premultiplied ? color.premultiplied() : color,
                         world * slot.getBone().getWorldTransform());
    }
}

void SkeletonNode::describe(NodeDescription& description) const
{
    const TrackEntry* entry = m_player.getFirst();
    // In the skeleton's own space, without the node's position and scale, unlike getBoundingBox.
    description.bounds = m_skeleton.getBounds();
    description.file = getSkeletonData()->file;
    description.skin = getSkinName();
    description.animation = entry ? entry->animation.name : "";
}

}  // namespace tavro
