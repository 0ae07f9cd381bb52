#pragma once

#include "toolkit/nodes/KSLayer.h"

namespace tavro {

class ParticleSystem;

/// One look of one piece of the building. It can be cut to a band of its height, with a particle riding on the cut.
class BuildNodeStruct final {
public:
    /// Adds the look, hidden, to its owner. Look 0, and one without a picture, is empty, and ignores all calls.
    BuildNodeStruct(Node& owner, int piece, int look, Node* particleParent);

    /// Has the workers decode the pictures of the look, and of its skeleton's pages, for a look to come.
    static void preloadLook(int piece, int look);

    int getLook() const { return m_look; }
    bool isEmpty() const { return m_layer == nullptr; }
    Node* getParticleParent() const { return m_particleParent; }
    void setParticleParent(Node* parent) { m_particleParent = parent; }

    void setVisible(bool visible);
    /// Heights are fractions of the piece's.
    void clipTo(float bottom, float top);
    void startParticle();
    void moveParticle(float height);
    /// Shows the whole look again, and lets the particle die out.
    void endWipe();

private:
    int m_piece;
    int m_look;
    KSLayer* m_layer = nullptr;
    Node* m_particleParent;
    /// Held, because it removes itself when it ends.
    RefPtr<ParticleSystem> m_particle;
};

}  // namespace tavro
