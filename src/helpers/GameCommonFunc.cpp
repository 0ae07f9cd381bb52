/*
 * Offers helpers that keep no state of their own and build, measure or animate nodes. To measure
 * wiping, convertPixel turns a picture into a grid and a count, convertPosToPerInNode turns a
 * world point into a fraction of the node, and clearCollisionPixel clears cells there and lowers
 * the count. The caller holds both grid and count and has to keep them together. The saturation
 * helpers all lead to one sprite class with its own shader.
 */
#include "helpers/GameCommonFunc.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/drawables/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "helpers/QMNode.h"
#include "pet/Role.h"
#include "toolkit/paint/KSCanvas.h"
#include "toolkit/paint/KSPen.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {

// At a fixed hue and value, each channel lies below the largest by an amount that grows with the saturation.
constexpr const char* SaturationSource = R"(
uniform float u_saturation;
void main() {
    vec4 color = v_color * texture2D(u_texture, v_uv);
    float value = max(color.r, max(color.g, color.b));
    gl_FragColor = vec4(mix(vec3(value), color.rgb, u_saturation), color.a);
})";

// Moves each channel towards or away from the largest one: at 0.5 the colour (0.8, 0.4, 0.2)
// becomes (0.8, 0.6, 0.5).
class SaturatedSprite final : public KSSprite {
public:
    SaturatedSprite(Texture* texture, float saturation) : m_saturation(saturation)
    {
        reset(SpriteFrame::whole(texture));
        setProgram(ShaderProgram::add("scaledSaturation", SaturationSource));
    }

    void draw(Renderer& renderer, const Transform& world) override
    {
        // The value is set before each draw, because sprites of this class with other saturations
        // use a program of the same name.
        if (renderer.isDrawing() && getProgram())
            getProgram()->setUniform("u_saturation", {m_saturation});
        KSSprite::draw(renderer, world);
    }

private:
    float m_saturation;
};

}  // namespace

RefPtr<KSCanvas> GameCommonFunc::createCanvas(const std::string& penFile, Size size, float penSize, Vec2 drawOffset)
{
    auto canvas = KSCanvas::create(size.width, size.height);
    const auto pen = KSPen::create(penFile);
    if (!canvas || !pen)
        return nullptr;

    const auto channel = [] { return static_cast<std::uint8_t>(KSUtils::randomInt(255)); };
    pen->setPenColor({channel(), channel(), channel()});
    pen->setPenSize(penSize);
    canvas->setPen(pen);
    canvas->setTouchDrawEnabled(false);
    canvas->setTouchDrawOutside(false);
    canvas->setTouchDrawOffset(drawOffset, true);
    canvas->setAnchorIgnored(false);
    canvas->setAnchor({0.5f, 0.5f});
    canvas->clear(0, 0, 0, 0);
    canvas->setVisible(false);
    return canvas;
}

Vec2 GameCommonFunc::convertPosToPerInNode(const Node* node, Vec2 worldPoint)
{
    if (!node || node->getContentSize().isEmpty())
        return {};
    const Vec2 point = node->toNodeSpace(worldPoint);
    // Node space grows upwards, so y is turned over: in a node of 200 by 100, the point (50, 25)
    // gives (0.25, 0.75).
    return {point.x / node->getContentSize().width, 1 - point.y / node->getContentSize().height};
}

void GameCommonFunc::convertPixel(PixelGrid& grid, std::span<const Color4> pixels, Size size, std::int64_t& count)
{
    const auto width = static_cast<std::size_t>(size.width);
    grid.assign(static_cast<std::size_t>(size.height), std::vector<bool>(width));
    // The smaller bound keeps a short span from being overrun and leaves the remaining cells
    // false. For width 0 the loop does not run, so nothing is divided by 0. At width 4, index 6 is
    // row 1, column 2.
    for (std::size_t index = 0; index < std::min(pixels.size(), grid.size() * width); ++index) {
        grid[index / width][index % width] = pixels[index].a != 0;
        count += pixels[index].a != 0 ? 1 : 0;
    }
}

bool GameCommonFunc::clearCollisionPixel(PixelGrid& grid, Size size, Vec2 fraction, std::int64_t& count, int halfRows,
                                         int halfColumns)
{
    if (!Rect(0, 0, 1, 1).contains(fraction))
        return false;

    const auto around = [](float middle, int half, std::size_t length) {
        // Negative cells are raised to 0 before the cast, which would otherwise make them huge.
        const auto limit = [length](int cell) { return std::min(static_cast<std::size_t>(std::max(cell, 0)), length); };
        return std::pair(limit(static_cast<int>(middle) - half), limit(static_cast<int>(middle) + half));
    };
    const std::int64_t before = count;
    // The end row is left out: with a height of 100, fraction 0.5 and halfRows 10, rows 40 to 59
    // are cleared.
    for (auto [row, rowEnd] = around(size.height * fraction.y, halfRows, grid.size()); row < rowEnd; ++row) {
        for (auto [column, end] = around(size.width * fraction.x, halfColumns, grid[row].size()); column < end;
             ++column) {
            // A cell that is already clear takes nothing off, so wiping one spot twice counts
            // once.
            count -= grid[row][column] ? 1 : 0;
            grid[row][column] = false;
        }
    }
    return count != before;
}

RefPtr<Texture> GameCommonFunc::getTextureByRenderTexture(RenderTexture* source)
{
    return source ? Texture::create(source->toImage()) : nullptr;
}

RefPtr<KSSprite> GameCommonFunc::createSpriteByRenderTexture(RenderTexture* source)
{
    return KSSprite::createWithTexture(getTextureByRenderTexture(source));
}

RefPtr<KSSprite> GameCommonFunc::createSpriteWithHSLChange(const std::string& file, float saturation)
{
    auto sprite = createSpriteWithHSLChange(TextureCache::instance().load(file).get(), saturation);
    // The inner call knows just the texture, so the file name is set here.
    if (sprite)
        sprite->setSpriteFileName(file);
    return sprite;
}

RefPtr<KSSprite> GameCommonFunc::createSpriteWithHSLChange(Texture* texture, float saturation)
{
    return texture ? makeRef<SaturatedSprite>(texture, saturation) : nullptr;
}

RefPtr<KSSprite> GameCommonFunc::createSpriteWithHSLChange(RenderTexture* source, float saturation)
{
    return createSpriteWithHSLChange(getTextureByRenderTexture(source).get(), saturation);
}

void GameCommonFunc::startFingerTip(KSSkeletonAnimation* finger, Vec2 from, Vec2 to, float pause, bool repeats)
{
    // A hint that does not repeat still counts as busy until its closing pause is over.
    if (!finger || finger->getActionCount() > 0)
        return;

    constexpr float Beat = 0.5f;
    const auto play = [finger](const char* name) { return call([=] { finger->playAnimation(name, true); }); };
    // One round takes 1.5 seconds plus the pause. The finger is hidden before it is placed back at
    // the start, so the jump is not seen.
    const auto hint = sequence(show(), play("aniTap01"), delay(Beat), play("aniTap03"), delay(Beat), moveTo(Beat, to),
                               hide(), place(from), delay(pause));
    finger->setPosition(from);
    finger->runAction(repeats ? forever(hint) : hint);
}

void GameCommonFunc::stopFingerTip(KSSkeletonAnimation* finger)
{
    if (!finger)
        return;
    // Ending the actions also lets startFingerTip begin again, as it asks for their number.
    finger->stopAllActions();
    finger->stopAllAnimation();
    finger->setToSetupPose();
    finger->setVisible(false);
}

Role* GameCommonFunc::createRole(Node* layer)
{
    Node* placeholder = layer ? layer->getChildByName("role") : nullptr;
    const auto pet = placeholder ? Role::create(GameUtil::getInstance()->getGamePersonTag(), true) : nullptr;
    if (!pet)
        return nullptr;

    pet->setPosition(placeholder->getPosition());
    layer->addChild(pet, placeholder->getZOrder());
    // The placeholder goes last, since its place and order are read above and the removal may
    // destroy it.
    placeholder->removeFromParent();
    return pet;
}

void GameCommonFunc::shakeScanister(Node* node)
{
    constexpr float Swing = 15;
    // The resting angle is read once, so the node swings around the angle it had at the time of
    // the call. A round of four leans takes 2 seconds.
    const auto lean = [rest = node->getRotation()](float angle) { return rotateTo(0.5f, rest + angle); };
    node->runAction(forever(sequence(lean(-Swing), lean(0), lean(Swing), lean(0))));
}

}  // namespace tavro
