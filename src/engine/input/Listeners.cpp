/*
 * Judges a listener by its flags and its weak node pointer, which a destroyed node leaves null.
 */
#include "engine/input/Listeners.h"

#include "engine/scene/Node.h"

namespace tavro {

bool Listener::isListening() const
{
    return m_registered && m_enabled && (!m_followsNode || (m_node && m_node->isRunning()));
}

bool Listener::isOrphan() const
{
    return m_followsNode && !m_node;
}

}  // namespace tavro
