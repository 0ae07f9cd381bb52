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
/// What a wall shows until a wallpaper from the bar is put up.
constexpr int FirstPaper = 0;
constexpr auto HousePicture = RoomTextureHelper::SaveType::Normal;

int getPaperOnWall(int house)
{
    const int paper = PaperData::getInstance()->hasPaperShow(house);
    return DataUtil::isUsefulPaperNumber(paper) ? paper : FirstPaper;
}

// House 2, paper 0, piece 1 gives "House002/Prop/000/001.png" at the end of the path.
std::string getPieceFile(int house, int paper, int piece)
{
    return formatText("game/P032_main/Items/Paper/House%03d/Prop/%03d/%03d.png", house, paper, piece);
}

// Both have to match. A name alone would also pass a sprite whose picture is not on it yet, and
// loadPaper would then skip a load that saveTexture needs before it draws.
bool shows(const KSSprite& sprite, const std::string& file)
{
    const auto& texture = sprite.getTexture();
    return sprite.getSpriteFileName() == file && texture && texture->getName() == file;
}

}  // namespace

RoomTextureHelper* RoomBgTextureManager::getTextureHelper()
{
    return RoomTextureHelper::getInstance();
}

void RoomBgTextureManager::preloadPicture(int house)
{
    if (const std::string saved = RoomTextureHelper::getImageFilePath(house, HousePicture); !saved.empty()) {
        TextureCache::instance().loadInBackground(saved);
        return;
    }
    for (int piece = 1; piece <= PaperPieces; ++piece)
        TextureCache::instance().loadInBackground(getPieceFile(house, getPaperOnWall(house), piece));
}

bool RoomBgTextureManager::init()
{
    const Size size = doIns()->getContentSize();
    // The map shows it small.
    const auto picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                               RenderTexture::Buffers::Color, Texture::Storage::WithMipmaps);
    if (!picture)
        return false;

    m_picture = picture;
    picture->setPosition(size.center());
    // The room layer holds the picture once the local reference is gone; m_picture is only a plain
    // pointer to it.
    doIns()->getRoomLayer()->addChild(picture, getRoomUtil()->getRoomTexZoder());

    makeTexture(RoomTextureHelper::getImageFilePath(getHouseIndex(), HousePicture));
    // Until the room is zoomed in, the picture is all that is seen of the wall.
    takeDownPaper();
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
    m_picture->getTexture()->makeMipmaps();
    // The picture has its own copy now.
    TextureCache::instance().remove(path);
}

void RoomBgTextureManager::saveTexture()
{
    // The wall may be bare, so the wallpaper is loaded here in the foreground, before anything is
    // drawn.
    loadPaper();
    // Room sets both callbacks after init has run, so a picture first drawn during init finds them
    // empty.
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
}

void RoomBgTextureManager::loadPaper(bool inBackground)
{
    // Room asks for this in the background as the zoom in begins, and again in the foreground when
    // it prepares. The second call only goes over pieces that do not show their file yet.
    const int paper = getPaperOnWall(getHouseIndex());
    for (auto [sprite, piece] : getPaperPieces()) {
        const std::string file = getPieceFile(getHouseIndex(), paper, piece);
        if (shows(*sprite, file))
            continue;

        const std::string earlier = sprite->getSpriteFileName();
        sprite->loadSpriteTexture(file, inBackground);
        // The old file goes only after the sprite has been given the new one. When the same file
        // was loaded again, removing it would throw out the very picture just asked for.
        if (!earlier.empty() && earlier != file)
            TextureCache::instance().remove(earlier);
    }
}

void RoomBgTextureManager::takeDownPaper(bool keepSides)
{
    const Rect covered{{}, doIns()->getBgLayer()->getContentSize()};
    for (auto [sprite, piece] : getPaperPieces()) {
        const Rect box = sprite->getBoundingBox();
        // Reaching past one edge is enough. For a layer 1000 wide, a piece from -200 to 250 is a
        // side, and one from 250 to 500 is not.
        const bool isSide = box.left() < covered.left() || box.right() > covered.right();
        if (!sprite->getTexture() || (keepSides && isSide))
            continue;

        // Empty, as the layout made it, so that a picture still on its way is not put up.
        const std::string file = sprite->getSpriteFileName();
        sprite->setTexture(nullptr);
        sprite->setSpriteFileName({});
        // Nothing else shows these, and the next visit can as well read them again.
        if (!file.empty())
            TextureCache::instance().remove(file);
    }
}

std::vector<std::pair<KSSprite*, int>> RoomBgTextureManager::getPaperPieces() const
{
    std::vector<std::pair<KSSprite*, int>> pieces;
    for (int piece = 1; piece <= PaperPieces; ++piece) {
        // A piece missing from the layout is left out, so the list can be shorter. The number
        // travels with its sprite, so that piece 3 still gets file 3 when piece 2 is missing.
        if (auto* sprite = QMGet::need<KSSprite>("bg_" + to2Number(piece), doIns()->getBgLayer()))
            pieces.emplace_back(sprite, piece);
    }
    return pieces;
}

void RoomBgTextureManager::beforeMakeHouseTexture()
{
    // Noted before hiding, since afterMakeHouseTexture puts this value back. The two calls have to
    // come in pairs: a second one here in between would note the picture as hidden.
    m_wasVisible = m_picture->isVisible();
    setTextureVisible(false);
}

}  // namespace tavro
