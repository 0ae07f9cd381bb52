#include "toolkit/layout/LayoutFormat.h"

#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tavro::layout {

namespace {

struct NamedType {
    std::string_view name;
    JsonNodeType type;
};

constexpr NamedType WidgetTypes[] = {
    {"Panel", JsonNodeType::Panel},
    {"ImageView", JsonNodeType::Sprite},
    {"Button", JsonNodeType::Button},
    {"Label", JsonNodeType::Text},
    {"TRSkeletonView", JsonNodeType::Skeleton},
    {"LabelBMFont", JsonNodeType::BitmapText},
    {"ScrollView", JsonNodeType::Scroll},
    {"ListView", JsonNodeType::List},
    {"PageView", JsonNodeType::Page},
};

constexpr NamedType NodeTypes[] = {
    {"SpriteObjectData", JsonNodeType::Sprite},
    {"TRSpriteObjectData", JsonNodeType::Sprite},
    {"ImageViewObjectData", JsonNodeType::ImageView},
    {"PanelObjectData", JsonNodeType::Panel},
    {"LayerObjectData", JsonNodeType::Panel},
    {"SingleNodeObjectData", JsonNodeType::Panel},
    {"TRSkeletonObjectData", JsonNodeType::Skeleton},
    {"ButtonObjectData", JsonNodeType::Button},
    {"TextObjectData", JsonNodeType::Text},
    {"TextBMFontObjectData", JsonNodeType::BitmapText},
    {"ListViewObjectData", JsonNodeType::List},
    {"ScrollViewObjectData", JsonNodeType::Scroll},
    {"PageViewObjectData", JsonNodeType::Page},
    {"ParticleObjectData", JsonNodeType::Particle},
    {"ProjectNodeObjectData", JsonNodeType::NestedLayout},
    {"GameMapObjectData", JsonNodeType::TileMap},
};

JsonNodeType findType(std::span<const NamedType> types, std::string_view name)
{
    const auto found = std::ranges::find(types, name, &NamedType::name);
    return found == types.end() ? JsonNodeType::Unknown : found->type;
}

BlendFactor readFactor(const Value& value, BlendFactor fallback)
{
    const auto factor = static_cast<BlendFactor>(value.asInt(static_cast<int>(fallback)));
    const bool isKnown = factor <= BlendFactor::One ||
                         (factor >= BlendFactor::SourceColor && factor <= BlendFactor::OneMinusTargetColor);
    return isKnown ? factor : fallback;
}

}  // namespace

JsonNodeType typeOfWidget(const Value& widget)
{
    return findType(WidgetTypes, widget["classname"].asText());
}

JsonNodeType typeOfNode(const Value& node)
{
    return findType(NodeTypes, node["ctype"].asText());
}

bool isScrolling(JsonNodeType type)
{
    return type == JsonNodeType::Scroll || type == JsonNodeType::List || type == JsonNodeType::Page;
}

const Value& bodyOf(const Value& root)
{
    return root["Content"]["Content"];
}

std::string atlasOf(std::string skeletonFile)
{
    KSUtils::replace(skeletonFile, ".json", ".atlas");
    return skeletonFile;
}

bool readFlag(const Value& value, bool fallback)
{
    return value.isNull() ? fallback : value.kind() == Value::Kind::Bool && value.asBool();
}

std::uint8_t readByte(const Value& value, std::uint8_t fallback)
{
    return static_cast<std::uint8_t>(value.asInt(fallback));
}

std::string readPath(const Value& reference)
{
    return reference["Path"].asText();
}

float readMeasure(const Value& value, float fallback)
{
    // A hundred times 1.15 comes out a hair below 115, which must not be cut to 114.
    constexpr double Slack = 1e-6;
    const double hundredths = value.asDouble(fallback) * 100;
    return Value(std::trunc(hundredths + std::copysign(Slack, hundredths)) / 100).asFloat();
}

Vec2 readPoint(const Value& point)
{
    return {readMeasure(point["X"]), readMeasure(point["Y"])};
}

Size readSize(const Value& size)
{
    const Vec2 extent = readPoint(size);
    return {extent.x, extent.y};
}

Vec2 readScale(const Value& scale)
{
    return {readMeasure(scale["ScaleX"], 1), readMeasure(scale["ScaleY"], 1)};
}

Vec2 readAnchor(const Value& anchor)
{
    return {readMeasure(anchor["ScaleX"]), readMeasure(anchor["ScaleY"])};
}

Color3 readColor(const Value& color)
{
    return {readByte(color["R"]), readByte(color["G"]), readByte(color["B"])};
}

Blend readBlend(const Value& blend)
{
    return {readFactor(blend["Src"], Blend::Premultiplied.source),
            readFactor(blend["Dst"], Blend::Premultiplied.target)};
}

}  // namespace tavro::layout
