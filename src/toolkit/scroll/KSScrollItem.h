#pragma once

#include "toolkit/nodes/KSBase.h"

namespace tavro {

/// One entry of a scroll layer: a toolkit node, which it keeps alive, and the room that this takes in the list.
class KSScrollItem final : public Ref {
public:
    using List = std::vector<RefPtr<KSScrollItem>>;

    KSScrollItem(KSBase& content, Size slot) : m_content(content), m_node(content.nodeInstance()), m_slot(slot) {}

    /// Null for null content.
    static RefPtr<KSScrollItem> create(KSBase* content, float width, float height);
    /// A sprite for each file that can be loaded, tagged with its index, in a slot of its own size.
    static List create(const std::vector<std::string>& files, float x, float y, float scale);

    KSBase* getContentBase() const { return &m_content; }
    Node* getContentNode() const { return m_node; }
    Size getSlot() const { return m_slot; }
    float getWidth() const { return m_slot.width; }
    float getHeight() const { return m_slot.height; }

private:
    KSBase& m_content;
    RefPtr<Node> m_node;
    Size m_slot;
};

}  // namespace tavro
