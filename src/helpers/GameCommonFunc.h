#pragma once

#include "toolkit/nodes/KSSprite.h"

#include <cstdint>
#include <span>

namespace tavro {

class KSCanvas;
class KSSkeletonAnimation;
class RenderTexture;
class Role;

/// What the mini-games share.
class GameCommonFunc final {
public:
    /// One cell for each pixel of a picture, row by row from its first: whether it is still covered.
    using PixelGrid = std::vector<std::vector<bool>>;

    /// Hidden, transparent and anchored in the middle, with a pen of a chance colour. It takes no touches itself.
    static RefPtr<KSCanvas> createCanvas(const std::string& penFile, Size size, float penSize, Vec2 drawOffset);

    // Measuring how much of a picture has been wiped away

    /// A world point in parts of the node's size, from its top left corner.
    static Vec2 convertPosToPerInNode(const Node* node, Vec2 worldPoint);
    /// Builds the grid of the pixels that are not transparent, and adds their number to `count`.
    static void convertPixel(PixelGrid& grid, std::span<const Color4> pixels, Size size, std::int64_t& count);
    /// Clears the cells around a point that is given in parts of the size, and takes them off `count`. True when there
    /// were any.
    static bool clearCollisionPixel(PixelGrid& grid, Size size, Vec2 fraction, std::int64_t& count, int halfRows,
                                    int halfColumns);

    // Upright copies of a render texture's picture as it is now. Given null, all of these answer null.

    static RefPtr<Texture> getTextureByRenderTexture(RenderTexture* source);
    static RefPtr<KSSprite> createSpriteByRenderTexture(RenderTexture* source);
    /// A saturation of 0 is grey, 1 changes nothing, and more is more vivid.
    static RefPtr<KSSprite> createSpriteWithHSLChange(const std::string& file, float saturation);
    static RefPtr<KSSprite> createSpriteWithHSLChange(Texture* texture, float saturation);
    static RefPtr<KSSprite> createSpriteWithHSLChange(RenderTexture* source, float saturation);

    /// The finger taps, holds and slides. Nothing happens while it is still busy.
    static void startFingerTip(KSSkeletonAnimation* finger, Vec2 from, Vec2 to, float pause, bool repeats);
    static void stopFingerTip(KSSkeletonAnimation* finger);

    /// Puts the current pet, dressed, in the place of the layer's child "role". Null when either cannot be had.
    static Role* createRole(Node* layer);
    /// Rocks the node for ever.
    static void shakeScanister(Node* node);
};

}  // namespace tavro
