/*
 * Shows a picture through a nine-slice child, while the KSSprite part holds the node's own state.
 * Pictures arrive through showPicture or loadTextureAfter, and sizes through setContentSize. All
 * three end in resize, which gives node and child the same size. Blend, program and flips likewise
 * go to both, so that the child is drawn as the node is set.
 */
#include "toolkit/nodes/KSSpriteImageView.h"

namespace tavro {

KSSpriteImageView::KSSpriteImageView() : m_picture(NineSliceSprite::create())
{
    m_picture->setAnchor({});
    m_picture->setSlicing(false);
    getProtectedNode()->addChild(m_picture);
}

RefPtr<KSSpriteImageView> KSSpriteImageView::create()
{
    return makeRef<KSSpriteImageView>();
}

RefPtr<KSSpriteImageView> KSSpriteImageView::create(const std::string& file, bool premultiplyAlpha)
{
    auto view = create();
    return view->initWithFile(file, premultiplyAlpha) ? view : nullptr;
}

void KSSpriteImageView::setContentSize(Size size)
{
    // With keeping on, a first size of 100 by 50 makes a later 200 by 80 do nothing. The size is
    // noted even while keeping is off, so switching it on afterwards holds the latest one.
    if (m_keepsSize && m_keptSize)
        return;
    // A layout that names no size gives zero, which must not shrink every later picture to nothing.
    m_keptSize = size == Size() ? std::nullopt : std::optional(size);
    resize(size);
}

bool KSSpriteImageView::loadTextureAfter(const std::string& file)
{
    markLoaded(file);
    takePictureSize();
    return true;
}

void KSSpriteImageView::showPicture(const SpriteFrame& frame)
{
    m_picture->setTexture(frame.texture);
    m_picture->setTextureRect(frame.rect);
    takePictureSize();
}

void KSSpriteImageView::takePictureSize()
{
    // Goes to resize and not to setContentSize, which would note the picture's size as one that
    // was asked for.
    resize(m_keepsSize && m_keptSize ? *m_keptSize : m_picture->getTextureRect().size());
}

void KSSpriteImageView::resize(Size size)
{
    // The base version is named outright, since the override would note the size and come back
    // here.
    KSSprite::setContentSize(size);
    m_picture->setContentSize(size);
}

void KSSpriteImageView::setBlend(Blend blend)
{
    KSSprite::setBlend(blend);
    m_picture->setBlend(blend);
}

void KSSpriteImageView::setProgram(ShaderProgram* program)
{
    KSSprite::setProgram(program);
    m_picture->setProgram(program);
}

void KSSpriteImageView::setFlippedX(bool flipped)
{
    KSSprite::setFlippedX(flipped);
    m_picture->setFlippedX(flipped);
}

void KSSpriteImageView::setFlippedY(bool flipped)
{
    KSSprite::setFlippedY(flipped);
    m_picture->setFlippedY(flipped);
}

RefPtr<Node> KSSpriteImageView::clone(bool copyAll, bool clonePlainChildren)
{
    const auto copy = create();
    copy->copyFileState(*this);
    copy->showPicture(m_picture->getSpriteFrame());
    if (m_keptSize)
        copy->setContentSize(*m_keptSize);
    copyProperties(*this, *copy, copyAll);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlend(m_picture->getBlend());
    copy->keepContentSize(m_keepsSize);
    copy->setCapInsets(getCapInsets());
    copy->setScale9Enabled(isScale9Enabled());
    cloneSubNodes(*this, *copy, copyAll, clonePlainChildren);
    return copy;
}

void KSSpriteImageView::describe(NodeDescription& description) const
{
    m_picture->describe(description);
    KSSprite::describe(description);
}

}  // namespace tavro
