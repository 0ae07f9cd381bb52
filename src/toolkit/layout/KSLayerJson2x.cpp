/*
 * Builds a second-generation layout: the root's properties go into this layer, its children are
 * made recursively, and then the timeline that animates them is created. For each child, makeNode
 * picks a reader by type, and readChild finishes whatever node the reader hands back. A nested
 * layout is read by a layer of its own, which points to its outer layer during that time. The
 * chain of these pointers shows which files are being read and keeps a file from nesting itself.
 */
#include "toolkit/layout/KSLayerJson2x.h"

#include "engine/drawables/ParticleSystem.h"
#include "engine/drawables/TileMap.h"
#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "toolkit/nodes/KSButton.h"

namespace tavro {

namespace {
// Children get 10, 20, 30 and so on, which leaves numbers free between neighbours.
constexpr int ZOrderStep = 10;
constexpr int MaxNesting = 16;
}  // namespace

RefPtr<KSLayerJson2x> KSLayerJson2x::create(const std::string& file)
{
    auto layer = makeRef<KSLayerJson2x>();
    return layer->initFromJsonFile(file) ? layer : nullptr;
}

bool KSLayerJson2x::initFromJson(const Value& root, const std::string& file)
{
    if (!KSLayerJson::initFromJson(root, file))
        return false;

    // A layer that is read again stops its running animations before new nodes and a new timeline
    // come in.
    stopAllAnimation();
    const Value& body = layout::bodyOf(root);
    readRoot(body["ObjectData"]);

    m_master = KSActionTimeline::createActionTimeline(body);
    // A layout without a timeline is still a valid one. Going to frame 0 puts the nodes into their
    // starting state, so it has to wait until they have been read.
    if (m_master) {
        m_master->setTag(KSActionTimeline::Tag);
        m_master->gotoFrame(*this, 0);
    }
    return true;
}

// Handles the kinds that differ in this generation and leaves the rest to the base class.
// Particles and tile maps need their file right here; a nested layout is created empty and filled
// by readJsonNodeOptionsLayerJson.
RefPtr<Node> KSLayerJson2x::createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file,
                                                 const std::string& secondFile, bool horizontal)
{
    switch (type) {
    case JsonNodeType::ImageView:
        return withCascading(KSSpriteImageView::create());
    case JsonNodeType::Particle:
        return withCascading(ParticleSystem::create(file));
    case JsonNodeType::NestedLayout:
        return withCascading(makeRef<KSLayerJson2x>());
    case JsonNodeType::TileMap:
        return withCascading(TileMap::create(file));
    default:
        return withCascading(KSLayerJson::createJsonNodeByType(name, type, file, secondFile, horizontal));
    }
}

void KSLayerJson2x::readRoot(const Value& json)
{
    // The root is this layer whatever the file calls it, so it takes only the properties that a layer has.
    const JsonNodeType type = layout::typeOfNode(json);
    if (type == JsonNodeType::Panel || layout::isScrolling(type))
        readJsonNodeOptionsLayer(json, *this);
    // For a root of unknown type the name and general options are skipped, but its children are
    // still read.
    if (type != JsonNodeType::Unknown) {
        setName(json["Name"].asText());
        readJsonNodeOptionsGeneral(json, *this, type);
    }
    readChildren(json, *this);
}

void KSLayerJson2x::readChildren(const Value& json, Node& parent)
{
    int zOrder = 0;
    for (const Value& childJson : json["Children"]) {
        const auto child = readChild(childJson);
        if (!child)
            continue;

        // Counts only the children that were made: if the second of three is left out, the others
        // get 10 and 20.
        zOrder += ZOrderStep;
        parent.addChild(child, zOrder);
        if (KSBase* base = convertToKSBase(child))
            base->saveCurrentProperties();
        finishScrollLayer(*child);
    }
}

RefPtr<Node> KSLayerJson2x::readChild(const Value& json)
{
    const JsonNodeType type = layout::typeOfNode(json);
    const std::string name = json["Name"].asText();
    auto node = makeNode(json, name, type);
    if (!node)
        return nullptr;

    node->setName(name);
    readJsonNodeOptionsGeneral(json, *node, type);
    addSubNode(name, node);
    readChildren(json, *node);
    alignVerticalList(*node, type);
    readJsonNodeCompleted(name, *node);
    return node;
}

// T follows from the reader that is passed in. The reader's answer is returned rather than the
// node created here, because the reader may put another in its place. A node that is not a T gives
// null.
template <class T>
RefPtr<Node> KSLayerJson2x::makeAndRead(const Value& json, const std::string& name, JsonNodeType type,
                                        RefPtr<Node> (KSLayerJson2x::*read)(const Value&, T&))
{
    const auto node = refCast<T>(createJsonNodeByType(name, type));
    return node ? (this->*read)(json, *node) : nullptr;
}

// Kinds that need a file or a direction at creation go straight to their reader, which makes the
// node itself. The others are made first and then filled by way of makeAndRead.
RefPtr<Node> KSLayerJson2x::makeNode(const Value& json, const std::string& name, JsonNodeType type)
{
    switch (type) {
    case JsonNodeType::Unknown:
        break;
    case JsonNodeType::Panel:
        return makeAndRead(json, name, type, &KSLayerJson2x::readJsonNodeOptionsLayer);
    case JsonNodeType::Sprite:
        return makeAndRead(json, name, type, &KSLayerJson2x::readJsonNodeOptionsSprite);
    case JsonNodeType::ImageView:
        return makeAndRead(json, name, type, &KSLayerJson2x::readJsonNodeOptionsImageView);
    case JsonNodeType::Button:
        return makeAndRead(json, name, type, &KSLayerJson2x::readJsonNodeOptionsButton);
    case JsonNodeType::Text:
        return makeAndRead(json, name, type, &KSLayerJson2x::readJsonNodeOptionsLabel);
    case JsonNodeType::BitmapText:
        return makeAndRead(json, name, type, &KSLayerJson2x::readJsonNodeOptionsBMFont);
    case JsonNodeType::NestedLayout:
        return makeAndRead(json, name, type, &KSLayerJson2x::readJsonNodeOptionsLayerJson);
    case JsonNodeType::Skeleton:
        return readJsonNodeOptionsSkeleton(json, name);
    case JsonNodeType::Scroll:
    case JsonNodeType::List:
    case JsonNodeType::Page:
        return readJsonNodeOptionsScrollLayer(json, name, type);
    case JsonNodeType::Particle:
        return readJsonNodeOptionsParticle(json, name);
    case JsonNodeType::TileMap:
        return readJsonNodeOptionsTMXTiledMap(json, name);
    }
    return nullptr;
}

// An empty or refused file leaves an empty layer in the tree, not a gap. m_outer is a plain
// pointer that owns nothing, so it is set only while the file is being read.
RefPtr<Node> KSLayerJson2x::readJsonNodeOptionsLayerJson(const Value& json, KSLayerJson2x& nested)
{
    const std::string file = layout::readPath(json["FileData"]);
    if (!file.empty() && mayNest(file)) {
        nested.m_outer = this;
        nested.initFromJsonFile(file);
        nested.m_outer = nullptr;
    }
    return &nested;
}

// Walks from this layer outwards. If A nests B and B asks for A, the first step compares with B
// and the second finds A, so the file is refused. A chain of 16 layers may still nest one more; a
// chain of 17 may not.
bool KSLayerJson2x::mayNest(const std::string& file) const
{
    int depth = 0;
    for (const KSLayerJson2x* link = this; link; link = link->m_outer) {
        if (link->getJsonFileName() == file || ++depth > MaxNesting) {
            Files::instance().tellRefused(getJsonFileName(), "%s nests %s within itself, or too deep",
                                          getJsonFileName().c_str(), file.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace tavro
