/*
 * Turns the options of a first-generation widget into a node with its properties. makeNode creates
 * the node, and readJsonNodeOptions then fills it in two passes: first what belongs to its class,
 * then the placement that all nodes share. The order inside each pass matters, because loading a
 * picture resets some properties, and clip areas and button titles depend on the size. Keys that
 * are missing mostly fall back to defaults, such as a middle anchor, a scale of one and being
 * visible.
 */
#include "engine/text/Label.h"
#include "toolkit/layout/KSLayerJson1x.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/scroll/KSScrollLayer.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <algorithm>

namespace tavro {

using namespace layout;

namespace {

constexpr int DefaultFontSize = 20;
// The "direction" that makes a list vertical; any other number makes it horizontal.
constexpr int VerticalDirection = 1;

Size readExtent(const Value& options)
{
    return {options["width"].asFloat(), options["height"].asFloat()};
}

// A widget that does not mention "ignoreSize" counts as ignoring its size, so "width" and "height"
// then have no effect on it.
bool hasOwnSize(const Value& options)
{
    return !readFlag(options["ignoreSize"], true);
}

/// The colour whose channels are the keys `prefix` + "R", "G" and "B".
Color3 readChannels(const Value& options, const std::string& prefix)
{
    return {readByte(options[prefix + "R"]), readByte(options[prefix + "G"]), readByte(options[prefix + "B"])};
}

/// The format counts 0, 1 and 2 in the order of both alignment enumerations.
template <class Alignment>
Alignment readAlignment(const Value& value)
{
    // Clamping keeps the cast within the three enumerators: 5 becomes 2 and -1 becomes 0. A
    // missing value gives 1, the middle one.
    return static_cast<Alignment>(std::clamp(value.asInt(1), 0, 2));
}

void readTintAndSize(const Value& options, Node& node)
{
    node.setColor(readChannels(options, "color"));
    node.setOpacity(readByte(options["opacity"]));
    if (hasOwnSize(options))
        node.setContentSize(readExtent(options));
}

void readPanel(const Value& options, KSLayer& panel)
{
    // The size goes first, because the clip area is taken from it: a panel of 200 by 100 clips to
    // a rectangle of 200 by 100 at its origin.
    panel.setContentSize(readExtent(options));
    if (readFlag(options["clipAble"]))
        panel.setClipArea({{}, panel.getContentSize()}, false);
}

void readScrollLayer(const Value& options, KSScrollLayer& list, JsonNodeType type)
{
    list.setContentSize(readExtent(options));
    // The area follows when the list takes in its entries.
    if (readFlag(options["editorClipAble"]))
        list.setClipArea({}, false);
    list.setPaging(type == JsonNodeType::Page);
}

void readText(const Value& options, Label& label)
{
    // An empty area leaves the label's dimensions as they are, so the text is not forced into a
    // box without room.
    const Size area{options["areaWidth"].asInt(), options["areaHeight"].asInt()};
    if (!area.isEmpty())
        label.setDimensions(area);
    // Here the colour goes to the text itself, whereas a bitmap text is tinted as a node by
    // readTintAndSize.
    label.setTextColor(Color4::from(readChannels(options, "color")));
    label.setOpacity(readByte(options["opacity"]));
    label.setFontSize(static_cast<float>(options["fontSize"].asInt(DefaultFontSize)));
    if (options["fontName"].isText())
        label.setTrueTypeFont(options["fontName"].asText());
    label.setAlignment(readAlignment<HorizontalAlignment>(options["hAlignment"]),
                       readAlignment<VerticalAlignment>(options["vAlignment"]));
    label.setText(options["text"].asText());
}

void readBitmapText(const Value& options, Label& label)
{
    if (const std::string font = readPath(options["fileNameData"]); !font.empty())
        label.setBitmapFont(font);
    label.setText(options["text"].asText());
    readTintAndSize(options, label);
}

// Runs for every node, the root included, and after the part for its class. Loading a picture
// resets the anchor, so an anchor set any earlier would be lost.
void readCommon(const Value& options, Node& node)
{
    node.setZOrder(options["ZOrder"].asInt());
    node.setPosition({options["x"].asFloat(), options["y"].asFloat()});
    node.setScale(options["scaleX"].asFloat(1), options["scaleY"].asFloat(1));
    node.setAnchor({options["anchorPointX"].asFloat(0.5f), options["anchorPointY"].asFloat(0.5f)});
    node.setRotation(options["rotation"].asFloat());
    node.setTag(options["tag"].asInt());
    node.setVisible(readFlag(options["visible"], true));
    // For a skeleton the file's size becomes the area that takes touches, not the content size.
    if (auto* skeleton = dynamic_cast<KSSkeletonAnimation*>(&node); skeleton && hasOwnSize(options))
        skeleton->setTouchAbleSize(readExtent(options));
    // Saved last, so that the saved state holds all the values set above. For a child,
    // readChildren saves the position once more after shifting it.
    if (KSBase* base = KSBase::convertToKSBase(&node))
        base->saveCurrentProperties();
}

}  // namespace

// A skeleton needs its files at creation. Other kinds are created without any and get their
// pictures and fonts later, in readJsonNodeOptions.
RefPtr<Node> KSLayerJson1x::makeNode(const Value& options, JsonNodeType type)
{
    if (type == JsonNodeType::Skeleton)
        return makeSkeleton(options);
    return createJsonNodeByType(options["name"].asText(), type, {}, {},
                                options["direction"].asInt() != VerticalDirection);
}

// The skeleton's files and settings are JSON text inside the "customProperty" string. If that text
// is empty, does not parse or lacks either file name, the answer is null, and readChild leaves out
// the widget together with its children.
RefPtr<Node> KSLayerJson1x::makeSkeleton(const Value& options)
{
    const std::string text = options["customProperty"].asText();
    const Value custom = text.empty() ? Value() : parseJson(text, getJsonFileName()).value_or(Value());
    if (!custom["JsonFile"].isText() || !custom["AtlasFile"].isText())
        return nullptr;

    auto skeleton = refCast<KSSkeletonAnimation>(createJsonNodeByType(
        options["name"].asText(), JsonNodeType::Skeleton, custom["JsonFile"].asText(), custom["AtlasFile"].asText()));
    if (!skeleton)
        return nullptr;

    if (const std::string skin = custom["Skin"].asText(); !skin.empty())
        skeleton->setSkin(skin);
    if (const std::string animation = custom["Animation"].asText(); !animation.empty())
        skeleton->playAnimation(animation, readFlag(custom["AniLoop"]), 0);
    return skeleton;
}

// The order of the tests matters: a button is also a sprite and a scroll layer is also a layer, so
// the narrower class has to be asked for first. A root of some other type than a panel or
// scrolling widget gets the common options alone.
void KSLayerJson1x::readJsonNodeOptions(const Value& options, Node& node, JsonNodeType type) const
{
    // The node's class decides, because the root is this layer whatever the file calls it.
    if (auto* button = dynamic_cast<KSButton*>(&node))
        readButton(options, *button);
    else if (auto* sprite = dynamic_cast<KSSprite*>(&node))
        readSprite(options, *sprite, readPath(options["fileNameData"]));
    else if (auto* label = dynamic_cast<Label*>(&node))
        (type == JsonNodeType::BitmapText ? readBitmapText : readText)(options, *label);
    else if (auto* list = dynamic_cast<KSScrollLayer*>(&node))
        readScrollLayer(options, *list, type);
    else if (auto* panel = dynamic_cast<KSLayer*>(&node); panel && (type == JsonNodeType::Panel || isScrolling(type)))
        readPanel(options, *panel);
    readCommon(options, node);
}

void KSLayerJson1x::readSprite(const Value& options, KSSprite& sprite, const std::string& picture) const
{
    if (!picture.empty() && m_hasSpriteFrames)
        sprite.initWithSpriteFrameName(picture);
    else if (!picture.empty())
        sprite.initWithFile(picture, true);
    sprite.setFlippedX(readFlag(options["flipX"]));
    sprite.setFlippedY(readFlag(options["flipY"]));
    // Follows the loading, which would otherwise reset the colour and opacity; a size given by the
    // file also replaces the picture's own.
    readTintAndSize(options, sprite);
}

// The picture comes from "normalData", not from the "fileNameData" that a plain sprite uses;
// flips, tint and size are read the same way for both.
void KSLayerJson1x::readButton(const Value& options, KSButton& button) const
{
    const std::string normal = readPath(options["normalData"]);
    button.setNormalFileName(normal);
    readSprite(options, button, normal);
    // With a picture of its own for the pressed state, the button no longer needs to move when
    // clicked.
    if (const std::string pressed = readPath(options["pressedData"]); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        button.noClickMoveEffect();
    }
    if (const std::string disabled = readPath(options["disabledData"]); !disabled.empty())
        button.setDisabledFileName(disabled);

    // After the size, so that the title finds the middle.
    if (options["text"].isText() && options["fontName"].isText()) {
        button.setTitle(options["text"].asText(), options["fontName"].asText(),
                        options["fontSize"].asFloat(DefaultFontSize), readChannels(options, "textColor"));
    }
}

}  // namespace tavro
