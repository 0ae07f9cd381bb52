/*
 * Holds what layouts of both generations share. create parses the file, picks the class by the
 * shape of the root and passes the parsed root on, so the file is read once. The initFromJson here
 * only checks the root and empties the layout; building the nodes is left to the derived classes.
 * For that they have the helpers below, which make empty nodes by kind and settle scroll layers
 * once their children are there.
 */
#include "toolkit/layout/KSLayerJson.h"

#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "toolkit/layout/KSLayerJson1x.h"
#include "toolkit/layout/KSLayerJson2x.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/scroll/KSHScrollLayer.h"
#include "toolkit/scroll/KSVScrollLayer.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <algorithm>

namespace tavro {

namespace {

// A part may be absent, since the two generations use different ones, but one that is present has
// to be a map. A root with a list as its "Content" is refused.
bool hasShapeOfLayout(const Value& root)
{
    const Value& body = layout::bodyOf(root);
    const Value* parts[] = {&root["widgetTree"], &root["Content"], &body, &body["ObjectData"]};
    return root.isMap() &&
           std::ranges::all_of(parts, [](const Value* part) { return part->isNull() || part->isMap(); });
}

// Null when the skeleton cannot be made. The file names are noted on the skeleton only after it
// exists.
RefPtr<Node> createSkeleton(const std::string& file, const std::string& atlasFile)
{
    auto skeleton = KSSkeletonAnimation::createWithFile(file, atlasFile, 1);
    if (skeleton) {
        skeleton->setSkeletonDataFile(file);
        skeleton->setAtlasFile(atlasFile);
    }
    return skeleton;
}

}  // namespace

RefPtr<KSLayerJson> KSLayerJson::create(const std::string& file)
{
    const auto root = readJsonFromFile(file);
    if (!root)
        return nullptr;

    const auto layer = isJson1x(*root) ? RefPtr<KSLayerJson>(makeRef<KSLayerJson1x>()) : makeRef<KSLayerJson2x>();
    // A layer that refuses the root is released here, and the caller gets null.
    return layer->initFromJson(*root, file) ? layer : nullptr;
}

const KSLayerJson* KSLayerJson::findHolder(const Node& node)
{
    // Starts at the node itself, so a layout is its own holder.
    for (const Node* holder = &node; holder; holder = holder->getParent()) {
        if (const auto* layout = dynamic_cast<const KSLayerJson*>(holder))
            return layout;
    }
    return nullptr;
}

bool KSLayerJson::initFromJson(const Value& root, const std::string& file)
{
    // Checked before anything is cleared, so a refused file leaves the present nodes, names and
    // file name as they were.
    if (!hasShapeOfLayout(root)) {
        Files::instance().tellRefused(file, "%s is not a layout", file.c_str());
        return false;
    }

    m_file = file;
    removeAllChildren();
    if (hasProtectedNode())
        getProtectedNode()->removeAllChildren();
    // The first entry of a name wins, so one left over from the old tree would hide the new node
    // of that name.
    m_subNodes.clear();
    return true;
}

bool KSLayerJson::initFromJsonFile(const std::string& file)
{
    const auto root = readJsonFromFile(file);
    return root && initFromJson(*root, file);
}

void KSLayerJson::describe(NodeDescription& description) const
{
    KSLayer::describe(description);
    description.file = m_file;
}

// This and the next two are the answers of a layout that has no timeline to play; a class that has
// one overrides them.
KSActionTimeline* KSLayerJson::playAnimationOnly(const std::string&, bool, bool, Node*, const OnCreated&)
{
    return nullptr;
}

KSActionTimeline* KSLayerJson::playAnimationFramesOnly(const std::string&, bool, bool, Node*, const OnCreated&)
{
    return nullptr;
}

KSActionTimeline* KSLayerJson::playAnimationRelative(Node*, const std::string&, bool, bool, const OnCreated&)
{
    return nullptr;
}

const Value* KSLayerJson::Json_getItemAt(const Value& item, int index)
{
    // cmp_less compares the signed index with the unsigned size by value. The pointer leads into
    // the item and lasts no longer than it does.
    return index >= 0 && std::cmp_less(index, item.size()) ? &item.at(static_cast<std::size_t>(index)) : nullptr;
}

bool KSLayerJson::Json_getBool(const Value& item, std::string_view key, bool fallback)
{
    return layout::readFlag(item[key], fallback);
}

// Neither the name nor, for most kinds, the files matter here; they are there for overrides and
// for the skeleton.
RefPtr<Node> KSLayerJson::createJsonNodeByType(const std::string& /*name*/, JsonNodeType type, const std::string& file,
                                               const std::string& secondFile, bool horizontal)
{
    switch (type) {
    case JsonNodeType::Panel:
        return KSLayer::create();
    case JsonNodeType::Sprite:
        return KSSprite::create();
    case JsonNodeType::Button:
        return KSButton::create();
    case JsonNodeType::Text:
    case JsonNodeType::BitmapText:
        return Label::create();
    case JsonNodeType::Skeleton:
        return createSkeleton(file, secondFile);
    case JsonNodeType::Scroll:
    case JsonNodeType::List:
    case JsonNodeType::Page:
        // Lists and pages are scroll layers as well, and only the direction chooses the class.
        return horizontal ? RefPtr<Node>(makeRef<KSHScrollLayer>()) : makeRef<KSVScrollLayer>();
    default:
        // Tells the caller that this kind is not made here.
        return nullptr;
    }
}

// Lets the node's colour and opacity reach its children. Null passes through, so a failed creation
// can be wrapped directly.
RefPtr<Node> KSLayerJson::withCascading(RefPtr<Node> node)
{
    if (node) {
        node->setCascadingColor(true);
        node->setCascadingOpacity(true);
    }
    return node;
}

// Has to run after the children have been added, because they become the entries. The clip setting
// is handed back unchanged.
void KSLayerJson::finishScrollLayer(Node& node)
{
    if (auto* list = dynamic_cast<KSScrollLayer*>(&node))
        list->initWithSubNodes(list->isClipAreaEnabled());
}

void KSLayerJson::alignVerticalList(Node& node, JsonNodeType type)
{
    if (type != JsonNodeType::List || !dynamic_cast<KSVScrollLayer*>(&node) || node.getChildren().empty())
        return;

    const Node& first = *node.getChildren().front();
    // An entry at y 380 with height 100 and anchor 0.5 has its top at 430. In a list 400 high the
    // excess is 30, and all entries move down by 30, which keeps their spacing.
    const float top = first.getPositionY() + first.getContentSize().height * (1 - first.getAnchor().y);
    const float excess = top - node.getContentSize().height;
    if (excess <= 0)
        return;

    for (const auto& child : node.getChildren()) {
        child->setPositionY(child->getPositionY() - excess);
        // The saved position would otherwise still be the one from before the shift.
        if (KSBase* base = convertToKSBase(child))
            base->saveCurrentPosition();
    }
}

bool KSLayerJson::expectAnimation(bool found, const std::string& name) const
{
    if (!found)
        Files::instance().tellMiss(m_file, "The layout %s has no animation \"%s\"", m_file.c_str(), name.c_str());
    return found;
}

}  // namespace tavro
