#pragma once

#include "toolkit/paint/KSPen.h"

namespace tavro {

/// Two pens on one path. In a continuous line each has a picture of its own, so that the canvas can lay the whole
/// inner stroke over the outer one. Size and draw step reach both; the other settings are the outer pen's alone.
class KSPenDouble final : public KSPen {
public:
    KSPenDouble(std::string outerFile, RefPtr<KSPenSprite> outerStamp, RefPtr<KSPen> inner);

    /// Null when either brush picture cannot be loaded.
    static RefPtr<KSPenDouble> create(const std::string& outerFile, std::uint8_t outerOpacity,
                                      const std::string& innerFile);

    KSPen& getInnerPen() const { return *m_inner; }
    void setPenRender(RefPtr<RenderTexture> outer, RefPtr<RenderTexture> inner);

    bool isDoublePen() const override { return true; }
    void setPenSize(float size) override;
    void setDrawStep(int step) override;
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to) override;
    void drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to) override;

private:
    RefPtr<KSPen> m_inner;
};

}  // namespace tavro
