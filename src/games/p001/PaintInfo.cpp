/*
 * Uncovers a model picture wherever strokes have been painted: the canvas collects the strokes,
 * and compositing multiplies the model by the canvas's alpha. init creates the nodes that the rest
 * works with, so it comes first. loadModel has to precede fadeInRest, which compares the output
 * with the picture read back there.
 */
#include "games/p001/PaintInfo.h"

#include "app/scenes/ActionFloat.h"
#include "app/scenes/NVPBaseExtension.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro::p001 {

namespace {

// Scales alpha along with the colours, which keeps their proportion: (200, 100, 50, 255) at a
// share of 0.5 becomes (100, 50, 25, 127), fractions being cut off.
Color4 faded(Color4 pixel, float share)
{
    const auto scale = [share](std::uint8_t byte) { return static_cast<std::uint8_t>(byte * share); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), scale(pixel.a)};
}

}  // namespace

void PaintInfo::init(KSSkeletonAnimation& skeleton, Size size, const std::string& slotName,
                     const std::string& modelFile)
{
    slot = slotName;
    canvas = KSCanvas::create(size.width, size.height);
    canvas->setName(slot);
    canvas->setScale(SlotScale);
    if (const auto pen = KSPen::create("pen/solid_32.png")) {
        // Makes up for the canvas's own scale, 1 / 0.62 being about 1.61, so that strokes do not
        // shrink with it.
        pen->setPenSize(1 / SlotScale);
        canvas->setPen(pen);
    }
    canvas->getCanvasSprite().setAnchor({});
    // Adds none of the canvas's colour and keeps what lies beneath in proportion to the canvas's
    // alpha, so unpainted places erase the model. The model therefore has to be drawn first.
    canvas->getCanvasSprite().setBlend({BlendFactor::Zero, BlendFactor::SourceAlpha});
    canvas->setAnchorIgnored(false);
    canvas->setAnchor(skeleton.getSlotAnchorPoint(slot));

    output = composite = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    composite->getSprite().setAnchor({});
    model = Sprite::create();
    model->setTextureFile(modelFile);
    model->setAnchor({});

    for (Node* node : std::initializer_list<Node*>{canvas, composite, model}) {
        node->setVisible(false);
        skeleton.addChild(node);
    }
    // Without an attachment the canvas keeps the place it was given above, but is not bound to the
    // bone.
    if (const Slot* target = skeleton.getSlot(slot); target && target->getAttachment())
        skeleton.bindNodeToBone(canvas, &target->getBone(), {}, true,
                                -target->getAttachment()->getPlacement().rotation);
}

void PaintInfo::stamp(Sprite& sprite)
{
    sprite.setVisible(true);
    sprite.visitAlone();
    sprite.setVisible(false);
}

void PaintInfo::visit() const
{
    composite->compose({model.get(), &canvas->getCanvasSprite()});
}

bool PaintInfo::isUnderTool(const Touch& touch) const
{
    return canvas->getSelfRectInNode().contains(canvas->toNodeSpace(touch.location + canvas->getTouchDrawOffset()));
}

int PaintInfo::loadModel(const std::string& file)
{
    model->setTextureFile(file);
    // Has the output's size, and is read in the same row order, so that fadeInRest can pair pixels
    // by index.
    const auto scratch = RenderTexture::create(output->getTexture()->getWidth(), output->getTexture()->getHeight());
    scratch->begin();
    stamp(*model);
    scratch->end();
    modelImage = scratch->toImage(RenderTexture::RowOrder::BottomFirst);
    return NVPBaseExtension::getImageNonTransparentPixelNum(modelImage);
}

int PaintInfo::countPaintedPixels() const
{
    return NVPBaseExtension::getImageNonTransparentPixelNum(output->toImage(RenderTexture::RowOrder::BottomFirst));
}

void PaintInfo::clear() const
{
    // A fade still running could write its next frame over the cleared texture.
    output->stopAllActions();
    canvas->clear(0, 0, 0, 0);
    composite->clear();
}

void PaintInfo::fadeInRest(float seconds) const
{
    Image painted = output->toImage(RenderTexture::RowOrder::BottomFirst);
    // An empty modelImage ends here too, so pixels are compared only between images of one size.
    if (painted.getSize() != modelImage.getSize())
        return;

    const auto blend = [texture = output->getTexture(), painted = std::move(painted), whole = modelImage](float share) {
        // Starts from the painted image each time, so that shares do not build up from frame to
        // frame.
        Image frame = painted;
        const auto pixels = frame.pixels();
        for (std::size_t index = 0; index < pixels.size(); ++index) {
            if (const Color4 wanted = whole.pixels()[index]; pixels[index].a < wanted.a)
                pixels[index] = faded(wanted, share);
        }
        texture->update(0, 0, frame);
    };
    // Not on the pet, whose actions the hint stops.
    output->runAction(ActionFloat::create(seconds, 0, 1, blend));
}

}  // namespace tavro::p001
