/*
 * Checks shared pieces such as pets, dialogs, music and the snapshot viewer one at a time, away
 * from the screens that use them. The fixture lets the app start, then swaps in a bare scene, and
 * tests add their nodes to that scene. After letting time pass, they compare pixels, cached
 * textures, positions or recorded button tags.
 */
#include "data/config/ConfigDataTemplate.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/TRModalDialogEx.h"
#include "framework/dialogs/TRSnapshotLayer.h"
#include "helpers/LayoutPlay.h"
#include "helpers/QMUtil.h"
#include "pet/Role.h"
#include "play/support/PlayTest.h"
#include "services/UtilSoundKey.h"

// The building blocks that screens share, with the real resources but on an empty scene.

namespace tavro {
namespace {

class SharedBlocks : public PlayTest {
protected:
    SharedBlocks()
    {
        platform().holdMovie();
        wait(5);
        Director::instance().replaceScene(Scene::create());
        // The swap needs this moment, because the tests add their nodes to whatever scene is
        // running.
        wait(0.1);
    }

    template <class T>
    RefPtr<T> addInTheMiddle(RefPtr<T> node)
    {
        node->setPosition(Middle);
        Director::instance().getRunningScene()->addChild(node);
        return node;
    }

    static constexpr Vec2 Middle{681, 384};
};

TEST_F(SharedBlocks, EverySoundOfTheTableIsInThePack)
{
    for (const auto& [key, row] : ConfigDataTemplate<SoundTemplate>::mapdata()) {
        std::vector<std::string> files;
        QMUtil::decompositionString(files, row.fileNames);
        for (const std::string& file : files)
            EXPECT_TRUE(file.empty() || KSUtils::fileExists(file)) << key << ": " << file;
    }
}

TEST_F(SharedBlocks, EveryPetShowsWhatItWasLastDressedIn)
{
    const auto portrait = [&](const RefPtr<Role>& pet) {
        addInTheMiddle(pet)->setPositionY(60);
        runFrame();
        const Image picture = takePicture();
        // Removing the pet keeps it out of the next portrait, so two pictures differ by the pet
        // alone. The pixels are copied because the picture ends with this call.
        pet->removeFromParent();
        return std::vector(picture.pixels().begin(), picture.pixels().end());
    };
    for (int number = 1; number <= 5; ++number) {
        // The bare portrait has to come first: once the setters below have run, a newly created
        // pet of this number appears dressed.
        const auto bare = portrait(Role::create(number, true));
        const auto pet = Role::create(number, true);
        pet->setHat(1, false);
        pet->setGlass(2, false);
        pet->setCoat(3, false);
        pet->setShoes(1, false);
        pet->setFace(2, false);
        const auto dressed = portrait(pet);
        EXPECT_FALSE(dressed == bare) << number;
        EXPECT_TRUE(portrait(Role::create(number, true)) == dressed) << number;
    }
}

TEST_F(SharedBlocks, APetsBlinkIsDecodedBeforeItAndHeldOnlyThroughTheFirst)
{
    const auto pet = addInTheMiddle(Role::create(2, true));
    const std::string closing = RoleUtil::getBlinkPicture(RoleUtil::LeftEyelidSlot, 2, 3);
    ASSERT_TRUE(KSUtils::fileExists(closing));
    const auto purgeAndFind = [&] {
        // The purge drops textures that nothing holds, so one that is still found afterwards is
        // being held by the pet.
        Director::instance().purgeCaches();
        return TextureCache::instance().contains(closing);
    };

    wait(0.2);
    EXPECT_TRUE(purgeAndFind()) << "as a new screen purges";
    pet->playAnimation("aniIdle01", false);
    wait(2);
    EXPECT_FALSE(purgeAndFind()) << "after the blink";
}

TEST_F(SharedBlocks, MusicThatWasPausedStaysSoAfterAnAbsence)
{
    const auto isPausedAfterAbsence = [&] {
        background();
        foreground();
        return KSUtils::isEffectPaused(KSUtils::getBackgroundMusicId());
    };
    Common::sound.playBackgroundMusic("BGM:BGM_04");
    // The first absence shows that playing music comes back by itself. Without that, the paused
    // result after the second would prove little.
    EXPECT_FALSE(isPausedAfterAbsence());
    UtilSoundKey::pauseBackgroundMusic();
    EXPECT_TRUE(isPausedAfterAbsence());
}

TEST_F(SharedBlocks, ADialogComesToRestAndLeavesWithEveryAnimation)
{
    // The loop takes Instant as the last of the animation types, so one added after it would not
    // be tried.
    for (int type = 1; type <= static_cast<int>(TRModalDialogAnimationType::Instant); ++type) {
        const auto layout = createCenteredLayout("game/json/infoDialog.json", {});
        const auto dialog = addInTheMiddle(TRModalDialogEx::create(layout.get(), true));
        dialog->show(TRModalDialogAnimationType(type));
        wait(2);
        EXPECT_LT(locate("board").distanceTo(Middle), 2) << type;
        press(Key::Back);
        wait(2);
        // The reference held here keeps the dialog alive after it leaves the scene, so its parent
        // can still be asked for.
        EXPECT_EQ(dialog->getParent(), nullptr) << type;
    }
}

TEST_F(SharedBlocks, ThePlainSnapshotViewerReportsItsButtons)
{
    std::vector<int> tags;
    const auto viewer = TRSnapshotLayer::create([&](Node* button, KSTouchEvent*) { tags.push_back(button->getTag()); });
    viewer->addButton("button/camera.png", 7);
    viewer->addButton("game/dialogs/close.png", ButtonTag::Close);
    Director::instance().getRunningScene()->addChild(viewer);
    viewer->snapShow("launch/start.png", true);
    wait(2);
    screenshot("shell/plain-snapshot");

    tap(withFile("camera.png"));
    wait(0.5);
    tap(withFile("close.png"));
    wait(1);
    // The close button is reported like any other and hides the viewer as well.
    EXPECT_EQ(tags, (std::vector<int>{7, ButtonTag::Close}));
    EXPECT_FALSE(viewer->isVisible());
}

}  // namespace
}  // namespace tavro
