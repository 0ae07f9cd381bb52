// KSUtils: capturing the scene, and keeping and saving the last screenshot.

#include "engine/core/Immortal.h"
#include "engine/drawables/RenderTexture.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/View.h"
#include "toolkit/paint/KSGraphics.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

// All captures share this one cache key, so a new capture has to remove the previous texture
// first.
constexpr const char* TextureKey = "_K_KS_SC";

/// At most one of the two is set.
struct Screenshot {
    // Kept beside the texture, so that the texture can be made again and the picture saved without
    // another capture.
    std::optional<Image> image;
    std::string file;
};

Screenshot& lastScreenshot()
{
    return immortal<Screenshot>();
}

std::string& lastFailure()
{
    return immortal<std::string>();
}

/// While it lives, the node stands so that `corner` of its space lies at the origin, and the capture flags are set.
class CapturePose final {
public:
    CapturePose(Node& node, Vec2 corner, float zoom, bool frameSize)
        : m_node(node),
          m_anchor(node.getAnchor()),
          m_position(node.getPosition()),
          m_scale(node.getScaleX(), node.getScaleY())
    {
        // For a corner at (100, 50), a zoom of 2 and a node of scale 1, the node goes to (-200,
        // -100) at scale 2, which puts that corner at the origin. The members have stored the old
        // pose by now.
        place({}, -corner * zoom, m_scale * zoom);
        KSUtils::s_isCaptureScreen = true;
        KSUtils::s_isCaptureScreenFrameSize = frameSize;
        // Read after the move, so this and the parallax offset below describe the posed node.
        KSUtils::s_isCaptureScreenOffset = node.getPosition();
        ParallaxNode::setVisitOffset(-node.getPosition());
    }
    // A copy would put the node back a second time.
    CapturePose(const CapturePose&) = delete;
    CapturePose& operator=(const CapturePose&) = delete;

    ~CapturePose()
    {
        place(m_anchor, m_position, m_scale);
        // The frame size and offset keep their last values, so they mean something only while this
        // flag is set.
        KSUtils::s_isCaptureScreen = false;
        ParallaxNode::setVisitOffset({});
    }

private:
    void place(Vec2 anchor, Vec2 position, Vec2 scale)
    {
        m_node.setAnchor(anchor);
        m_node.setPosition(position);
        m_node.setScale(scale.x, scale.y);
    }

    // Only a reference, so the node has to outlive the pose.
    Node& m_node;
    Vec2 m_anchor;
    Vec2 m_position;
    Vec2 m_scale;
};

/// The visible size times the view's scale can fall a hair short of the screen's size, which must not cost a row.
int toWholePixels(float length)
{
    // A length of 719.9999 gives 720 and not 719, while 719.5 still gives 719.
    constexpr float Tolerance = 0.001f;
    return static_cast<int>(length + Tolerance);
}

const char* endingOf(bool asJpg)
{
    return asJpg ? ".jpg" : ".png";
}

bool saveImage(const Image& image, const std::string& path, bool asJpg, bool unpremultiply, std::error_code& error)
{
    if (!unpremultiply)
        return image.save(path, !asJpg, error);

    // Works on a copy, because the kept image also serves the texture and later saves.
    Image copy = image;
    KSGraphics::unblendAlpha(copy);
    return copy.save(path, !asJpg, error);
}

bool saveFile(const std::string& file, const std::string& path, bool asJpg, std::error_code& error)
{
    // Only a .png wanted as JPG is decoded and written anew. Anything else is copied byte for
    // byte.
    if (!asJpg || !file.ends_with(".png"))
        return KSUtils::copyFile(file, path, error);

    const std::optional<Image> image = Image::load(file);
    return image && image->save(path, false, error);
}

}  // namespace

RefPtr<Texture> KSUtils::captureScreen(Node* node, Rect rect, bool frameSize)
{
    // A width of 0 stands for the whole visible area, which is what the overload without a
    // rectangle relies on.
    if (rect.width == 0)
        rect = View::instance().getVisibleRect();

    const float zoom = frameSize ? View::instance().getScale() : 1;
    const auto target = RenderTexture::create(toWholePixels(rect.width * zoom), toWholePixels(rect.height * zoom),
                                              RenderTexture::Buffers::ColorDepthStencil);
    if (node && target) {
        // The inner block ends the pose as soon as the node is painted, so the node is back in
        // place before the picture is read.
        const CapturePose pose(*node, rect.origin(), zoom, frameSize);
        target->paint(*node);
    }
    return captureScreenFromRender(target);
}

RefPtr<Texture> KSUtils::captureScreen(Node* node, bool frameSize)
{
    return captureScreen(node, {}, frameSize);
}

RefPtr<Texture> KSUtils::captureScreenFromRender(RenderTexture* renderTexture)
{
    // Comes before the null check, so a failed capture leaves no older screenshot behind to be
    // taken for the new one.
    releaseLastScreenShot();
    if (!renderTexture)
        return nullptr;
    // The image is stored first, and the texture is made from the stored one.
    return TextureCache::instance().add(TextureKey, lastScreenshot().image.emplace(renderTexture->toImage()));
}

RefPtr<Texture> KSUtils::captureScreenFromFile(Text path)
{
    releaseLastScreenShot();
    // The path is kept whether or not its texture can be loaded.
    lastScreenshot().file = path;
    return getLastScreenShotTexture();
}

void KSUtils::releaseLastScreenShot()
{
    // The record is emptied before the cache entries go, and the old one is held on to for its
    // file name.
    const Screenshot released = std::exchange(lastScreenshot(), {});
    TextureCache::instance().remove(TextureKey);
    // A kept file is cached under its own path. Removing it makes a later load read the file
    // again, which matters if it was rewritten meanwhile.
    if (!released.file.empty())
        TextureCache::instance().remove(released.file);
}

RefPtr<Texture> KSUtils::getLastScreenShotTexture()
{
    TextureCache& cache = TextureCache::instance();
    const Screenshot& last = lastScreenshot();
    if (!last.image)
        return last.file.empty() ? nullptr : cache.load(last.file);

    // A purge takes the texture as soon as nothing shows it.
    return cache.contains(TextureKey) ? cache.find(TextureKey) : cache.add(TextureKey, *last.image);
}

// Null when the screenshot is kept as a file. The pointer leads into the kept record, so it is
// good only until the next capture or release.
const Image* KSUtils::getLastScreenShotImage()
{
    return lastScreenshot().image ? &*lastScreenshot().image : nullptr;
}

bool KSUtils::saveLastScreenShot(Text path, bool asJpg, bool unpremultiply)
{
    const Screenshot& last = lastScreenshot();
    lastFailure().clear();
    // With no screenshot at all the result is false and the failure text stays empty.
    if (!last.image && last.file.empty())
        return false;

    std::error_code error;
    // The unpremultiply flag matters only for an image in memory; a kept file is saved without it.
    if (last.image ? saveImage(*last.image, path, asJpg, unpremultiply, error)
                   : saveFile(last.file, path, asJpg, error))
        return true;
    // A kept file that could not be read leaves no reason of the write's.
    lastFailure() = getFilePath(path) + (error ? ": " + error.message() : "");
    return false;
}

std::string KSUtils::saveLastScreenShot(bool asJpg, bool unpremultiply)
{
    // Cleared here as well, because an empty folder ends the call before the other overload could
    // do so.
    lastFailure().clear();
    const std::string folder = getTemporaryFolderPath();
    const std::string path = folder + "screenshot" + endingOf(asJpg);
    return !folder.empty() && saveLastScreenShot(path, asJpg, unpremultiply) ? path : std::string();
}

void KSUtils::saveLastScreenShotToSystemAlbum(Text prefix, bool asJpg, bool unpremultiply)
{
    lastFailure().clear();
    const std::string folder = callaction_retstr(PlatformAction::GetAlbumFolder, prefix);
    // A slash would lead into another folder, so a prefix of "my/pets" becomes "mypets" in the
    // file name.
    const std::string name = replaceAll(prefix.c_str(), "/", "");
    const std::string path = withTrailingSlash(folder) + name + getSystemYMDHMS() + endingOf(asJpg);
    // Only what carries the prefix is known to be ours.
    if (!folder.empty() && !name.empty())
        Files::removeLeftovers(folder, name);
    // The platform side tells the player either way; without a path, that nothing was saved.
    if (folder.empty() || !saveLastScreenShot(path, asJpg, unpremultiply)) {
        callaction_void(PlatformAction::AddToAlbum, "");
        return;
    }
    callaction_void(PlatformAction::AddToAlbum, path);
    callaction_void(PlatformAction::AlbumPictureSaved);
}

// Empty unless the last attempt to save failed on a file. The next attempt changes the text behind
// the reference.
const std::string& KSUtils::getLastScreenShotFailure()
{
    return lastFailure();
}

}  // namespace tavro
