#pragma once

#include "toolkit/nodes/KSBase.h"

namespace tavro {

/// An engine node class joined with the mix-in: what every toolkit node class derives from. Colour and opacity cascade.
template <class EngineNode>
class KSNode : public EngineNode, public KSBase {
public:
    template <class... Args>
    explicit KSNode(Args&&... args) : EngineNode(std::forward<Args>(args)...), KSBase(static_cast<Node&>(*this))
    {
        this->setCascadingColor(true);
        this->setCascadingOpacity(true);
    }

    /// A container for the node's own furniture, made on first use. It is drawn with the node, but is not a child.
    Node* getProtectedNode()
    {
        if (!hasProtectedNode()) {
            auto container = Node::create();
            container->setCascadingColor(true);
            container->setCascadingOpacity(true);
            this->setInnerNode(std::move(container));
        }
        return this->getInnerNode();
    }
    bool hasProtectedNode() const { return this->getInnerNode() != nullptr; }

    void onEnter() override
    {
        doOnEnter();
        EngineNode::onEnter();
    }

    void onExit() override
    {
        doOnExit();
        EngineNode::onExit();
    }

    void describe(NodeDescription& description) const override
    {
        EngineNode::describe(description);
        description.bounds = getContentRectInNode();
        description.touchable = isEnabled() && (isClickAble() || isMoveAble());
    }

protected:
    /// Gives a clone the mix-in's properties, and clones of the furniture and the children.
    void fillClone(KSNode& copy, bool copyAll, bool clonePlainChildren)
    {
        copyProperties(*this, copy, copyAll);
        if (hasProtectedNode())
            cloneSubNodes(*getProtectedNode(), *copy.getProtectedNode(), copyAll, clonePlainChildren);
        cloneSubNodes(*this, copy, copyAll, clonePlainChildren);
    }
};

}  // namespace tavro
