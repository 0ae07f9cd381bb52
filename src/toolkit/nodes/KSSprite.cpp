/*
 * Shows a picture and remembers the name it came from, so the picture can be dropped, loaded later
 * or replaced by a variant. Later loads go through load(), which chooses between the frame cache,
 * a background load and an immediate one, and then through swapPicture(), which carries the
 * sprite's look over the change. m_loaded keeps a picture from being loaded twice, and together
 * with m_file it tells whether a late background result is still wanted.
 */
#include "toolkit/nodes/KSSprite.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "toolkit/utils/KSUtils.h"

#include <tuple>

namespace tavro {

namespace {

constexpr const char* Placeholder = "base/none.png";

Alpha alphaFor(bool premultiply)
{
    return premultiply ? Alpha::Premultiplied : Alpha::Straight;
}

SpriteFrame findFrame(const std::string& name)
{
    const SpriteFrame* frame = SpriteFrameCache::instance().find(name);
    // A miss is reported and answered with a frame that has no texture; initWithFrame and
    // swapPicture both test for that.
    if (!frame)
        reportMiss("sprite frame \"%s\"", name.c_str());
    return frame ? *frame : SpriteFrame();
}

}  // namespace

RefPtr<KSSprite> KSSprite::create()
{
    return makeRef<KSSprite>();
}

RefPtr<KSSprite> KSSprite::create(const std::string& file, bool premultiplyAlpha)
{
    auto sprite = create();
    return sprite->initWithFile(file, premultiplyAlpha) ? sprite : nullptr;
}

RefPtr<KSSprite> KSSprite::createWithTexture(const RefPtr<Texture>& texture, std::string file)
{
    if (!texture)
        return nullptr;

    auto sprite = create();
    sprite->showPicture(SpriteFrame::whole(texture));
    sprite->m_file = std::move(file);
    return sprite;
}

RefPtr<KSSprite> KSSprite::createWithSpriteFrame(const SpriteFrame* frame)
{
    if (!frame)
        return nullptr;

    auto sprite = createWithSpriteFrame();
    sprite->showPicture(*frame);
    return sprite;
}

RefPtr<KSSprite> KSSprite::createWithSpriteFrameName(const std::string& name)
{
    auto sprite = createWithSpriteFrame();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

RefPtr<KSSprite> KSSprite::createWithSpriteFrame()
{
    auto sprite = create();
    sprite->m_fromSpriteFrame = true;
    return sprite;
}

RefPtr<KSSprite> KSSprite::spriteWithoutLoad(std::string file)
{
    auto sprite = create();
    // A new sprite counts as loaded. This clears the flag, without which the first
    // loadSpriteTexture(async) would return at once.
    sprite->loadLazySpriteTexture();
    sprite->m_file = std::move(file);
    return sprite;
}

bool KSSprite::initWithFile(const std::string& file, bool premultiplyAlpha)
{
    // The flag decides where a later reload looks up m_file: among the texture files or among the
    // sprite frames.
    m_fromSpriteFrame = false;
    const auto texture = TextureCache::instance().load(file, alphaFor(premultiplyAlpha));
    return initWithFrame(file, SpriteFrame::whole(texture));
}

bool KSSprite::initWithFile(const std::string& file, const Rect& rect, bool premultiplyAlpha)
{
    m_fromSpriteFrame = false;
    return initWithFrame(file, {TextureCache::instance().load(file, alphaFor(premultiplyAlpha)), rect});
}

bool KSSprite::initWithSpriteFrameName(const std::string& name)
{
    m_fromSpriteFrame = true;
    return initWithFrame(name, findFrame(name));
}

bool KSSprite::initWithFrame(const std::string& name, const SpriteFrame& frame)
{
    // The name is recorded even when the picture could not be had, so after a failed init the
    // sprite still carries the new name and counts as loaded.
    markLoaded(name);
    if (frame.texture)
        showPicture(frame);
    return frame.texture != nullptr;
}

void KSSprite::loadSpriteTexture(bool async)
{
    load(async, Alpha::Premultiplied);
}

void KSSprite::loadSpriteTexture(const std::string& file, bool async, bool premultiplyAlpha)
{
    m_file = file;
    // Clearing the flag gets the request past the guard in load(), even when the file is the one
    // already shown.
    m_loaded = false;
    load(async, alphaFor(premultiplyAlpha));
}

void KSSprite::load(bool async, Alpha alpha)
{
    // The flag goes up before any result is there, so a second call during a background load does
    // not start another.
    if (std::exchange(m_loaded, true) || m_file.empty())
        return;

    if (m_fromSpriteFrame) {
        // Sprite frames come straight from the cache, so neither async nor alpha matters here.
        swapPicture(findFrame(m_file));
    } else if (async && loadsInBackground()) {
        // The weak pointer allows for a sprite that is gone when the texture arrives. The copied
        // name catches a change of mind: if a.png is asked for and then b.png, m_file is b.png
        // when the first arrives, and that result is dropped.
        TextureCache::instance().loadInBackground(m_file, [self = WeakPtr(this), file = m_file](const auto& texture) {
            // Another picture, or none, may be wanted by now.
            if (self && self->m_loaded && self->m_file == file)
                self->swapPicture(SpriteFrame::whole(texture));
        });
    } else {
        swapPicture(SpriteFrame::whole(TextureCache::instance().load(m_file, alpha)));
    }
}

void KSSprite::swapPicture(const SpriteFrame& frame)
{
    if (!frame.texture)
        return;

    // These are copied before showPicture, whose reset would lose them.
    const auto [anchor, color, opacity, flippedX, flippedY] =
        std::tuple(getAnchor(), getColor(), getOpacity(), isFlippedX(), isFlippedY());
    showPicture(frame);
    setAnchor(anchor);
    setColor(color);
    setOpacity(opacity);
    setFlippedX(flippedX);
    setFlippedY(flippedY);
}

void KSSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async)
{
    // A suffix that starts with WholeFile means that extra is a complete file name to show
    // instead; otherwise the new name is built from the current one. Removal mirrors this by going
    // back to the normal file name.
    swapFile(suffix.starts_with(WholeFile) ? extra : KSUtils::addFileSuffix(m_file, suffix, extra), async);
}

void KSSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async)
{
    swapFile(suffix.starts_with(WholeFile) ? getNormalFileName() : KSUtils::removeFileSuffix(m_file, suffix), async);
}

void KSSprite::swapFile(const std::string& file, bool async)
{
    // An empty or unchanged name is ignored, so repeating a swap costs no reload.
    if (!file.empty() && file != m_file)
        loadSpriteTexture(file, async);
}

void KSSprite::unloadSpriteTexture()
{
    if (!m_loaded)
        return;

    const Vec2 anchor = getAnchor();
    // Only the picture goes. m_file stays, so loadSpriteTexture can bring it back.
    loadLazySpriteTexture();
    setAnchor(anchor);
}

void KSSprite::loadLazySpriteTexture()
{
    const auto texture = TextureCache::instance().load(Placeholder);
    showPicture(SpriteFrame::whole(texture));
    // The placeholder does not count as a loaded picture, so the next load request goes through.
    m_loaded = false;
}

void KSSprite::setEnabled(bool enabled, bool recursive)
{
    KSBase::setEnabled(enabled, recursive);
    // An empty suffix means that no disabled picture was named. Both swaps are immediate, so the
    // look changes together with the state.
    if (const PictureVariant& disabled = getDisabledVariant(); !disabled.suffix.empty())
        enabled ? loadSpriteTextureRemoveSuffix(disabled.suffix, false)
                : loadSpriteTextureAddSuffix(disabled.suffix, disabled.extra, false);
}

void KSSprite::markLoaded(const std::string& file)
{
    m_file = file;
    m_loaded = true;
}

void KSSprite::copyFileState(const KSSprite& source)
{
    m_file = source.m_file;
    m_loaded = source.m_loaded;
    m_fromSpriteFrame = source.m_fromSpriteFrame;
}

RefPtr<Node> KSSprite::clone(bool copyAll, bool clonePlainChildren)
{
    const auto copy = create();
    // The picture comes first, because its reset would undo the colour, opacity and flips copied
    // further down. The texture is shared, so nothing is loaded.
    copy->showPicture(SpriteFrame::whole(getTexture()));
    // A clone of an unloaded sprite is unloaded too, and can load the same file when asked.
    copy->copyFileState(*this);
    fillClone(*copy, copyAll, clonePlainChildren);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlend(getBlend());
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());
    return copy;
}

}  // namespace tavro
