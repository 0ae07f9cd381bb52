#pragma once

#include "toolkit/nodes/KSLayer.h"

namespace tavro {

/// A row of page dots, centred on its position, with another picture in place of the selected one.
class KSTrackBar final : public KSLayer {
public:
    KSTrackBar();

    static RefPtr<KSTrackBar> create();

    /// The dots stand `spacing` plus the width of the selected picture apart.
    void setSpriteFile(std::string normalFile, std::string selectedFile, float scale = 1, float spacing = 0);
    int getCount() const { return m_dotCount; }
    /// Ignores counts below 1, and selects the second dot.
    void setCount(int count);
    /// -1 until one is selected.
    int getSelectedIndex() const { return m_selectedIndex; }
    /// Ignores an index that has no dot.
    void setSelectIndex(int index);
    /// No dot looks selected until the next selection.
    void recreateSprites();

    /// Always copies all of the mix-in's properties, and no children but its own dots.
    RefPtr<Node> clone(bool copyAll, bool clonePlainChildren) override;

private:
    Node* addDot(const std::string& file, int zOrder, int tag);

    int m_selectedIndex = -1;
    int m_dotCount = 0;
    std::string m_normalFile;
    std::string m_selectedFile;
    float m_dotScale = 1;
    float m_spacing = 0;
    WeakPtr<Node> m_marker;
};

}  // namespace tavro
