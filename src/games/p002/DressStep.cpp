#include "games/p002/DressStep.h"

#include "engine/actions/Actions.h"
#include "hub/dressup/DressLayer.h"

namespace tavro::p002 {

void DressStep::setUp()
{
    // Saved, so that the pet also comes to the wardrobe with nothing on.
    Role& pet = scene().getBathPet();
    pet.setHat(0, false);
    pet.setGlass(0, false);
    pet.setCoat(0, false);
    pet.setShoes(0, false);

    const auto wardrobe = DressLayer::create(scene().getPet());
    scene().addChild(wardrobe, PBase::LayoutZOrder + 1);
    m_wardrobe = wardrobe.get();
}

void DressStep::begin()
{
    runAction(after(1, [this] { scene().enableNextBtn(true); }));
}

void DressStep::end()
{
    scene().flashToNextStep([this] {
        P002::stopSound("P021:tech_dress");
        if (m_wardrobe)
            m_wardrobe->removeFromParent();
    });
}

}  // namespace tavro::p002
