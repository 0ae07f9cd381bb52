#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace tavro {

/// Takes a command line apart, word by word. What is missing or malformed throws a PlayError.
class Words final {
public:
    explicit Words(std::string_view line);

    bool isEmpty() const { return m_rest.empty(); }
    std::string word();
    int integer();
    float number();
    double seconds();
    Vec2 point();
    /// All that is left, spaces included; it may be empty.
    std::string rest();
    /// Checks that nothing is left.
    void end() const;

private:
    template <class Number>
    static Number parse(const std::string& text);

    std::string_view m_rest;
};

}  // namespace tavro
