/*
 * Draws a picture as a grid of three by three parts, so that it can fill any content size while
 * its corners keep their proportions to the picture. Each axis is cut on its own into two caps and
 * a middle, and the grid combines the cuts. Without slicing the same path runs with caps of zero
 * length, which leaves the whole picture to the middle part.
 */
#include "engine/drawables/NineSliceSprite.h"

#include "engine/render/ShaderProgram.h"

#include <algorithm>

namespace tavro {

namespace {

/// Where the three slices of one axis begin and end, in the picture and on the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

Cuts cut(float sourceLength, float middleStart, float middleEnd, float targetLength)
{
    // A node that is smaller than its two caps shrinks them.
    const float endCap = sourceLength - middleEnd;
    // A picture of 30 with its middle from 10 to 20 has caps of 20 in all. On a node of 10 they
    // shrink by half, and the cuts fall at 0, 5, 5 and 10, which leaves the middle empty.
    const float shrink = middleStart + endCap > targetLength ? targetLength / (middleStart + endCap) : 1;
    return {{0, middleStart, middleEnd, sourceLength},
            {0, middleStart * shrink, targetLength - endCap * shrink, targetLength}};
}

}  // namespace

RefPtr<NineSliceSprite> NineSliceSprite::create()
{
    return makeRef<NineSliceSprite>();
}

RefPtr<NineSliceSprite> NineSliceSprite::create(const std::string& file)
{
    auto sprite = create();
    return sprite->setTextureFile(file) ? sprite : nullptr;
}

void NineSliceSprite::setGray(bool gray)
{
    setProgram(gray ? ShaderProgram::gray() : nullptr);
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& world)
{
    const Rect picture = getTextureRect();
    const Size size = getContentSize();
    if (!hasAnythingToDraw(renderer) || size.isEmpty())
        return;

    Rect middle{{}, picture.size()};
    // Insets that reach beyond the picture are trimmed to it, so that no cap gets a negative
    // length.
    if (m_slicing)
        middle =
            m_capInsets.isEmpty() ? Rect::around(middle.center(), middle.size() / 3) : middle.intersection(m_capInsets);
    const Cuts across = cut(picture.width, middle.left(), middle.right(), size.width);
    const Cuts down = cut(picture.height, middle.y, middle.y + middle.height, size.height);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part = Rect::spanning(picture.origin() + Vec2(across.source[column], down.source[row]),
                                             picture.origin() + Vec2(across.source[column + 1], down.source[row + 1]));
            // Rows count down from the top of the picture, while the node's y runs up, hence the
            // subtraction from the height.
            const Rect area = Rect::spanning({across.target[column], size.height - down.target[row]},
                                             {across.target[column + 1], size.height - down.target[row + 1]});
            drawPart(renderer, world, part, area, size);
        }
    }
}

}  // namespace tavro
