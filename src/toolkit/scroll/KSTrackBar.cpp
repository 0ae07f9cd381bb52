/*
 * Shows a row of dots and puts a marker picture in place of the selected one. A new count or new
 * pictures rebuild the whole row, while a selection just swaps which dot is hidden and moves the
 * marker there. Dots are found by their tag, which is their index. Nothing is drawn until both a
 * count and a normal picture are set, in either order.
 */
#include "toolkit/scroll/KSTrackBar.h"

#include "toolkit/nodes/KSSprite.h"

namespace tavro {

namespace {
constexpr int DotZOrder = 0;
constexpr int MarkerZOrder = 1;
}  // namespace

KSTrackBar::KSTrackBar()
{
    setAnchorIgnored(false);
}

RefPtr<KSTrackBar> KSTrackBar::create()
{
    return makeRef<KSTrackBar>();
}

void KSTrackBar::setSpriteFile(std::string normalFile, std::string selectedFile, float scale, float spacing)
{
    m_normalFile = std::move(normalFile);
    m_selectedFile = std::move(selectedFile);
    m_dotScale = scale;
    m_spacing = spacing;
    recreateSprites();
}

void KSTrackBar::setCount(int count)
{
    if (count < 1)
        return;

    m_dotCount = count;
    recreateSprites();
    setSelectIndex(1);
}

void KSTrackBar::setSelectIndex(int index)
{
    if (index < 0 || index >= m_dotCount)
        return;

    const int previous = std::exchange(m_selectedIndex, index);
    // Shown before the new dot is hidden, so that selecting the same index twice still ends with
    // it hidden.
    if (Node* dot = previous >= 0 ? getChildByTag(previous) : nullptr)
        dot->setVisible(true);

    Node* dot = getChildByTag(index);
    if (!dot || !m_marker)
        return;
    dot->setVisible(false);
    m_marker->setPosition(dot->getPosition());
    m_marker->setVisible(true);
}

// Leaves the marker hidden and the dots visible, so a selection has to follow.
void KSTrackBar::recreateSprites()
{
    removeAllChildren();
    m_marker = m_dotCount < 1 || m_normalFile.empty() ? nullptr : addDot(m_selectedFile, MarkerZOrder, NoTag);
    if (!m_marker)
        return;

    m_marker->setVisible(false);
    // The marker's scaled size sets the pitch for the row. A width of 20 with spacing 5 puts four
    // dots at 0, 25, 50 and 75, in a bar 95 wide.
    const Size size = m_marker->getBoundingBox().size();
    const float pitch = size.width + m_spacing;
    setContentSize({m_dotCount * pitch - m_spacing, size.height});
    for (int index = 0; index < m_dotCount; ++index) {
        if (Node* dot = addDot(m_normalFile, DotZOrder, index))
            dot->setPosition({index * pitch, 0});
    }
}

Node* KSTrackBar::addDot(const std::string& file, int zOrder, int tag)
{
    const auto dot = KSSprite::create(file);
    if (!dot)
        return nullptr;

    dot->setScale(m_dotScale);
    // Dots and marker share this anchor, so the marker can take over a dot's position unchanged.
    dot->setAnchor({});
    addChild(dot, zOrder, tag);
    return dot;
}

RefPtr<Node> KSTrackBar::clone(bool /*copyAll*/, bool /*clonePlainChildren*/)
{
    const auto copy = create();
    copyProperties(*this, *copy, true);
    // Set directly, so that setSpriteFile builds the row once. The selection comes last because
    // building hides the marker.
    copy->m_dotCount = m_dotCount;
    copy->setSpriteFile(m_normalFile, m_selectedFile, m_dotScale, m_spacing);
    copy->setSelectIndex(m_selectedIndex);
    return copy;
}

}  // namespace tavro
