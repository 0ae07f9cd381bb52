#pragma once

#include "toolkit/paint/KSCanvas.h"

namespace tavro {
class KSSkeletonAnimation;
}

namespace tavro::p001 {

/// A slot of a skeleton on which strokes uncover a model picture. Its nodes are invisible children of the skeleton.
struct PaintInfo {
    /// Of the pictures in the slots that can be painted.
    static constexpr float SlotScale = 0.62f;

    /// Lays the canvas over the slot. The output is the composite, until it is given one of its own.
    void init(KSSkeletonAnimation& skeleton, Size size, const std::string& slotName, const std::string& modelFile);
    /// Makes the composite the model, wherever the canvas has been painted.
    void visit() const;
    /// Whether the tool that this finger holds has its tip on the canvas.
    bool isUnderTool(const Touch& touch) const;

    /// Shows another model, and answers how many of its pixels are not transparent.
    int loadModel(const std::string& file);
    int countPaintedPixels() const;
    void clear() const;
    /// Fades in what the strokes have left out.
    void fadeInRest(float seconds) const;

    /// Draws a sprite that is otherwise invisible into the open render texture.
    static void stamp(Sprite& sprite);

    RefPtr<KSCanvas> canvas;
    RefPtr<RenderTexture> composite;
    /// What the slot shows.
    RefPtr<RenderTexture> output;
    RefPtr<Sprite> model;
    /// Bottom row first, like the output's texture. Empty until loadModel.
    Image modelImage;
    std::string slot;
    /// Shows the whole model to a child who hesitates.
    std::string hintSlot;
};

}  // namespace tavro::p001
