#pragma once

#include "engine/render/Image.h"

namespace tavro {

/// The numbers are OpenGL's, which layout files store.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    SourceColor = 0x0300,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    TargetAlpha,
    OneMinusTargetAlpha,
    TargetColor,
    OneMinusTargetColor,
};

enum class BlendEquation { Add, Subtract, ReverseSubtract };

/// How what is drawn combines with what is there, alpha included.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor target = BlendFactor::OneMinusSourceAlpha;

    static const Blend Premultiplied;
    static const Blend Straight;
    /// Adds premultiplied colours.
    static const Blend Additive;
    static const Blend Erase;
    static const Blend Replace;

    /// The ordinary blend for a picture of this kind.
    static constexpr Blend normalFor(Alpha alpha)
    {
        return {alpha == Alpha::Premultiplied ? BlendFactor::One : BlendFactor::SourceAlpha};
    }

    constexpr bool operator==(const Blend&) const = default;

    /// Whether drawing a pixel that is all zero changes nothing.
    constexpr bool ignoresEmptyPixels() const
    {
        return target == BlendFactor::One || target == BlendFactor::OneMinusSourceAlpha ||
               target == BlendFactor::OneMinusSourceColor;
    }
};

inline constexpr Blend Blend::Premultiplied = normalFor(Alpha::Premultiplied);
inline constexpr Blend Blend::Straight = normalFor(Alpha::Straight);
inline constexpr Blend Blend::Additive{BlendFactor::One, BlendFactor::One};
inline constexpr Blend Blend::Erase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
inline constexpr Blend Blend::Replace{BlendFactor::One, BlendFactor::Zero};

}  // namespace tavro
