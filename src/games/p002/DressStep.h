#pragma once

#include "games/p002/Step.h"

namespace tavro::p002 {

/// The clean pet visits its wardrobe, for as long as the child likes.
class DressStep final : public Step {
public:
    using Step::Step;

    void setUp() override;
    void begin() override;
    void end() override;

private:
    WeakPtr<Node> m_wardrobe;
};

}  // namespace tavro::p002
