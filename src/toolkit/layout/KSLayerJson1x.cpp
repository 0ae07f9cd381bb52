/*
 * Builds the node tree of a first-generation layout from parsed JSON and runs its named
 * animations. Reading follows a fixed order: sprite sheets, the root's own options, the children
 * depth first, and last the animations, which look up their target nodes by name. Playing,
 * stopping and measuring a single animation share one lookup, and a name it does not find has no
 * effect or gives a zero or false answer.
 */
#include "toolkit/layout/KSLayerJson1x.h"

#include "engine/drawables/SpriteFrameCache.h"

namespace tavro {

namespace {
constexpr float DefaultFrameSeconds = 0.1f;
}  // namespace

RefPtr<KSLayerJson1x> KSLayerJson1x::create(const std::string& file)
{
    auto layer = makeRef<KSLayerJson1x>();
    return layer->initFromJsonFile(file) ? layer : nullptr;
}

bool KSLayerJson1x::initFromJson(const Value& root, const std::string& file)
{
    if (!KSLayerJson::initFromJson(root, file))
        return false;

    // Must come before any options are read: it sets m_hasSpriteFrames, by which readSprite
    // chooses between a frame name and a file.
    loadSpriteSheets(root);
    const Value& tree = root["widgetTree"];
    readJsonNodeOptions(tree["options"], *this, layout::typeOfWidget(tree));
    readChildren(tree, *this);
    readAnimations(root["animation"]["actionlist"]);
    return true;
}

RefPtr<Node> KSLayerJson1x::createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file,
                                                 const std::string& secondFile, bool horizontal)
{
    return withCascading(KSLayerJson::createJsonNodeByType(name, type, file, secondFile, horizontal));
}

void KSLayerJson1x::loadSpriteSheets(const Value& root)
{
    const Value& sheets = root["textures"];
    const Value& pictures = root["texturesPng"];
    // The lists pair up by index. Three sheets with two pictures therefore load nothing, and
    // pictures are then read as single files.
    m_hasSpriteFrames = sheets.size() > 0 && sheets.size() == pictures.size();
    if (!m_hasSpriteFrames)
        return;

    const std::string folder = folderOf(getJsonFileName());
    for (std::size_t i = 0; i < sheets.size(); ++i)
        SpriteFrameCache::instance().addSheet(folder + sheets.at(i).asText(), folder + pictures.at(i).asText());
}

void KSLayerJson1x::readChildren(const Value& widget, Node& parent)
{
    for (const Value& childWidget : widget["children"]) {
        const auto child = readChild(childWidget);
        if (!child)
            continue;

        parent.addChild(child, child->getZOrder());
        // The parent's size and anchor must be final by now. In a parent of 100 by 50 anchored at
        // its middle, the anchor lies at (50, 25), so a child read at (10, 5) ends up at (60, 30).
        child->setPosition(child->getPosition() + parent.getAnchorInPoints());
        // readCommon saved the position before this shift, so it is saved again.
        if (KSBase* base = convertToKSBase(child))
            base->saveCurrentPosition();
        finishScrollLayer(*child);
    }
}

RefPtr<Node> KSLayerJson1x::readChild(const Value& widget)
{
    const JsonNodeType type = layout::typeOfWidget(widget);
    const Value& options = widget["options"];
    auto node = makeNode(options, type);
    if (!node)
        return nullptr;

    const std::string name = options["name"].asText();
    // Options come before the children, whose positions are shifted by the anchor that is set
    // here.
    readJsonNodeOptions(options, *node, type);
    node->setName(name);
    addSubNode(name, node);
    readChildren(widget, *node);
    alignVerticalList(*node, type);
    readJsonNodeCompleted(name, *node);
    return node;
}

void KSLayerJson1x::readAnimations(const Value& list)
{
    // A second reading replaces the animations of the first instead of adding to them.
    m_animations.clear();
    for (const Value& json : list) {
        if (!json["name"].isText() || !json.has("actionnodelist"))
            continue;

        KSJsonAnimation animation(layout::readFlag(json["loop"]), json["unittime"].asFloat(DefaultFrameSeconds));
        for (const Value& actionNode : json["actionnodelist"]) {
            // An action node whose name matches no node is passed over, and the animation keeps
            // the rest.
            if (Node* node = findSubNode(actionNode["name"].asText()))
                animation.addNode(*node, actionNode);
        }
        // Of two animations with the same name, the later one wins.
        m_animations.insert_or_assign(json["name"].asText(), std::move(animation));
    }
}

// The pointer leads into m_animations, so it must not be kept across another reading, which clears
// the map.
const KSJsonAnimation* KSLayerJson1x::requireAnimation(const std::string& name) const
{
    return !name.empty() && expectAnimation(hasAnimation(name), name) ? &m_animations.at(name) : nullptr;
}

KSActionTimeline* KSLayerJson1x::playAllAnimation(bool stopOthers, bool, Node*, const OnCreated&)
{
    for (const auto& [name, animation] : m_animations)
        playAnimation(name, stopOthers, true);
    return nullptr;
}

KSActionTimeline* KSLayerJson1x::playAnimation(const std::string& name, bool stopOthers, bool, Node*, const OnCreated&)
{
    if (const KSJsonAnimation* animation = requireAnimation(name))
        animation->playAnimation(stopOthers);
    return nullptr;
}

void KSLayerJson1x::stopAnimation(const std::string& name)
{
    if (const KSJsonAnimation* animation = requireAnimation(name))
        animation->stopAnimation();
}

void KSLayerJson1x::stopAllAnimation()
{
    for (const auto& [name, animation] : m_animations)
        animation.stopAnimation();
}

float KSLayerJson1x::getAnimationDuration(const std::string& name) const
{
    const KSJsonAnimation* animation = requireAnimation(name);
    return animation ? animation->getDuration() : 0;
}

bool KSLayerJson1x::isAnimationLoop(const std::string& name) const
{
    const KSJsonAnimation* animation = requireAnimation(name);
    return animation && animation->isLoop();
}

bool KSLayerJson1x::isAnimationPlaying(const std::string& name) const
{
    const KSJsonAnimation* animation = requireAnimation(name);
    return animation && animation->isAnimationPlaying();
}

}  // namespace tavro
