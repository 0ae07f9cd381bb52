#pragma once

#include <vector>

namespace tavro {

class KSSprite;
class Label;
class Node;
class ProgressTimer;

/// One house's row in the building's window: a bar of its points, with a box on it for each level.
class MainBuildUi final {
public:
    MainBuildUi(int house, Node& row);

    int getIndex() const { return m_house; }
    /// From 0 to 1.
    void setPer(float fraction);
    /// Opens that many boxes. With `animate`, those that were closed burst open.
    void setLevel(int level, bool animate);

private:
    int m_house;
    int m_level = 0;
    ProgressTimer* m_bar = nullptr;
    Label* m_percentage;
    std::vector<KSSprite*> m_boxes;
};

}  // namespace tavro
