/*
 * Registers the dress-up scene with the loader, hosts its DressLayer, and leaves for the main map
 * when the back button is clicked.
 */
#include "hub/dressup/P021.h"

#include "app/Loading.h"
#include "app/PLoader.h"
#include "hub/dressup/DressLayer.h"
#include "toolkit/layout/KSLayerJsonPreload.h"

namespace tavro {

namespace {

const PLoader loader(GameNumber::DressUp, P021::createSceneNode, P021::asyncLoadSceneResource);

}  // namespace

void P021::asyncLoadSceneResource()
{
    KSLayerJsonPreload::getInstance()->asyncPreload(DressLayer::LayoutFile);
}

bool P021::init()
{
    if (!PBase::init())
        return false;

    hidePopMenu(true);
    m_dressLayer = DressLayer::create();
    addChild(m_dressLayer, LayoutZOrder);
    return true;
}

// The layer is asked first, and only on a real click; while goNextOrBack returns false, the screen
// stays.
void P021::onBacKTouchEnd(bool clicked)
{
    // Should the back key follow, the loading screen ignores that second request.
    if (clicked && (!m_dressLayer || m_dressLayer->goNextOrBack()))
        Loading::gotoSceneSoon(*this, GameNumber::MainMap);
}

}  // namespace tavro
