/*
 * Finds a look's picture and position in tables, puts the picture on a hidden layer as large as
 * the owner, and later cuts that layer to a band. The layer pointer stays null for an empty look,
 * which then never gets a particle either, so the methods have nothing to work on. A wipe runs
 * from startParticle through clipTo and moveParticle to endWipe.
 */
#include "hub/building/BuildNodeStruct.h"

#include "data/config/ConfigDataTemplate.h"
#include "data/tables/BuildingTables.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "helpers/QMNode.h"
#include "helpers/QMParticle.h"
#include "toolkit/layout/PreloadJsonResourceInfo.h"
#include "toolkit/nodes/KSSprite.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

/// Empty for a piece or a look that the table lacks.
template <class Row>
std::string lookUp(int piece, int look)
{
    const Row* row = ConfigDataTemplate<Row>::Tem(formatText("D%03d", piece));
    // Looks count from 1. Look 0 wraps to the largest index, fails the size test below and so
    // gives an empty text.
    const auto index = static_cast<std::size_t>(look - 1);
    return row && index < row->levels.size() ? row->levels[index] : "";
}

/// Empty for a look without a picture.
std::string getLookFile(int piece, int look)
{
    const std::string file = lookUp<MainBuildFile>(piece, look);
    return file == "null" ? "" : file;
}

RefPtr<Node> loadPicture(const std::string& file)
{
    if (file.ends_with(".png"))
        return KSSprite::create(file);

    const auto skeleton = KSSkeletonAnimation::createWithFile(file);
    if (skeleton) {
        skeleton->playAnimation("aniIdle", true);
        skeleton->update(0);
    }
    return skeleton;
}

}  // namespace

void BuildNodeStruct::preloadLook(int piece, int look)
{
    const std::string file = getLookFile(piece, look);
    if (file.empty())
        return;

    PreloadJsonResourceInfo needs;
    if (file.ends_with(".png"))
        needs.addImage(file);
    else
        needs.parseAtlasFile(file + ".atlas");
    needs.decodeImagesInBackground();
}

BuildNodeStruct::BuildNodeStruct(Node& owner, int piece, int look, Node* particleParent)
    : m_piece(piece), m_look(look), m_particleParent(particleParent)
{
    const std::string file = getLookFile(piece, look);
    if (file.empty())
        return;

    const RefPtr<Node> picture = loadPicture(file);
    if (!picture) {
        logWarning("build : %s miss", file.c_str());
        return;
    }

    Vec2 position;
    // The table's text goes in without braces of its own, so they are added for the parser.
    KSUtils::parsePositionString("{" + lookUp<MainBuildPos>(piece, look) + "}", position.x, position.y);
    picture->setPosition(position);

    const auto layer = KSLayer::create();
    // A plain pointer: the layer lives as long as the owner keeps it as a child.
    m_layer = layer;
    // Makes the height fractions of clipTo and moveParticle count on the owner's height, not the
    // picture's.
    layer->setContentSize(owner.getContentSize());
    layer->setVisible(false);
    layer->addChild(picture);
    owner.addChild(layer, piece);
}

void BuildNodeStruct::setVisible(bool visible)
{
    if (m_layer)
        m_layer->setVisible(visible);
}

void BuildNodeStruct::clipTo(float bottom, float top)
{
    if (m_layer) {
        // The band has the full width: at a height of 200, 0.25 to 1 leaves what lies from 50 to
        // 200.
        m_layer->setClipArea(
            Rect::spanning(QMNode::size_to_vec2(m_layer, 0, bottom), QMNode::size_to_vec2(m_layer, 1, top)), false);
    }
}

void BuildNodeStruct::startParticle()
{
    if (!m_layer)
        return;

    m_particle = QMParticle::add_WPos(formatText("particles/d_%02d.plist", m_piece), m_particleParent, 0,
                                      QMNode::world_pos_by_percentage(m_layer, 0.5f, 0));
}

void BuildNodeStruct::moveParticle(float height)
{
    // Worked out for m_particleParent, so that must stay the node the particle was added to until
    // endWipe.
    if (m_particle)
        m_particle->setPosition(QMNode::self_pos_to_other(m_layer, m_particleParent, 0.5f, height, true));
}

void BuildNodeStruct::endWipe()
{
    if (m_layer)
        m_layer->setClipEnabled(false);
    // The member is emptied first, so a later moveParticle leaves the dying particle alone.
    if (const auto particle = std::exchange(m_particle, nullptr))
        particle->stop();
}

}  // namespace tavro
