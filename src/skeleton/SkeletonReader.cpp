/*
 * Builds skeleton data from JSON, which comes from a file or as text. Bones, slots, skins, events
 * and animations are read in an order that lets each name be checked against what was declared
 * before it, and most such names become indices. The first problem is noted while reading goes on
 * with fallback values, and the result is dropped at the end. The data under construction and the
 * problem are members, so one reader must not serve two calls at the same time.
 */
#include "skeleton/SkeletonReader.h"

#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/files/Value.h"

namespace tavro {

namespace {

constexpr int HoldEase = -1;
constexpr std::size_t NumbersPerPoint = 4;
constexpr std::size_t PointsPerTriangle = 3;

std::optional<Ease> readEase(const Value& json)
{
    const int number = json.asInt();
    // Without an ease, valueAt keeps the key's value until the next key.
    if (number == HoldEase)
        return std::nullopt;
    // A number outside the known eases is no failure: -2 or EaseCount itself gives linear.
    return number >= 0 && number < EaseCount ? static_cast<Ease>(number) : Ease::Linear;
}

}  // namespace

RefPtr<SkeletonData> SkeletonReader::read(const std::string& file)
{
    return build(readJson(file), file);
}

RefPtr<SkeletonData> SkeletonReader::parse(std::string_view text, const std::string& nameForLog)
{
    return build(parseJson(text, nameForLog), nameForLog);
}

RefPtr<SkeletonData> SkeletonReader::build(const std::optional<Value>& root, const std::string& file)
{
    // Also clears what the previous call left, since an empty problem is what marks success below.
    m_problem = root ? "" : "it cannot be read as JSON";
    m_blamesAtlas = false;
    if (!root)
        return nullptr;

    m_data = makeRef<SkeletonData>();
    m_data->file = file;
    for (const Value& bone : (*root)["bones"])
        readBone(bone);
    // Skeleton::getRootBone takes the first bone without a check, so an empty list has to be
    // refused here.
    if (m_data->bones.empty())
        fail("it has no bones");
    for (const Value& slot : (*root)["slots"])
        readSlot(slot);
    for (const Value& skin : (*root)["skins"])
        readSkin(skin);
    for (const Value& event : (*root)["events"])
        m_data->events.push_back({event.asText()});
    for (const Value& animation : (*root)["animations"])
        readAnimation(animation);

    // Empties the member on success and failure alike, so the reader keeps no hold on data that it
    // has handed out.
    auto data = std::exchange(m_data, nullptr);
    if (m_problem.empty())
        return data;

    Files::instance().tellRefused(file, "%s is not a skeleton: %s", file.c_str(), m_problem.c_str());
    if (m_blamesAtlas)
        Files::instance().tellDamaged(m_atlas->getFile());
    return nullptr;
}

void SkeletonReader::readBone(const Value& json)
{
    BoneData bone{json["name"].asText(), std::nullopt, readPlacement(json)};
    if (bone.name.empty())
        fail("a bone has no name");
    // Searched before this bone is added, so only an earlier one can be its parent. Skeleton
    // relies on this order, both to link its bones and to update them in one pass.
    if (json.has("parent"))
        bone.parent = requireIndex(m_data->bones, json["parent"].asText());
    m_data->bones.push_back(std::move(bone));
}

void SkeletonReader::readSlot(const Value& json)
{
    m_data->slots.push_back({json["name"].asText(), requireIndex(m_data->bones, json["bone"].asText()),
                             json["attachment"].asText(), readColor(json["color"]), json["additive"].asBool()});
}

void SkeletonReader::readSkin(const Value& json)
{
    Skin skin{json.key()};
    // Every slot gets a list, even if it stays empty, because Skin::find indexes by slot without a
    // check. The slots must therefore be complete before the first skin is read.
    skin.attachments.resize(m_data->slots.size());
    for (const Value& slot : json) {
        const std::size_t index = requireIndex(m_data->slots, slot.key());
        for (const Value& entry : slot) {
            // After a problem the attachment may be null, and the index may be a fallback into an
            // empty list. Testing the problem, and not just the pointer, guards against both.
            if (auto attachment = readAttachment(entry); m_problem.empty())
                skin.attachments[index].push_back(std::move(attachment));
        }
    }
    m_data->skins.push_back(std::move(skin));
}

RefPtr<const Attachment> SkeletonReader::readAttachment(const Value& json)
{
    const std::string regionName = json["region"].asText();
    const AtlasRegion* region = m_atlas->findRegion(regionName);
    if (!region) {
        // Either file may be the damaged one: an atlas cut short between two regions still reads.
        m_blamesAtlas = m_blamesAtlas || m_problem.empty();
        // Has to come after the flag is set: the flag asks whether this is the first problem, and
        // this call records one.
        fail(formatText("its atlas %s has no region \"%s\"", m_atlas->getFile().c_str(), regionName.c_str()));
        return nullptr;
    }

    const Size size = Size(json["width"].asFloat(), json["height"].asFloat()) * m_scale;
    // The attachment refers to the region inside the atlas, so it is given a share in the atlas to
    // keep that region alive.
    return makeRef<Attachment>(json.key(), m_atlas, *region, readPlacement(json), size, readMesh(json["mesh"]));
}

std::vector<Attachment::MeshPoint> SkeletonReader::readMesh(const Value& json)
{
    // A triangle takes 12 numbers: 24 make two, and 20 are refused. None at all is valid too, and
    // leaves an empty mesh, which makes the attachment a box.
    if (json.size() % (NumbersPerPoint * PointsPerTriangle) != 0)
        fail("a mesh is not made of whole triangles");

    std::vector<Attachment::MeshPoint> mesh;
    for (std::size_t i = 0; i < json.size(); i += NumbersPerPoint) {
        // Positions are lengths and are scaled. The uv pair is a fraction of the region and is
        // not.
        mesh.push_back({Vec2(json.at(i).asFloat(), json.at(i + 1).asFloat()) * m_scale,
                        Vec2(json.at(i + 2).asFloat(), json.at(i + 3).asFloat())});
    }
    return mesh;
}

void SkeletonReader::readAnimation(const Value& json)
{
    // The default of -1 tells a missing duration from one of 0, which is allowed.
    SkeletonAnimation animation{json.key(), json["duration"].asFloat(-1)};
    if (animation.duration < 0)
        fail(formatText("the animation \"%s\" has no duration", animation.name.c_str()));

    for (const Value& bone : json["bones"]) {
        const std::size_t index = requireIndex(m_data->bones, bone.key());
        readTimeline(bone["move"], index, animation.moves, [this](const Value& key) { return readOffset(key); });
        readTimeline(bone["turn"], index, animation.turns, [](const Value& key) { return key["angle"].asFloat(); });
        // An axis that is left out counts as 1, because the value multiplies the set-up scale.
        readTimeline(bone["scale"], index, animation.scales,
                     [](const Value& key) { return Vec2(key["x"].asFloat(1), key["y"].asFloat(1)); });
    }
    for (const Value& slot : json["slots"]) {
        const std::size_t index = requireIndex(m_data->slots, slot.key());
        readTimeline(slot["color"], index, animation.colors,
                     [this](const Value& key) { return readColor(key["color"]); });
        readTimeline(slot["attachment"], index, animation.attachments,
                     [](const Value& key) { return key["name"].asText(); });
    }
    animation.events = readEvents(json["events"]);
    m_data->animations.push_back(std::move(animation));
}

std::vector<SkeletonEvent> SkeletonReader::readEvents(const Value& keys)
{
    std::vector<SkeletonEvent> events;
    for (const Value& key : keys) {
        // The flag tells a key with an empty string from one without any.
        events.push_back({key["time"].asFloat(), key["name"].asText(), key["string"].asText(), key["string"].isText()});
        // Called only for its check that the event is declared. The index is not needed, as the
        // key keeps the name.
        requireIndex(m_data->events, events.back().name);
    }
    requireOrder(events);
    return events;
}

template <class T, class ReadValue>
void SkeletonReader::readTimeline(const Value& keys, std::size_t target, Timelines<T>& timelines, ReadValue readValue)
{
    // Skipped altogether, since pose reads a key from each timeline and would have none to read
    // here.
    if (keys.size() == 0)
        return;

    SkeletonAnimation::Timeline<T> timeline{target};
    for (const Value& key : keys)
        timeline.keys.push_back({key["time"].asFloat(), readValue(key), readEase(key["ease"])});
    requireOrder(timeline.keys);
    timelines.push_back(std::move(timeline));
}

template <class T>
void SkeletonReader::requireOrder(const std::vector<T>& keys)
{
    // The binary search in keyAt needs sorted keys. Equal times are allowed: with keys at 0, 1, 1
    // and 2, a time of 1 takes the later of the twins. Keys at 0, 2 and 1 are refused.
    if (!std::ranges::is_sorted(keys, {}, &T::time))
        fail("keys are out of order");
}

Placement SkeletonReader::readPlacement(const Value& json) const
{
    // Only the offset is multiplied by the reader's scale. The placement's own scale is a factor,
    // and is 1 where it is left out.
    return {readOffset(json), json["rotation"].asFloat(), {json["scaleX"].asFloat(1), json["scaleY"].asFloat(1)}};
}

Vec2 SkeletonReader::readOffset(const Value& json) const
{
    return Vec2(json["x"].asFloat(), json["y"].asFloat()) * m_scale;
}

ColorF SkeletonReader::readColor(const Value& text)
{
    // A missing colour means white, while one that cannot be parsed is a problem. Both yield
    // white, so that reading can go on.
    const auto color = text.isNull() ? Color4::White : parseColor(text.asText());
    if (!color)
        fail("a colour is malformed");
    return ColorF::from(color.value_or(Color4::White));
}

template <class T>
std::size_t SkeletonReader::requireIndex(const std::vector<T>& items, const std::string& name)
{
    const auto index = indexOfNamed(items, name);
    if (!index)
        fail(formatText("\"%s\" is used but not declared", name.c_str()));
    // The 0 for an unknown name only lets reading continue. The problem noted above keeps the data
    // from being returned.
    return index.value_or(0);
}

void SkeletonReader::fail(std::string problem)
{
    if (m_problem.empty())
        m_problem = std::move(problem);
}

}  // namespace tavro
