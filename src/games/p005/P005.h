#pragma once

#include "app/scenes/NVPBaseExtension.h"
#include "engine/drawables/ParticleSystem.h"
#include "engine/drawables/ProgressTimer.h"
#include "engine/drawables/RenderTexture.h"
#include "games/p005/JuiceCrank.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

class KSCanvas;
class Role;

namespace p005 {

/// The iced-drink maker: the child chooses a glass, presses juice, pipes cream, sprays syrup, adds a decoration and a
/// straw, and serves the drink to the pet. Each step has a source file. Plain pointers lead into the layout, which
/// lives as long as the scene.
class P005 final : public NVPBaseExtension {
public:
    static RefPtr<Node> createSceneNode(void* data) { return build<P005>(data); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::IcedDrink; }

private:
    enum Step { GlassStep = 1, JuiceStep, CreamStep, SyrupStep, DecorationStep, StrawStep, ServingStep };
    /// Among the glass's children, between its back at 10 and its front at 20.
    enum GlassZOrder { BehindJuice = 11, JuiceZOrder, OverJuice };
    /// What a step does at each of its moments. Serving has neither a next button nor an end.
    struct StepParts {
        void (P005::*init)();
        void (P005::*begin)();
        void (P005::*next)() = nullptr;
        void (P005::*end)() = nullptr;
    };
    /// A list from which the child takes one thing for the drink.
    struct Shelf {
        KSLayer* layer = nullptr;
        KSScrollLayer* list = nullptr;
        /// Where each thing goes on the drink.
        Node* slots = nullptr;
        /// The icon of the thing that is on the drink; it is hidden in the list.
        KSSprite* chosen = nullptr;
        void (P005::*respond)(KSSprite& icon, float seconds) = nullptr;
    };

    static constexpr int EffectZOrder = 100;
    static constexpr float IdleTipSeconds = 8;
    /// The blend that keeps what has been drawn only where the next picture is opaque.
    static constexpr Blend Mask{BlendFactor::Zero, BlendFactor::SourceAlpha};

    bool init() override;
    void startGame() override;
    void stepInit(int step) override;
    void stepBegin(int step) override;
    void stepEnd(int step) override;
    void onNextBtnClickedCallback() override;
    void runStepPart(int step, void (P005::*StepParts::*part)());

    /// Whether the layout has all that the steps play with.
    bool findNodes();
    bool hasCupHolders() const;
    bool hasInnerParts() const;
    /// Whether each card of the cream panel has its cream, with the spots for syrup, the slots for decorations, the
    /// bites and the part that is bitten.
    bool hasCreamCards() const;
    /// Whether each icon of the shelves can be dragged, and has a place on the cream or by either glass.
    bool hasShelfParts() const;
    /// Whether the slots are there, with a child for each number up to `count`, such as "zs01".
    static bool hasSlots(const Node* slots, const char* prefix, std::size_t count);
    void buildDrinkDisplay();
    void setJuiceColor(int color);
    void setWaterPercent(float percent);
    void showStands(bool visible);

    /// Plays a layout animation once, beside any others. Without it, `onEnd` runs at once and the answer is null.
    KSActionTimeline* play(const std::string& animation, std::function<void()> onEnd = {});
    /// Disabled, and as large as the window.
    void addTouchLayer();
    void setNextTouchable(bool touchable) const;
    /// Enables the next button, also when it has only been made untouchable.
    void offerNext();
    static ParticleSystem* playParticleAt(const std::string& file, Node* parent, int zOrder, Vec2 position);
    static void celebrate(const std::string& sound, Node* node);
    /// Moves a node so that a point of the world, which goes with it, comes under the finger.
    static void snapToFinger(Node& node, Vec2 held, const KSTouchEvent& event);

    // The glass
    void step1_init();
    void step1_begin();
    void step1_next();
    void step1_end();
    void step1_setFirstClipTag(float position);
    ActionPtr step1_clipFromTo(float duration, float from, float to);
    bool step1_touchLayer_onTouchAble();
    bool step1_touchLayer_onWillMoveTo(const KSTouchEvent& event);
    void step1_touchLayer_onTouchEnded(const KSTouchEvent& event);
    void step1_takeGlass(int number);

    // The juice
    void step2_init();
    void step2_begin();
    void step2_next();
    void step2_end();
    void step2_initFruit(Node& holder, int number);
    bool step2_fruit_onTouchAble(KSSprite& fruit, const KSTouchEvent& event);
    void step2_fruit_onTouchEnded(KSSprite& fruit, const KSTouchEvent& event);
    void step2_fruit_response(KSSprite& fruit);
    static void step2_fruit_reset(KSSprite& fruit);
    bool step2_rocker_onTouchAble(const KSTouchEvent& event);
    bool step2_rocker_onWillMoveTo(const KSTouchEvent& event);
    void step2_rocker_onTouchEnded();
    void step2_playCrankSounds(float degrees);
    void step2_pour(float level);
    void step2_fillTo(float level);
    void step2_finishJuicing();
    void step2_rockerTip();
    void step2_rockerTipStop();
    void step2_callCrab();
    void step2_carryGlass(KSSkeletonAnimation& crab);
    void step2_putGlassDown(KSSkeletonAnimation& crab);

    // The cream
    void step3_init();
    void step3_begin();
    void step3_next();
    void step3_end();
    void step3_createCanvas();
    void step3_rollColors();
    void step3_setMidOardTag(float position);
    ActionPtr step3_midOardFromTo(float duration, float from, float to);
    int step3_centredColor() const { return static_cast<int>(m_panelPos) + 1; }
    bool step3_oard_panle_onTouchAble();
    bool step3_oard_panle_onWillMoveTo(const KSTouchEvent& event);
    void step3_oard_panle_onTouchEnded(const KSTouchEvent& event);
    void step3_setChooseTag(int color);
    void step3_fadeOldCream();
    RefPtr<Sprite> step3_copyCream() const;
    void step3_creamTip();
    void step3_creamTipStop();
    void step3_creamTipDelay(float seconds);
    void step3_creamTipDelayStop();
    Vec2 step3_heldBagPoint(std::string_view name);
    bool step3_cream_onTouchAble(const KSTouchEvent& event);
    bool step3_cream_onWillMoveTo(const KSTouchEvent& event);
    void step3_cream_onTouchEnded(const KSTouchEvent& event);
    void step3_startSqueezing();
    void step3_stopSqueezing();
    void step3_checkCoverage();

    // The syrup
    void step4_init();
    void step4_begin();
    void step4_next();
    void step4_end();
    std::vector<KSBase*> step4_nozzles() const;
    bool step4_nozzle_onTouchAble(KSSprite& nozzle);
    void step4_nozzle_onTouchEnded(KSSprite& nozzle);
    void step4_nozzle_response(KSSprite& nozzle);
    void step4_markFreeSpot(int nozzle);
    void step4_replaceMark(int nozzle);
    void step4_nozzlePosNodCreateNozzleByTag(Node& spot, int nozzle);

    // The decoration and the straw
    void step5_init();
    void step5_begin();
    void step5_next();
    void step5_end();
    void step5_decorate_response(KSSprite& icon, float seconds);
    void step6_init();
    void step6_begin();
    void step6_next();
    void step6_end();
    void step6_straw_response(KSSprite& icon, float seconds);
    void shelf_init(Shelf& shelf, Node* slots);
    void shelf_open(const Shelf& shelf, const std::string& animation, const std::string& advice);
    void shelf_close(const Shelf& shelf, const std::string& animation, const std::string& travel,
                     std::function<void()> onArrived);
    void shelf_end(const Shelf& shelf);
    static bool shelf_icon_onTouchAble(const Shelf& shelf, KSSprite& icon, const KSTouchEvent& event);
    bool shelf_icon_onWillMoveTo(const Shelf& shelf, KSSprite& icon, const KSTouchEvent& event);
    void shelf_icon_onTouchEnded(const Shelf& shelf, KSSprite& icon, const KSTouchEvent& event);
    void shelf_takeOut(const Shelf& shelf, KSSprite& icon);
    void shelf_fly(Shelf& shelf, KSSprite& icon, float seconds, const Node& slot, Vec2 target,
                   std::function<void()> place);
    void shelf_offerNext(const Shelf& shelf);

    // Serving
    void step7_init();
    void step7_begin();
    void step7_copyCream();
    void step7_createPet();
    bool step7_glass_onTouchAble(const KSTouchEvent& event);
    bool step7_glass_onWillMoveTo();
    void step7_glass_onTouchEnded();
    void step7_handOver(const Node& place);
    void step7_inviteBites();
    void step7_touchLayer_onTouchEnded();
    void step7_drink();
    void step7_finish();

    Node* m_mainNode = nullptr;
    Node* m_serveNode = nullptr;
    Node* m_creamPictures = nullptr;
    KSLayer* m_cupLayer = nullptr;
    KSLayer* m_juiceLayer = nullptr;
    KSLayer* m_crabLayer = nullptr;
    KSLayer* m_creamLayer = nullptr;
    KSLayer* m_syrupLayer = nullptr;
    KSSprite* m_creamBag = nullptr;
    /// Its tag is the number of the chosen glass.
    KSSprite* m_glass = nullptr;
    Node* m_plate = nullptr;
    Node* m_plate02 = nullptr;
    Node* m_plate03 = nullptr;
    RefPtr<KSLayer> m_touchLayer;
    int m_score = 1;

    /// In the glass's space.
    Rect m_glassRect;
    RefPtr<Sprite> m_glassMask;
    RefPtr<ProgressTimer> m_juice;
    RefPtr<RenderTexture> m_drinkRender;
    /// Holds the cream in all its forms.
    RefPtr<Node> m_creamPos;
    RefPtr<KSSprite> m_creamTop;
    /// The hidden pattern of the chosen cream, with the places for syrup, decorations and bites.
    KSSprite* m_creamPicture = nullptr;

    float m_carouselPos = 0;
    std::vector<KSLayer*> m_cupHolders;

    KSLayer* m_fruitHolder = nullptr;
    KSSprite* m_crank = nullptr;
    /// In the world.
    Vec2 m_juicerPos;
    float m_emptyLevel = 0;
    JuiceCrank m_juiceCrank;
    /// Oldest first.
    std::vector<KSSprite*> m_juicerFruits;
    int m_juiceColor = 1;

    KSLayer* m_creamPanel = nullptr;
    float m_panelPos = 0;
    float m_panelCentreX = 0;
    RefPtr<KSCanvas> m_creamCanvas;
    RefPtr<RenderTexture> m_creamRender;
    WeakPtr<ParticleSystem> m_creamJet;
    /// How many pixels the whole cream has.
    int m_creamTarget = 0;
    int m_creamColor = 1;
    int m_creamChanges = 0;
    int m_lastCreamColor = 0;

    Node* m_syrupSpots = nullptr;
    std::vector<Node*> m_freeSpots;
    WeakPtr<ParticleSystem> m_syrupJet;

    Shelf m_decorations;
    Shelf m_straws;

    RefPtr<RenderTexture> m_biteRender;
    Node* m_bites = nullptr;
    int m_biteCount = 0;
    Role* m_guest = nullptr;
};

}  // namespace p005
}  // namespace tavro
