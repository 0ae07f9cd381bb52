#pragma once

#include "games/p002/P002.h"

namespace tavro::p002 {

/// One step of the bath. It is a child of the scene for the scene's whole life, so that it can run timers and actions,
/// and hooks may refer to it freely.
class Step : public Node {
public:
    explicit Step(P002& scene) : m_scene(scene) {}

    /// Builds what the step needs. The screen may still be covered.
    virtual void setUp() = 0;
    virtual void begin() = 0;
    /// Winds the step up, and leads on to the next.
    virtual void end() = 0;

protected:
    /// The action with which an untouched thing asks to be used, and how long it waits with that.
    static constexpr int HintTag = 10;
    static constexpr float IdleSeconds = 10;

    P002& scene() const { return m_scene; }
    KSLayerJson& layout() const { return *m_scene.getSceneJson(); }

    /// These two are endless.
    static RefPtr<Action> bobbing();
    static RefPtr<Action> rocking();
    /// A burst of stars over the pet.
    static void sparkleOver(const Node& pet);

private:
    P002& m_scene;
};

}  // namespace tavro::p002
