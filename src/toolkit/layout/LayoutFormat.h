#pragma once

// What the readers of layout files and the preloader share: the kinds of nodes, and the small values of both formats.
// Everything here is safe on any thread.

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/files/Value.h"
#include "engine/render/Blend.h"

namespace tavro {

enum class JsonNodeType {
    Unknown,
    Panel,
    Sprite,
    Button,
    Text,
    Skeleton,
    BitmapText,
    Scroll,
    List,
    Page,
    ImageView,
    Particle,
    NestedLayout,
    TileMap,
};

namespace layout {

/// The kind of a first-generation widget.
JsonNodeType typeOfWidget(const Value& widget);
/// The kind of a second-generation node.
JsonNodeType typeOfNode(const Value& node);
bool isScrolling(JsonNodeType type);

/// The part of a second-generation file that holds its nodes and its timeline.
const Value& bodyOf(const Value& root);
/// The atlas that goes with a skeleton file.
std::string atlasOf(std::string skeletonFile);

/// The fallback when the value is absent; otherwise only the literal `true` is true.
bool readFlag(const Value& value, bool fallback = false);
/// The low eight bits.
std::uint8_t readByte(const Value& value, std::uint8_t fallback = Opaque);
/// The path in a file reference, or empty.
std::string readPath(const Value& reference);

// These cut their numbers to two decimals, toward zero.

float readMeasure(const Value& value, float fallback = 0);
Vec2 readPoint(const Value& point);
Size readSize(const Value& size);
Vec2 readScale(const Value& scale);
Vec2 readAnchor(const Value& anchor);

Color3 readColor(const Value& color);
Blend readBlend(const Value& blend);

}  // namespace layout

}  // namespace tavro
