/*
 * Keeps displayed opacity and colour up to date by pushing changes down the tree at once. A setter
 * combines the node's own value with the parent's displayed one, or with a neutral one where the
 * parent does not cascade, and handDown passes the result on until it meets a node that does not
 * cascade. The camera mask is copied down as it is.
 */
#include "engine/scene/Node.h"

namespace tavro {

void Node::setOpacity(std::uint8_t opacity)
{
    m_opacity = opacity;
    updateDisplayedOpacity(m_parent && m_parent->m_cascadesOpacity ? m_parent->m_displayedOpacity : Opaque);
}

void Node::updateDisplayedOpacity(std::uint8_t inherited)
{
    m_displayedOpacity = modulate(m_opacity, inherited);
    if (m_cascadesOpacity)
        handDown(&Node::updateDisplayedOpacity, m_displayedOpacity);
}

void Node::setCascadingOpacity(bool cascades)
{
    m_cascadesOpacity = cascades;
    // Switching off hands down the neutral value once, so that the children drop what they
    // inherited; later changes then stop at this node.
    handDown(&Node::updateDisplayedOpacity, cascades ? m_displayedOpacity : Opaque);
}

void Node::setColor(Color3 color)
{
    m_color = color;
    updateDisplayedColor(m_parent && m_parent->m_cascadesColor ? m_parent->m_displayedColor : Color3::White);
}

void Node::updateDisplayedColor(Color3 inherited)
{
    m_displayedColor = m_color * inherited;
    if (m_cascadesColor)
        handDown(&Node::updateDisplayedColor, m_displayedColor);
}

void Node::setCascadingColor(bool cascades)
{
    m_cascadesColor = cascades;
    handDown(&Node::updateDisplayedColor, cascades ? m_displayedColor : Color3::White);
}

template <class Value>
void Node::handDown(void (Node::*receive)(Value), Value value)
{
    for (const auto& child : m_children)
        (*child.*receive)(value);
    if (m_innerNode)
        (*m_innerNode.*receive)(value);
}

void Node::setCameraMask(std::uint16_t mask, bool withChildren)
{
    m_cameraMask = mask;
    if (m_innerNode)
        m_innerNode->setCameraMask(mask);
    if (!withChildren)
        return;
    for (const auto& child : m_children)
        child->setCameraMask(mask);
}

}  // namespace tavro
