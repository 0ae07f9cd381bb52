#pragma once

#include "engine/scene/Node.h"
#include "services/QMSound.h"

namespace tavro {

/// A set of cues that lives in the scene graph.
class QMSoundNode : public Node, public QMSound {
public:
    static RefPtr<QMSoundNode> create() { return makeRef<QMSoundNode>(); }
};

}  // namespace tavro
