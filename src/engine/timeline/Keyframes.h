#pragma once

// The kinds of keys that a timeline's tracks hold.

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/timeline/Keyframe.h"

#include <string>

namespace tavro {

/// How each property reaches a node. Those that have a `between` tween.
namespace keyed {

struct Point {
    using Type = Vec2;
    static Vec2 between(Vec2 from, Vec2 to, float progress) { return mix(from, to, progress); }
};
struct Position : Point {
    static void set(Node& node, Vec2 position);
};
struct Scale : Point {
    static void set(Node& node, Vec2 scale);
};
struct Rotation : Point {
    static void set(Node& node, Vec2 degrees);
};
struct Anchor : Point {
    static void set(Node& node, Vec2 anchor);
};
struct Opacity {
    using Type = std::uint8_t;
    static void set(Node& node, Type opacity);
    static Type between(Type from, Type to, float progress);
};
struct Color {
    using Type = Color3;
    static void set(Node& node, Color3 color);
    static Color3 between(Color3 from, Color3 to, float progress);
};
struct Visibility {
    using Type = bool;
    static void set(Node& node, bool visible);
};
struct ZOrder {
    using Type = int;
    static void set(Node& node, int zOrder);
};
/// The name of a sprite frame, or else a file. An empty one changes nothing.
struct Picture {
    using Type = std::string;
    static void set(Node& node, const std::string& name);
};

}  // namespace keyed

/// A key that gives one property of its track's node a value.
template <class Property>
class PropertyKey final : public Keyframe {
public:
    using Type = typename Property::Type;

    explicit PropertyKey(Type value) : m_value(std::move(value)) {}

    RefPtr<Keyframe> clone() const override { return makeRef<PropertyKey>(*this); }

    const Type& getValue() const { return m_value; }
    void setValue(Type value) { m_value = std::move(value); }

    void onEnter(Node& node, const TimelineAction&, int) const override { Property::set(node, m_value); }

    void tweenTowards(Node& node, const Keyframe& next, float progress) const override
    {
        if constexpr (Tweens) {
            // A stretch in which nothing changes leaves the node to whoever else moves it.
            const auto* goal = dynamic_cast<const PropertyKey*>(&next);
            if (goal && goal->m_value != m_value)
                Property::set(node, Property::between(m_value, goal->m_value, progress));
        }
    }

private:
    static constexpr bool Tweens = requires { &Property::between; };

    Type m_value;
};

using PositionKey = PropertyKey<keyed::Position>;
using ScaleKey = PropertyKey<keyed::Scale>;
using RotationKey = PropertyKey<keyed::Rotation>;
using AnchorKey = PropertyKey<keyed::Anchor>;
using OpacityKey = PropertyKey<keyed::Opacity>;
using ColorKey = PropertyKey<keyed::Color>;
using VisibilityKey = PropertyKey<keyed::Visibility>;
using ZOrderKey = PropertyKey<keyed::ZOrder>;
using PictureKey = PropertyKey<keyed::Picture>;

/// A key whose name goes to the timeline's frame-event callback when play passes it. It needs no node.
class EventKey final : public Keyframe {
public:
    explicit EventKey(std::string name) : m_name(std::move(name)) {}

    RefPtr<Keyframe> clone() const override { return makeRef<EventKey>(*this); }
    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

/// A key that plays a timeline of its node's own. What that means is up to a derived class, which knows such nodes.
class InnerActionKey : public Keyframe {
public:
    enum class Mode { Loop, Once, SingleFrame };

    struct Settings {
        Mode mode = Mode::Loop;
        int singleFrame = 0;
        /// The range that plays unless `byName` is set and `animation` is known.
        int start = 0;
        int end = 0;
        bool byName = false;
        std::string animation;
    };

    Settings& getSettings() { return m_settings; }
    const Settings& getSettings() const { return m_settings; }

private:
    Settings m_settings;
};

}  // namespace tavro
