/*
 * Turns the body of a layout file into a timeline with its tracks and keys. createActionTimeline
 * takes the length, speed and named ranges, and hands each track to readTimeline. That looks up a
 * reader by the track's property name, lets it make the key with its value, and then sets what all
 * keys share: frame, tween flag and easing. A new kind of key therefore needs a reader and a row
 * in the table, and nothing else here.
 */
#include "engine/timeline/Keyframes.h"
#include "toolkit/layout/KSActionTimeline.h"
#include "toolkit/layout/KSInnerActionFrame.h"
#include "toolkit/layout/LayoutFormat.h"
#include "toolkit/nodes/KSSpriteImageView.h"

#include <algorithm>

namespace tavro {

namespace {

// Ties a property name of the file to the function that makes its keys.
struct FrameReader {
    std::string_view property;
    RefPtr<Keyframe> (*read)(const Value&);
};

// The names are compared exactly. A track whose property has no row here is kept, but gets no
// keys.
constexpr FrameReader FrameReaders[] = {
    {"VisibleForFrame", KSActionTimeline::readVisibleFrame},
    {"Position", KSActionTimeline::readPositionFrame},
    {"Scale", KSActionTimeline::readScaleFrame},
    {"RotationSkew", KSActionTimeline::readRotationSkewFrame},
    {"CColor", KSActionTimeline::readColorFrame},
    {"FrameEvent", KSActionTimeline::readEventFrame},
    {"FileData", KSActionTimeline::readTextureFrame},
    {"Alpha", KSActionTimeline::readAlphaFrame},
    {"AnchorPoint", KSActionTimeline::readAnchorPointFrame},
    {"ZOrder", KSActionTimeline::readZOrderFrame},
    {"ActionValue", KSActionTimeline::readInnerActionFrame},
};

/// A toolkit sprite has to know its file, and an image view shows it stretched to the size that it has.
struct PictureFile : keyed::Picture {
    // Runs each time such a key is applied to a node. Nodes that are no toolkit sprite, and empty
    // paths, take the engine's ordinary way.
    static void set(Node& node, const std::string& file)
    {
        auto* sprite = dynamic_cast<KSSprite*>(&node);
        if (!sprite || file.empty()) {
            keyed::Picture::set(node, file);
            return;
        }

        // Blend and size are read before the load and put back after it, so changing the picture
        // does not disturb what the layout or the game has set.
        const Blend blend = sprite->getBlend();
        const Size size = sprite->getContentSize();
        sprite->loadSpriteTexture(file);
        sprite->setBlend(blend);
        // A plain sprite takes the size that the load gives it. So does an image view that has no
        // size yet, since restoring an empty one would make it vanish.
        if (dynamic_cast<KSSpriteImageView*>(sprite) && !size.isEmpty())
            sprite->setContentSize(size);
    }
};

// Any other name, also an empty one, means a single frame.
InnerActionKey::Mode innerModeNamed(std::string_view name)
{
    if (name == "LoopAction")
        return InnerActionKey::Mode::Loop;
    return name == "NoLoopAction" ? InnerActionKey::Mode::Once : InnerActionKey::Mode::SingleFrame;
}

}  // namespace

RefPtr<KSActionTimeline> KSActionTimeline::createActionTimeline(const Value& body)
{
    const Value& animation = body["Animation"];
    const int frames = animation["Duration"].asInt();
    // A body without an animation ends up here too, as its missing duration reads as 0.
    if (frames < 1)
        return nullptr;

    auto timeline = create();
    timeline->setFrameCount(frames);
    // A file that names no speed plays at 1.
    timeline->setTimeSpeed(animation["Speed"].asFloat(1));
    // The named ranges stand beside the animation in the body, not inside it, and count in frames
    // of the whole timeline.
    for (const Value& named : body["AnimationList"])
        timeline->addAnimation(named["Name"].asText(), {named["StartIndex"].asInt(), named["EndIndex"].asInt()});
    for (const Value& track : animation["Timelines"])
        timeline->addTrack(readTimeline(track));
    return timeline;
}

TimelineTrack KSActionTimeline::readTimeline(const Value& json)
{
    TimelineTrack track(json["ActionTag"].asInt());
    // An unknown property costs only this track its keys; the rest of the file is still read.
    const auto* reader = std::ranges::find(FrameReaders, json["Property"].asText(), &FrameReader::property);
    if (reader == std::end(FrameReaders))
        return track;

    for (const Value& frame : json["Frames"]) {
        auto key = reader->read(frame);
        key->setIndex(frame["FrameIndex"].asInt());
        // A key tweens unless the file says otherwise.
        key->setTween(layout::readFlag(frame["Tween"], true));
        readFrameEasingData(*key, frame);
        track.addKey(std::move(key));
    }
    return track;
}

RefPtr<Keyframe> KSActionTimeline::readVisibleFrame(const Value& json)
{
    // Without a value the key shows its node.
    return makeRef<VisibilityKey>(layout::readFlag(json["Value"], true));
}

RefPtr<Keyframe> KSActionTimeline::readPositionFrame(const Value& json)
{
    // The coordinates stand in the frame itself, so the whole frame is read as a point. Scale,
    // rotation and anchor do the same.
    return makeRef<PositionKey>(layout::readPoint(json));
}

RefPtr<Keyframe> KSActionTimeline::readScaleFrame(const Value& json)
{
    return makeRef<ScaleKey>(layout::readPoint(json));
}

RefPtr<Keyframe> KSActionTimeline::readRotationSkewFrame(const Value& json)
{
    return makeRef<RotationKey>(layout::readPoint(json));
}

RefPtr<Keyframe> KSActionTimeline::readColorFrame(const Value& json)
{
    // Unlike a point, the colour has an object of its own inside the frame.
    return makeRef<ColorKey>(layout::readColor(json["Color"]));
}

RefPtr<Keyframe> KSActionTimeline::readEventFrame(const Value& json)
{
    return makeRef<EventKey>(json["Value"].asText());
}

RefPtr<Keyframe> KSActionTimeline::readTextureFrame(const Value& json)
{
    // The texture cache resolves the path when the key is shown, so the picture keeps the name it was asked for by.
    const Value& file = json["TextureFile"];
    // Only pictures of this type go through PictureFile, and so through the sprite's own loading.
    if (file["Type"].asText() == "Normal")
        return makeRef<PropertyKey<PictureFile>>(layout::readPath(file));
    return makeRef<PictureKey>(file["Plist"].asText());
}

RefPtr<Keyframe> KSActionTimeline::readAlphaFrame(const Value& json)
{
    return makeRef<OpacityKey>(layout::readByte(json["Value"]));
}

RefPtr<Keyframe> KSActionTimeline::readAnchorPointFrame(const Value& json)
{
    return makeRef<AnchorKey>(layout::readPoint(json));
}

RefPtr<Keyframe> KSActionTimeline::readZOrderFrame(const Value& json)
{
    return makeRef<ZOrderKey>(json["Value"].asInt());
}

RefPtr<Keyframe> KSActionTimeline::readInnerActionFrame(const Value& json)
{
    auto frame = KSInnerActionFrame::create();
    // As byName is set, chooseRange looks for the animation by its name, and a frame without a
    // name plays the whole nested timeline. The spelling of CurrentAniamtionName is that of the
    // file format and has to stay.
    frame->getSettings() = {.mode = innerModeNamed(json["InnerActionType"].asText()),
                            .singleFrame = json["SingleFrameIndex"].asInt(),
                            .byName = true,
                            .animation = json["CurrentAniamtionName"].asText(KSInnerActionFrame::WholeTimeline)};
    return frame;
}

void KSActionTimeline::readFrameEasingData(Keyframe& frame, const Value& json)
{
    const Value& easing = json["EasingData"];
    // Without easing data the key keeps the curve it was made with.
    if (easing.isNull())
        return;

    // The points are flattened into pairs: (0.2, 0) and (0.8, 1) become 0.2, 0, 0.8, 1.
    std::vector<float> parameters;
    for (const Value& point : easing["Points"])
        parameters.insert(parameters.end(), {point["X"].asFloat(), point["Y"].asFloat()});
    frame.setCurve(easing["Type"].asInt());
    frame.setCurveParameters(std::move(parameters));
}

}  // namespace tavro
