#include "hub/room/RoomBgTextureManager.h"

#include "data/progress/DataUtil.h"
#include "data/progress/PaperData.h"
#include "engine/drawables/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "hub/room/Room.h"
#include "hub/room/RoomTextureHelper.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

namespace {

constexpr int PaperPieces = 4;
constexpr auto HousePicture = RoomTextureHelper::SaveType::Normal;

}  // namespace

RoomTextureHelper* RoomBgTextureManager::getTextureHelper()
{
    return RoomTextureHelper::getInstance();
}

bool RoomBgTextureManager::init()
{
    const Size size = doIns()->getContentSize();
    const auto picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!picture)
        return false;

    m_picture = picture;
    picture->setPosition(size.center());
    doIns()->getRoomLayer()->addChild(picture, getRoomUtil()->getRoomTexZoder());

    // The wallpaper comes first, so that a picture which has to be drawn anew shows it.
    loadPaper();
    makeTexture(RoomTextureHelper::getImageFilePath(getHouseIndex(), HousePicture));
    return true;
}

void RoomBgTextureManager::setTextureVisible(bool visible)
{
    m_picture->setVisible(visible);
}

void RoomBgTextureManager::makeTexture(const std::string& path)
{
    const auto saved = path.empty() ? nullptr : KSSprite::create(path);
    if (!saved) {
        saveTexture();
        return;
    }

    paint({saved});
    // The picture has its own copy now.
    TextureCache::instance().remove(path);
}

void RoomBgTextureManager::saveTexture()
{
    if (m_beforeMake)
        m_beforeMake();
    paint({doIns()->getBgLayer(), doIns()->getPropLayer()});
    if (m_afterMake)
        m_afterMake();
    RoomTextureHelper::saveImage(getHouseIndex(), HousePicture, m_picture);
}

void RoomBgTextureManager::paint(std::initializer_list<Node*> nodes)
{
    m_picture->beginWithClear();
    for (Node* node : nodes)
        QMNode::visit_node(node, true);
    m_picture->end();
    m_picture->getTexture()->makeMipmaps();
}

void RoomBgTextureManager::loadPaper()
{
    const int paper = PaperData::getInstance()->hasPaperShow(getHouseIndex());
    if (!DataUtil::isUsefulPaperNumber(paper))
        return;

    for (int piece = 1; piece <= PaperPieces; ++piece) {
        if (KSSprite* sprite = QMGet::ks_sprite("bg_" + to2Number(piece), doIns()->getBgLayer())) {
            sprite->loadSpriteTexture(
                formatText("game/P032_main/Items/Paper/House%03d/Prop/%03d/%03d.png", getHouseIndex(), paper, piece));
        }
    }
}

void RoomBgTextureManager::beforeMakeHouseTexture()
{
    m_wasVisible = m_picture->isVisible();
    setTextureVisible(false);
}

}  // namespace tavro
