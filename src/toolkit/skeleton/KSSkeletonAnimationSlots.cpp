/*
 * Changes how single slots look: their opacity, at once or as a fade, and their picture. Fades
 * wait in m_slotFades, at most one to a slot, and advance only through stepSlotFades. A picture is
 * changed in one of two ways: setSlotTexture gives the slot a new attachment with an atlas of its
 * own, while setSlotAttachmentTexture overwrites pixels in the existing atlas page, which shows
 * wherever that page region is drawn.
 */
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "skeleton/SlotTextures.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro {

namespace {

// Names the region in the described atlas and the attachment made from it. findRegion and
// disposeSlotAttachment look for the same name, so all of them must agree.
constexpr const char* ReplacementName = "ksattachment";
constexpr const char* TextureKey = "_slotTextureKey_";

std::uint8_t opacityOf(const Slot& slot)
{
    // The clamp keeps the product within what the cast can hold; the cast drops the fraction.
    return static_cast<std::uint8_t>(std::clamp(slot.color.a, 0.0f, 1.0f) * Opaque);
}

float toAlpha(std::uint8_t opacity)
{
    return static_cast<float>(opacity) / Opaque;
}

/// An atlas whose only region is the whole page. Its decimals are spelled out, so that no locale can change them.
std::string describeAtlas(const std::string& page, const std::string& pixelFormat, int width, int height, bool flip)
{
    // A flip negates the original height and shifts by the same amount. A flipped 64 x 32 page has
    // orig 64, -32 and offset 0, -32; unflipped it has orig 64, 32 and offset 0, 0.
    const std::string offset = flip ? formatText("%d.000000", -height) : "0";
    return formatText("\n%s\nformat: %s\nfilter: Linear,Linear\nrepeat: none\n%s\n  rotate: false\n  xy: 0, 0\n"
                      "  size: %d.000000, %d.000000\n  orig: %d.000000, %d.000000\n  offset: 0, %s\n  index: -1\n",
                      page.c_str(), pixelFormat.c_str(), ReplacementName, width, height, width, flip ? -height : height,
                      offset.c_str());
}

}  // namespace

void KSSkeletonAnimation::setSlotOpacity(const std::string& slot, std::uint8_t opacity)
{
    // A running fade is not stopped; its next step goes on from the value set here.
    if (Slot* found = getSlot(slot))
        found->color.a = toAlpha(opacity);
}

std::uint8_t KSSkeletonAnimation::getSlotOpacity(const std::string& slot) const
{
    const Slot* found = getSlot(slot);
    return found ? opacityOf(*found) : Opaque;
}

void KSSkeletonAnimation::slotFadeTo(const std::string& slot, float duration, std::uint8_t opacity)
{
    Slot* found = getSlot(slot);
    // These cases return before the stop below, so a fade that is already running continues. A
    // duration of 0 does not jump to the target.
    if (!found || duration <= 0 || opacityOf(*found) == opacity)
        return;

    stopSlotFadeTo(slot);
    // The speed is signed, in alpha per second: from 1 to 0 in 2 seconds is -0.5, so a step of
    // half a second reaches 0.75.
    m_slotFades.push_back({found, (toAlpha(opacity) - found->color.a) / duration, toAlpha(opacity)});
}

void KSSkeletonAnimation::stopSlotFadeTo(const std::string& slot)
{
    // An unknown slot gives null, which matches no fade, as slotFadeTo records only slots it has
    // found. The alpha stays where the fade had brought it.
    std::erase_if(m_slotFades, [found = getSlot(slot)](const SlotFade& fade) { return fade.slot == found; });
}

void KSSkeletonAnimation::stepSlotFades(float seconds)
{
    if (seconds <= 0)
        return;

    for (const auto& [slot, speed, target] : m_slotFades) {
        const float alpha = slot->color.a + speed * seconds;
        // Stopping exactly at the target is what lets the equality test below recognise a finished
        // fade.
        slot->color.a = speed > 0 ? std::min(alpha, target) : std::max(alpha, target);
    }
    std::erase_if(m_slotFades, [](const SlotFade& fade) { return fade.slot->color.a == fade.target; });
}

void KSSkeletonAnimation::setSlotTexture(const std::string& slot, const std::string& file,
                                         const std::string& pixelFormat, bool flip)
{
    Slot* found = getSlot(slot);
    if (!found)
        return;

    const Attachment* setup = getSkeleton().findSetupAttachment(*found);
    // The setup attachment is preferred, so repeated replacements keep taking their box from the
    // skeleton's own design. The current attachment serves only when the setup has no box.
    const Attachment* box = setup && setup->isBox() ? setup : found->getAttachment();
    RefPtr<Texture> texture = _getSlotAttachmentTexture(file);
    if (!texture)
        texture = TextureCache::instance().load(file);
    // The texture is needed this early because its size goes into the atlas description. From here
    // on, any failure leaves the slot as it was.
    if (!texture || !box || !box->isBox())
        return;

    const auto atlas =
        Atlas::parse(describeAtlas(file, pixelFormat, texture->getWidth(), texture->getHeight(), flip), "", file);
    const AtlasRegion* region = atlas && atlas->loadTextures() ? atlas->findRegion(ReplacementName) : nullptr;
    if (region)
        found->setAttachment(makeRef<Attachment>(ReplacementName, atlas, *region, box->getPlacement(), box->getSize()));
}

void KSSkeletonAnimation::setSlotTexture(const std::string& slot, Texture* texture, bool flip)
{
    if (!texture)
        return;

    // The texture is registered under a passing key, so that the overload above finds it as if it
    // were a file. The key must stay until that call returns.
    _addSlotAttachmentTexture(TextureKey, texture);
    setSlotTexture(slot, TextureKey, "RGBA8888", flip);
    _removeSlotAttachmentTexture(TextureKey);
}

void KSSkeletonAnimation::clearSlotTexture(const std::string& slot)
{
    if (Slot* found = getSlot(slot))
        found->setAttachment(nullptr);
}

void KSSkeletonAnimation::disposeSlotAttachment(const std::string& slot)
{
    Slot* found = getSlot(slot);
    // Leaves the skeleton's own attachments alone, whereas clearSlotTexture empties the slot
    // whatever it shows.
    if (found && found->getAttachment() && found->getAttachment()->getName() == ReplacementName)
        found->setAttachment(nullptr);
}

const Attachment* KSSkeletonAnimation::chooseAttachment(const Slot& slot, const std::string& name) const
{
    // Tries the named attachment, then the one being shown, then the one of the setup pose. The
    // result can still be null.
    if (const Attachment* named = getSkeleton().findAttachment(slot, name))
        return named;
    return slot.getAttachment() ? slot.getAttachment() : getSkeleton().findSetupAttachment(slot);
}

bool KSSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const Image* image)
{
    const Slot* found = getSlot(slot);
    const Attachment* chosen = found ? chooseAttachment(*found, attachment) : nullptr;
    Texture* page = chosen ? chosen->getTexture() : nullptr;
    if (!page)
        return false;

    const Rect& region = chosen->getRegion().rect;
    // Works on a copy, so the caller's image is not converted. Without an image, a new one of the
    // region's size is written.
    Image pixels = image ? *image : Image(static_cast<int>(region.width), static_cast<int>(region.height));
    pixels.convertTo(page->getAlpha());
    // Nothing is scaled: a 64 x 32 region takes only a 64 x 32 image.
    return pixels.getSize() == region.size() &&
           page->update(static_cast<int>(region.x), static_cast<int>(region.y), pixels);
}

bool KSSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const std::string& file)
{
    const auto image = Image::load(file);
    // A file that fails to load must stop here, since a null image would overwrite the region
    // instead of reporting failure.
    return image && setSlotAttachmentTexture(slot, attachment, &*image);
}

bool KSSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& file)
{
    return setSlotAttachmentTexture(slot, "", file);
}

}  // namespace tavro
