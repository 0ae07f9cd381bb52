#include "engine/drawables/GradientLayer.h"
#include "engine/drawables/NineSliceSprite.h"
#include "engine/drawables/ParticleSystem.h"
#include "engine/text/Label.h"
#include "toolkit/layout/KSLayerJson2x.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/scroll/KSScrollLayer.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <cmath>

namespace tavro {

using namespace layout;

namespace {

constexpr int DefaultFontSize = 14;
/// The editor writes a plain turn as two skews that differ a little.
constexpr float LeastSkew = 0.25f;

// The order matters, because the number in "ComboBoxIndex" is cast to this type.
enum class Backdrop { None, SingleColor, Gradient };

Rect readCapInsets(const Value& json)
{
    return {json["Scale9OriginX"].asFloat(), json["Scale9OriginY"].asFloat(), json["Scale9Width"].asFloat(),
            json["Scale9Height"].asFloat()};
}

// Without a "Size" the node keeps the one it has, such as that of its picture.
void readSizeInto(const Value& json, Node& node)
{
    if (json.has("Size"))
        node.setContentSize(readSize(json["Size"]));
}

/// What stands for a node that is only there for the designer: nothing, or a plain node.
std::optional<RefPtr<Node>> readStandIn(const Value& json)
{
    // There are three answers: an optional that holds null leaves the node out, one that holds a
    // node replaces it, and an empty optional means that the real node is to be read. With both
    // flags set, the node is left out.
    if (readFlag(json["EditorOnly"]))
        return RefPtr<Node>();
    if (readFlag(json["LayoutOnly"]))
        return Node::create();
    return std::nullopt;
}

RefPtr<Node> readBackdrop(const Value& json, Size size)
{
    const auto color = [&](const char* key) {
        // One alpha serves all the colours, so a gradient changes in colour but not in opacity.
        return Color4::from(readColor(json[key]), readByte(json["BackColorAlpha"]));
    };
    const auto kind = static_cast<Backdrop>(json["ComboBoxIndex"].asInt());
    // The cast accepts any number, so values outside the enumeration end here too, without a
    // backdrop.
    if (kind != Backdrop::SingleColor && kind != Backdrop::Gradient)
        return nullptr;

    RefPtr<Node> backdrop =
        kind == Backdrop::SingleColor
            ? ColorLayer::create(color("SingleColor"))
            : GradientLayer::create(color("FirstColor"), color("EndColor"), readScale(json["ColorVector"]));
    backdrop->setContentSize(size);
    // The caller puts the backdrop at the centre of the layer, which needs the anchor to be taken
    // into account.
    backdrop->setAnchorIgnored(false);
    return backdrop;
}

RefPtr<Node> readBackgroundPicture(const Value& json, Size size)
{
    const std::string file = readPath(json["FileData"]);
    if (file.empty())
        return nullptr;
    // A plain picture keeps its own size; only a nine-slice one is stretched to the layer's.
    if (!readFlag(json["Scale9Enable"]))
        return Sprite::create(file);

    auto picture = NineSliceSprite::create(file);
    if (picture) {
        picture->setContentSize(size);
        picture->setCapInsets(readCapInsets(json));
    }
    return picture;
}

void readButtonTitle(const Value& json, KSButton& button)
{
    const std::string text = json["ButtonText"].asText();
    const std::string font = readPath(json["FontResource"]);
    const auto size = static_cast<float>(json["FontSize"].asInt(DefaultFontSize));
    const Color3 color = readColor(json["TextColor"]);
    // With a font file a single call sets the whole title. Without one the font is left to the
    // button, and size and colour are set separately.
    if (!font.empty()) {
        button.setTitle(text, font, size, color);
        return;
    }
    button.setTitle(text);
    button.setTitleFontSize(size);
    button.setTitleColor(color);
}

// Text other than `center` gives `otherwise`, so "HT_Right" becomes Right, while a missing key
// gives `whenAbsent`, which is Left for the horizontal alignment.
template <class Alignment>
Alignment readAlignment(const Value& value, std::string_view center, Alignment whenAbsent, Alignment otherwise)
{
    if (!value.isText())
        return whenAbsent;
    return value.asText() == center ? Alignment::Center : otherwise;
}

}  // namespace

void KSLayerJson2x::readJsonNodeOptionsGeneral(const Value& json, Node& node, JsonNodeType type)
{
    node.setTag(json["Tag"].asInt(NoTag));
    node.setAnchor(readAnchor(json["AnchorPoint"]));
    // A panel's anchor counts only once it is no longer ignored. An anchor of zero places the
    // panel the same either way, so nothing is changed for it.
    if (type == JsonNodeType::Panel && node.getAnchor() != Vec2())
        node.setAnchorIgnored(false);
    node.setPosition(readPoint(json["Position"]));
    const Vec2 scale = readScale(json["Scale"]);
    node.setScale(scale.x, scale.y);

    // The skews say all there is to say about the angle: they overrule "Rotation" even when they are absent.
    const Vec2 skew{readMeasure(json["RotationSkewX"]), readMeasure(json["RotationSkewY"])};
    // Skews of 30 and 30.1 differ by less than 0.25, so both axes turn by 30 and the node stays
    // straight. Skews of 30 and 45 are kept apart and slant it.
    node.setRotation(skew.x, std::abs(skew.x - skew.y) < LeastSkew ? skew.x : skew.y);

    // readJsonNodeOptionsLabel has already used "CColor" as the text colour; tinting the node with
    // it as well would apply it twice.
    if (type != JsonNodeType::Text)
        node.setColor(readColor(json["CColor"]));
    node.setVisible(readFlag(json["VisibleForFrame"], true));
    node.setOpacity(readByte(json["Alpha"]));

    KSBase* base = convertToKSBase(&node);
    // A node that is no KSBase keeps its action tag as user data. The user string and the click
    // settings below are for KSBase nodes only.
    if (!base) {
        node.setUserData(json["ActionTag"].asInt());
        return;
    }
    base->setUserString(json["UserData"].asText());
    base->setAnimationActionTag(json["ActionTag"].asInt());
    // The mere presence of the key makes the node clickable; its value is not read. The touch area
    // is taken from the content size, so the size must be set before this method runs.
    if (json.has("CallBackName")) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        base->setCustomizeTouchRect({{}, node.getContentSize()}, true);
    }
}

RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsLayer(const Value& json, KSLayer& layer)
{
    readSizeInto(json, layer);
    // Read back from the layer, because the file may give no size; the clip area and backgrounds
    // then use the present one.
    const Size size = layer.getContentSize();
    if (readFlag(json["ClipAble"]))
        layer.setClipArea({{}, size}, false);

    // Both have the same z-order, so the order of adding decides: the picture lies above the
    // colour. Either may be null and is then skipped.
    for (const auto& background : {readBackdrop(json, size), readBackgroundPicture(json, size)}) {
        if (background) {
            background->setPosition(size.center());
            layer.getProtectedNode()->addChild(background, 0, KSScrollLayer::BackgroundTag);
        }
    }
    return &layer;
}

RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsSprite(const Value& json, KSSprite& sprite)
{
    // Asked before anything is loaded, so a node that is only there for the designer costs no
    // picture.
    if (const auto standIn = readStandIn(json))
        return *standIn;

    if (const std::string file = readPath(json["FileData"]); !file.empty())
        sprite.initWithFile(file, true);
    sprite.setFlippedX(readFlag(json["FlipX"]));
    sprite.setFlippedY(readFlag(json["FlipY"]));
    sprite.setBlend(readBlend(json["BlendFunc"]));
    return &sprite;
}

RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsImageView(const Value& json, KSSpriteImageView& view)
{
    if (auto node = readJsonNodeOptionsSprite(json, view); node != &view)
        return node;

    // After the picture has been loaded, so that the file's size replaces the picture's own.
    readSizeInto(json, view);
    if (readFlag(json["Scale9Enable"])) {
        view.setCapInsets(readCapInsets(json));
        view.setScale9Enabled(true);
    }
    return &view;
}

RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsButton(const Value& json, KSButton& button)
{
    if (auto node = readJsonNodeOptionsImageView(json, button); node != &button)
        return node;

    const std::string normal = readPath(json["NormalFileData"]);
    if (!normal.empty()) {
        button.initWithFile(normal, true);
        button.setNormalFileName(normal);
        // Loading has reset it.
        button.setBlend(readBlend(json["BlendFunc"]));
    }
    if (const std::string disabled = readPath(json["DisabledFileData"]); !disabled.empty())
        button.setDisabledFileName(disabled);
    if (const std::string pressed = readPath(json["PressedFileData"]); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        // The move effect is dropped only where two different pictures show the press. With the
        // same picture twice, or no normal one, the effect stays.
        if (!normal.empty() && normal != pressed)
            button.noClickMoveEffect();
    }
    readButtonTitle(json, button);
    button.setEnabled(readFlag(json["DisplayState"], true), true);
    return &button;
}

// Particles are created from their file, so without one there is no node, and its children are
// left out as well.
RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsParticle(const Value& json, const std::string& name)
{
    const std::string file = readPath(json["FileData"]);
    if (file.empty())
        return nullptr;

    auto particles = refCast<ParticleSystem>(createJsonNodeByType(name, JsonNodeType::Particle, file));
    if (particles)
        particles->setBlend(readBlend(json["BlendFunc"]));
    return particles;
}

RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsSkeleton(const Value& json, const std::string& name)
{
    if (const auto standIn = readStandIn(json))
        return *standIn;

    const std::string file = readPath(json["JsonFile"]);
    if (file.empty())
        return nullptr;
    // The layout names only the skeleton's own file; the atlas is derived from that name by
    // atlasOf.
    auto skeleton =
        refCast<KSSkeletonAnimation>(createJsonNodeByType(name, JsonNodeType::Skeleton, file, atlasOf(file)));
    if (!skeleton)
        return nullptr;

    if (const std::string skin = json["Skin"].asText(); !skin.empty())
        skeleton->setSkin(skin);
    // "AutoPlay" and "Loop" both count as true when absent, so a file that gives just an animation
    // name gets it played in a loop.
    if (const std::string animation = json["Animation"].asText();
        !animation.empty() && readFlag(json["AutoPlay"], true))
        skeleton->playAnimation(animation, readFlag(json["Loop"], true), 0);
    return skeleton;
}

RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsLabel(const Value& json, Label& label)
{
    // Without a custom size the label's dimensions stay unset, even if the file has a "Size".
    if (readFlag(json["IsCustomSize"]) && json.has("Size"))
        label.setDimensions(readSize(json["Size"]));
    label.setAlignment(
        readAlignment(json["HorizontalAlignmentType"], "HT_Center", HorizontalAlignment::Left,
                      HorizontalAlignment::Right),
        readAlignment(json["VerticalAlignmentType"], "VT_Center", VerticalAlignment::Top, VerticalAlignment::Bottom));

    label.setFontSize(static_cast<float>(json["FontSize"].asInt(DefaultFontSize)));
    if (const std::string font = readPath(json["FontResource"]); !font.empty()) {
        label.setTrueTypeFont(font);
        // An outline is read only together with a font file, whereas the shadow below does not
        // depend on one.
        if (readFlag(json["OutlineEnabled"]))
            label.setOutline(Color4::from(readColor(json["OutlineColor"])), json["OutlineSize"].asInt(1));
    }
    if (readFlag(json["ShadowEnabled"])) {
        label.setShadow(Color4::from(readColor(json["ShadowColor"])),
                        {json["ShadowOffsetX"].asInt(2), json["ShadowOffsetY"].asInt(-2)});
    }
    label.setTextColor(Color4::from(readColor(json["CColor"])));
    label.setText(json["LabelText"].asText());
    return &label;
}

RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsBMFont(const Value& json, Label& label)
{
    if (const std::string font = readPath(json["LabelBMFontFile_CNB"]); !font.empty())
        label.setBitmapFont(font);
    label.setText(json["LabelText"].asText());
    return &label;
}

RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsScrollLayer(const Value& json, const std::string& name,
                                                           JsonNodeType type)
{
    // The direction has to be known before the node is made, because it is passed to the factory.
    // Scroll nodes keep it under another key than lists and pages, and any text but "Vertical"
    // means horizontal.
    const bool vertical =
        json[type == JsonNodeType::Scroll ? "ScrollDirectionType" : "DirectionType"].asText() == "Vertical";
    auto list = refCast<KSScrollLayer>(createJsonNodeByType(name, type, {}, {}, !vertical));
    if (!list)
        return nullptr;

    // A list is also a layer, so its size, clipping and backgrounds are read in the same way. The
    // backgrounds go into the protected node, which is why the lock can only follow this call.
    readJsonNodeOptionsLayer(json, *list);
    if (list->hasProtectedNode())
        list->lockLayerJsonBackground();
    list->setPaging(type == JsonNodeType::Page);
    return list;
}

RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Value& json, const std::string& name)
{
    const std::string file = readPath(json["FileData"]);
    return file.empty() ? nullptr : createJsonNodeByType(name, JsonNodeType::TileMap, file);
}

}  // namespace tavro
