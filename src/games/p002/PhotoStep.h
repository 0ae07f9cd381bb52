#pragma once

#include "engine/drawables/RenderTexture.h"
#include "games/p002/Step.h"
#include "pet/Role.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro::p002 {

/// The dressed pet poses in the studio, and the child takes photos of it.
class PhotoStep final : public Step {
public:
    using Step::Step;

    /// Whether the layout has the studio, the pet's place in it, the camera, the pose buttons and the album.
    static bool hasParts(const KSLayerJson& layout);

    void setUp() override;
    void begin() override;
    void end() override;

    /// The last photo, which shows the pet alone. The step cannot end without one.
    const KSSprite& getPhoto() const { return *m_photo; }
    /// Its pixels, bottom row first.
    Image readPhoto() const { return m_film->toImage(RenderTexture::RowOrder::BottomFirst); }

private:
    void addModel();
    void initButtons();
    void initCameraFlash();
    void onCameraReady();

    void onAnimationComplete();
    void onPropClick(Node* button, KSTouchEvent* event);
    bool onPropTouchAble(Node* button, KSTouchEvent* event);
    void onPropTouchEnded(Node* button, KSTouchEvent* event);
    void offerPoses();

    bool onOkTouchAble(Node* shutter, KSTouchEvent* event);
    void onOkTouchEnded(Node* shutter, KSTouchEvent* event);
    void startIdleHint();
    void createPhoto();
    void flyToAlbum(KSSprite& frame);
    void changePhoto(KSSprite& frame);

    RefPtr<Node> m_stage;
    RefPtr<Role> m_model;
    RefPtr<KSSprite> m_shutter;
    std::vector<RefPtr<KSSprite>> m_poseButtons;
    RefPtr<Node> m_flash;
    RefPtr<RenderTexture> m_film;
    RefPtr<KSSprite> m_photo;
    std::vector<const char*> m_posesToCome;
    int m_photoCount = 0;
    bool m_canShoot = true;
};

}  // namespace tavro::p002
