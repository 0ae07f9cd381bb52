#pragma once

#include "engine/scene/Node.h"

namespace tavro {

class RenderTexture;
class Texture;

/// Darkens the window during a tap lesson, but for the holes that show the child where to tap. It is added to a node
/// whose space is the world's, and fades in from then on. Making it reads the holes' picture and takes a window's worth
/// of graphics memory, so a lesson that begins as soon as its screen has come in makes it with the screen.
class LessonVeil final : public Node {
public:
    explicit LessonVeil(Size windowSize);
    ~LessonVeil() override;

    static RefPtr<LessonVeil> create(Size windowSize) { return makeRef<LessonVeil>(windowSize); }

    /// The hole closes in on the point, down to this scale of its picture.
    void addHole(Vec2 worldPoint, float scale = 1, float seconds = 0.3f);
    /// Widens the holes, and then removes the veil.
    void dismiss();

private:
    RefPtr<RenderTexture> m_cloth;
    RefPtr<Texture> m_hole;
};

}  // namespace tavro
