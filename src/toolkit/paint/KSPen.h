#pragma once

#include "engine/drawables/RenderTexture.h"

#include <array>
#include <span>
#include <vector>

namespace tavro {

/// The renderer copies a sprite's vertices when it is visited, so one ordinary sprite makes all the stamps of a pen.
using KSPenSprite = Sprite;

/// Paints by stamping a brush picture at even distances along a path, into whatever render texture is open. As a node
/// it shows nothing.
class KSPen : public Node {
public:
    /// The control points before and after a corner of a smoothed line.
    using ControlPoints = std::array<Vec2, 2>;

    /// As a tension: the sharper a corner is, the less it is rounded.
    static constexpr float AutomaticTension = 0;

    KSPen(std::string file, RefPtr<KSPenSprite> stamp);

    /// Null when the brush picture cannot be loaded.
    static RefPtr<KSPen> create(const std::string& file);
    /// Always a plain pen, with this one's brush, look and draw step but none of its modes.
    virtual RefPtr<KSPen> clone() const;
    virtual bool isDoublePen() const { return false; }
    const std::string& getPenImageFileName() const { return m_file; }

    // The look

    Color3 getPenColor() const { return m_stamp->getColor(); }
    void setPenColor(Color3 color) { m_stamp->setColor(color); }
    std::uint8_t getPenOpacity() const { return m_stamp->getOpacity(); }
    void setPenOpacity(std::uint8_t opacity) { m_stamp->setOpacity(opacity); }
    float getPenRotation() const { return m_stamp->getRotation(); }
    void setPenRotate(float degrees) { m_stamp->setRotation(degrees); }
    Blend getPenBlendMode() const { return m_stamp->getBlend(); }
    void setPenBlendMode(Blend blend) { m_stamp->setBlend(blend); }
    void setPenEraserMode(bool eraser) { setPenBlendMode(eraser ? Blend::Erase : Blend::Premultiplied); }
    void setAntiAliasTexParameters() { m_stamp->getTexture()->setFilter(Texture::Filter::Linear); }

    /// The brush picture's scale.
    virtual float getPenSize() const { return m_stamp->getScale(); }
    virtual void setPenSize(float size);
    /// Gives each stamp a size of its own.
    void setRandomPenSize(float minimum, float maximum);
    /// The longer side of a stamp, in whole pixels.
    int getPenTextureSize() const;

    /// The distance between stamps. Values below 1 are ignored.
    int getDrawStep() const { return m_drawStep; }
    virtual void setDrawStep(int step);

    // Colours that change from stamp to stamp: at random, or along a gradient that cycles through the list

    void setPenColorArray(std::vector<Color3> colors) { m_colors = std::move(colors); }
    bool isRandomPenColorEveryPoint() const { return m_randomColor; }
    void setRandomPenColorEveryPoint(bool random) { m_randomColor = random; }
    /// One of the list, or any colour when that is empty.
    Color3 getPenRandomColor() const;

    bool isSmoothPenColorEveryPoint() const { return m_smoothColor; }
    /// `steps` stamps lead from one colour of the list to the next.
    void setSmoothPenColorEveryPoint(bool smooth, int steps);
    /// Goes to a place in the gradient and takes its colour. The position may reach beyond the colour's own stretch.
    void setSmoothPenColor(std::int64_t index, std::int64_t position);
    void randomSmoothPenColor();
    /// Takes a step along the gradient. White for an empty list.
    Color3 getNextSmoothPenColor();

    /// Picks a new colour, or a new place in the gradient.
    virtual void randomPenColor();
    /// Both cover the colour and the place in the gradient.
    virtual void backupPenColor();
    virtual void restorePenColor();

    // Rotations that change from stamp to stamp

    /// By up to `range` degrees either way.
    void setRandomPenRotate(bool random, int range);
    /// Along the path.
    bool isPenAutoRotate() const { return m_autoRotate; }
    void setPenAutoRotate(bool automatic) { m_autoRotate = automatic; }

    // Drawing. Each call is a line of its own, except within a continuous line, where it goes on from the last stamp.

    virtual void beginDrawContinuousLine();
    /// A pen that turns along the path and has had no direction yet stamps once now.
    virtual void endDrawContinuousLine();
    bool isDrawContinuousLine() const { return m_continuous; }
    /// During a continuous line the pen opens this picture itself, if there is one.
    void setDrawContinuousLineRender(RefPtr<RenderTexture> render) { m_lineRender = std::move(render); }

    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to);
    virtual void drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to);
    /// A curve through all the points. It is closed smoothly when the last one is the first.
    virtual void drawSmoothLine(std::span<const Vec2> points, float tension);
    static ControlPoints computeControlPoint(Vec2 before, Vec2 corner, Vec2 after, float tension);

    /// What is drawn between a begin and its end is one line. The step forms leave the pen's own picture alone.
    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep();
    /// Has nothing to do: no stamp outlives its drawing, however long a stroke is.
    void resetBatchIndex() {}

private:
    struct GradientPlace {
        int index = 0;
        int position = 0;
    };

    /// False when `to` is still less than a draw step from the last stamp.
    bool stampLine(Vec2 from, Vec2 to);
    void stampBezier(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to);
    void stamp(Vec2 position, Vec2 direction);
    void varyStamp(Vec2 direction);
    int getColorCount() const { return static_cast<int>(m_colors.size()); }
    Color3 getGradientColor() const;

    std::string m_file;
    RefPtr<KSPenSprite> m_stamp;
    int m_drawStep = 1;
    float m_minimumSize = 1;
    float m_maximumSize = 1;

    std::vector<Color3> m_colors;
    bool m_randomColor = false;
    bool m_smoothColor = false;
    int m_gradientSteps = 1;
    GradientPlace m_place;
    GradientPlace m_backupPlace;
    Color3 m_backupColor;

    bool m_randomRotate = false;
    int m_rotateRange = 0;
    bool m_autoRotate = false;

    RefPtr<RenderTexture> m_lineRender;
    bool m_continuous = false;
    int m_stepDepth = 0;
    bool m_atFirstPoint = false;
    /// A pen that turns along the path cannot make its first stamp before it knows the second.
    bool m_firstStampIsDue = false;
    Vec2 m_lastStamp;
};

}  // namespace tavro
