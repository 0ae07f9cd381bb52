#pragma once

#include "app/scenes/NVPBaseExtension.h"
#include "games/p001/PaintInfo.h"
#include "pet/Role.h"
#include "toolkit/nodes/KSSprite.h"

#include <array>

namespace tavro {
class ProgressTimer;
}

namespace tavro::p001 {

/// The makeup salon: the child gives the pet a face mask, new hair and makeup, and then judges a beauty contest.
/// Each step has a source file of its own. Plain pointers to nodes point into the layout, which lives as long as this.
class P001 final : public NVPBaseExtension {
public:
    static RefPtr<Node> createSceneNode(void* data);
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::MakeupSalon; }

private:
    enum Step { Mix = 1, Daub, Hairstyle, HairColor, Eyeliner, Pupils, FacePaint, Show };
    using Handler = void (P001::*)();
    struct StepHandlers {
        Handler init, begin, next, end;
    };

    static constexpr int TouchLayerZOrder = 10;
    static constexpr int EffectZOrder = 100;
    /// How much of a rubbing job the child has to do before the rest does itself.
    static constexpr float EnoughShare = 0.85f;
    static constexpr float IdleHintSeconds = 8;
    static constexpr float GrabSeconds = 0.1f;
    static constexpr float GrabScale = 1.1f;
    static constexpr float PutBackSeconds = 0.2f;
    static constexpr float FlashSeconds = 0.8f;
    /// The paste's stages of stirring, each a layer of the bowl's paste.
    static constexpr std::size_t IngredientLayers = 3;

    bool init() override;
    void startGame() override;
    void stepInit(int step) override;
    void stepBegin(int step) override;
    void stepEnd(int step) override;
    void onNextBtnClickedCallback() override;
    void runStepHandler(int step, Handler StepHandlers::*which);
    /// Whether the layout has what the first step mixes with.
    bool hasMixingTools() const;
    /// Whether the layout has the tools that later steps hold, with the points by which they are held and paint.
    bool hasHeldTools() const;
    /// Whether the layout has the lists of styles, each with at least one, and what their items are dragged by.
    bool hasLists() const;
    /// Whether the layout has the hairstyle buttons, the hood whose steam times the drying, and the colour wheel.
    bool hasStyleParts() const;
    /// Whether the layout has the contest's stands, vote buttons and counts, its bar, its lamps and its judges.
    bool hasShowParts() const;
    bool createRole();
    void playCompleteAnimation();

    // What the steps share

    template <class Result>
    std::function<Result(Node*, KSTouchEvent*)> hook(Result (P001::*member)(Node*, KSTouchEvent*))
    {
        return std::bind_front(member, this);
    }
    using Question = bool (P001::*)(Node*, KSTouchEvent*);
    using Notice = void (P001::*)(Node*, KSTouchEvent*);
    /// Hands a node's touches to the scene, without a press look.
    void setDragHooks(KSBase& node, Question touchAble, Question willMoveTo, Notice ended);
    /// Any descendant of a node of the layout. Its absence is a miss.
    template <class T = Node>
    T* getPart(std::string_view parent, std::string_view name) const
    {
        return dynamic_cast<T*>(findPart(parent, name));
    }
    Node* findPart(std::string_view parent, std::string_view name) const;
    KSLayer* getLayer(std::string_view name) const { return getSceneJson()->getSubLayer(name); }
    void setShown(std::initializer_list<std::string_view> names, bool shown);
    void playLayout(const std::string& animation, std::function<void()> onEnd = {}, Vec2 shift = {});
    static std::string picture(const std::string& name) { return "game/P001_makeup/" + name + ".png"; }
    static void playOnce(const std::string& key) { playSound(key, false, true); }
    ParticleSystem* playEffect(const std::string& file, Vec2 worldPosition);
    void celebrateAt(Vec2 worldPosition);
    void addTouchLayer();
    void removeTouchLayer();

    void hideTips();
    void showFingerTip(Vec2 worldFrom, Vec2 worldTo);
    void setShakeTip(Node* tool);
    Sprite* showArrowTip(const std::string& file, Node& parent, int zOrder, Vec2 position);
    void hideArrowTip();

    /// Slides a node so that `grip`, a point of the world, comes under the finger.
    static void slideUnderFinger(Node& node, Vec2 grip, const Touch& touch);
    /// For a tool with a child "offset", by which it is held.
    void grabTool(KSLayer& tool, const Touch& touch);
    void releaseTool(KSLayer& tool);
    static Vec2 getTipOffset(const Node& tool);
    /// A clone above everything stands in for the node, and is its user object.
    void carryClone(Node& node);
    static void dropClone(Node& node);

    // Step 1: mixing the mask

    void step1_init();
    void step1_begin();
    void step1_next();
    void step1_end();
    void step1_randTipStock();
    void step1_tipStock(std::string_view name);
    bool step1_stock_onTouchAble(Node* stock, KSTouchEvent* event);
    bool step1_stock_onWillMoveTo(Node* stock, KSTouchEvent* event);
    void step1_stock_onTouchEnded(Node* stock, KSTouchEvent* event);
    void step1_stock_response(KSSprite& stock, float duration);
    ActionPtr step1_pourBase(KSSprite& stock, float duration);
    ActionPtr step1_addIngredient(KSSprite& stock);
    void step1_finishStock(KSSprite& stock, bool isBase);
    static void step1_fadeSetTexture(KSSprite& sprite, const std::string& file);
    void step1_beginStirring();
    bool step1_bowlLayer_Layer_stick_onTouchAble(Node* stick, KSTouchEvent* event);
    bool step1_bowlLayer_Layer_stick_onWillMoveTo(Node* stick, KSTouchEvent* event);
    void step1_bowlLayer_Layer_stick_onTouchEnded(Node* stick, KSTouchEvent* event);
    void step1_countHalfTurn();
    void step1_stickLayerTip();
    void step1_stickLayerTipStop() { hideArrowTip(); }
    Rect getBowlInWorld() const;

    // Step 2: daubing it on and wiping it off

    void step2_init();
    void step2_begin();
    void step2_end();
    void step2_bindFace();
    void step2_beginDaubing();
    bool step2_plasterLayer_plaster_onTouchAble(Node* dish, KSTouchEvent* event);
    bool step2_plasterLayer_plaster_onWillMoveTo(Node* dish, KSTouchEvent* event);
    void step2_plasterLayer_plaster_onTouchEnded(Node* dish, KSTouchEvent* event);
    bool step2_touchLayer_onWillMoveTo(Node* layer, KSTouchEvent* event);
    void step2_touchLayer_onTouchEnded(Node* layer, KSTouchEvent* event);
    bool step2_face_response(KSBase& toucher, Vec2 worldPoint);
    bool step2_hasEnoughPieces() const;
    static void step2_showFacePiece(Node& piece);
    static void step2_hideFacePiece(Node& piece);
    void step2_touchLayerTip();
    void step2_touchLayerTipStop() { hideArrowTip(); }
    void step2_runClock();
    void step2_beginWiping();
    bool step2_towel_onTouchAble(Node* towel, KSTouchEvent* event);
    bool step2_towel_onWillMoveTo(Node* towel, KSTouchEvent* event);
    void step2_towel_onTouchEnded(Node* towel, KSTouchEvent* event);
    void step2_finishWiping();

    // Step 3: the hairstyle

    void step3_init();
    void step3_begin();
    void step3_next();
    void step3_end();
    KSSprite* step3_getButton(int number) const;
    bool step3_hairstyleUI_onTouchAble(Node* button, KSTouchEvent* event);
    void step3_setLight(int state);
    void step3_dry(int secondButton);
    void step3_liftHood(int secondButton);
    std::string step3_getHairFileNameByButtonTag(int first, int second);
    RefPtr<Texture> step3_getHairTextureByColorTag(int dye) const;

    // Step 4: its colour

    void step4_init();
    void step4_begin();
    void step4_next();
    void step4_end();
    void step4_setColorRotation(float angle);
    int step4_getSector() const { return m_wheel->getParent()->getTag(); }
    bool step4_color_onTouchAble(Node* wheel, KSTouchEvent* event);
    bool step4_color_onWillMoveTo(Node* wheel, KSTouchEvent* event);
    void step4_color_onTouchEnded(Node* wheel, KSTouchEvent* event);
    bool step4_brush_onTouchAble(Node* brush, KSTouchEvent* event);
    bool step4_brush_onWillMoveTo(Node* brush, KSTouchEvent* event);
    void step4_brush_onTouchEnded(Node* brush, KSTouchEvent* event);
    void step4_composeHair();

    // The lists of steps 5 to 7

    /// Makes the list that of the step, and answers the child of that name of each entry, tagged from 1.
    std::vector<KSSprite*> prepareList(std::string_view layer, std::string_view itemName);
    /// From where a list is laid out to the visible right edge.
    Vec2 getListShift() const;
    void slideListIn(const std::string& animation, const std::string& voice, std::function<void()> onEnd = {});
    void slideListOut(const std::string& animation, std::function<void()> onEnd);
    bool grabListItem(Node& item, const Touch& touch);
    /// True for the move that takes the item out.
    bool dragOutOfList(Node& item, const KSTouchEvent& event);
    static void releaseListItem(Node& item);

    // Painting on slots, in steps 5 and 7

    void tipSlotPaint_reset(int choice, std::string completeParticle);
    PaintInfo& tipSlotPaint_addRecord(Size size, const std::string& slot, const std::string& hintSlot,
                                      const std::string& modelFile, Vec2 tipOffset);
    void tipSlotPaint_setModelTexture_plusNonTransparentPixelNum(PaintInfo& record, const std::string& file, bool fade);
    bool tipSlotPaint_isDoneWith(int choice) const { return m_paintDone && choice == m_paintChoice; }
    /// Goes on with the stroke, and answers whether it has reached a canvas.
    bool tipSlotPaint_stroke(const Touch& touch, int choice);
    void tipSlotPaint_checkNewSlotPaintTag(int tag);
    void tipSlotPaint_checkFinish();
    void tipSlotPaint_slotFadeIn(float duration);
    void tipSlotPaint_tip();
    void tipSlotPaint_stopTip();
    void tipSlotPaint_release();

    // Step 5: eyeliner

    void step5_init();
    void step5_begin();
    void step5_next();
    void step5_end();
    std::string step5_getEyelinerFile(const std::string& slot, int choice) const;
    bool step5_eyelash_onTouchAble(Node* item, KSTouchEvent* event);
    bool step5_eyelash_onWillMoveTo(Node* item, KSTouchEvent* event);
    void step5_eyelash_onTouchEnded(Node* item, KSTouchEvent* event);

    // Step 6: pupils

    struct Eye {
        std::string slot;
        bool done = false;
        /// The last one sent to it, which may still be flying.
        int pupil = 0;
    };

    void step6_init();
    void step6_begin();
    void step6_next();
    void step6_end();
    bool step6_cooleye_onTouchAble(Node* item, KSTouchEvent* event);
    bool step6_cooleye_onWillMoveTo(Node* item, KSTouchEvent* event);
    void step6_cooleye_onTouchEnded(Node* item, KSTouchEvent* event);
    void step6_cooleye_response(Node& item, float duration);
    void step6_landPupil(Node& clone, Eye& eye);

    // Step 7: face paint

    void step7_init();
    void step7_begin();
    void step7_next();
    void step7_end();
    void step7_setChooseFaceBack(KSSprite* item);
    void step7_setPenTexture(int choice);
    void step7_loadModel(int choice);
    bool step7_face_onTouchAble(Node* item, KSTouchEvent* event);
    void step7_face_onTouchEnded(Node* item, KSTouchEvent* event);
    void step7_changePen(int choice);
    bool step7_penLayer_onTouchAble(Node* pen, KSTouchEvent* event);
    bool step7_penLayer_onWillMoveTo(Node* pen, KSTouchEvent* event);
    void step7_penLayer_onTouchEnded(Node* pen, KSTouchEvent* event);

    // Step 8: the vote show

    /// The left or the right half of the stage.
    struct Side {
        Node* stand = nullptr;
        KSSprite* button = nullptr;
        Label* label = nullptr;
        RefPtr<Role> contestant;
    };
    struct JudgeInfo {
        KSSprite* light;
        KSSprite* button;
        KSSkeletonAnimation* bubble;
        KSSprite* head;
        bool lit;
        int number;
    };
    static constexpr int Tie = -1;

    void step8_init();
    void step8_begin();
    void step8_end();
    void step8_createBar();
    RefPtr<Role> step8_randomRole(int species);
    RefPtr<Role> step8_ownRole() const;
    void step8_playerIn();
    void step8_playerOut();
    void step8_setLeftShare(float percent);
    bool step8_touchLayer_onTouchAble(Node* layer, KSTouchEvent* event);
    void step8_touchLayer_onTouchEnded(Node* layer, KSTouchEvent* event);
    void step8_countVotes();
    void step8_seatJudges();
    static std::string step8_roleHeadFile(int pet);
    void step8_judge();
    void step8_judgeThinkNormal(const JudgeInfo& judge, float wait);
    void step8_judgeThinkStruggle(const JudgeInfo& judge);
    void step8_struggleSchedule(float seconds, const JudgeInfo& judge);
    void step8_judgeLight(const JudgeInfo& judge);

    RefPtr<Role> m_role;
    RefPtr<KSLayer> m_touchLayer;
    WeakPtr<Node> m_tipArrow;
    /// The next button has been pressed, so nothing that is still under way may open the step again.
    bool m_stepClosed = false;

    KSSprite* m_paste = nullptr;
    KSSprite* m_stick = nullptr;
    /// In the layout's space.
    Rect m_bowlArea;
    bool m_baseChosen = false;
    bool m_ingredientChosen = false;
    int m_base = 1;
    int m_ingredient = 1;
    float m_stirAngle = 0;
    int m_halfTurns = 0;

    KSLayer* m_face = nullptr;
    KSSprite* m_dish = nullptr;
    RefPtr<KSSprite> m_carriedDish;
    KSLayer* m_towel = nullptr;
    int m_pieceCount = 0;

    int m_firstButton = 0;
    int m_hairstyle = 0;
    std::string m_hairFile;
    KSSprite* m_wheel = nullptr;
    KSLayer* m_brush = nullptr;
    PaintInfo m_hair;
    /// The hair as it was before the brush took its present colour.
    RefPtr<Sprite> m_baseHair;

    KSScrollLayer* m_list = nullptr;
    std::vector<PaintInfo> m_records;
    int m_paintChoice = 0;
    int m_modelPixels = 0;
    bool m_slotTipShowing = false;
    bool m_paintDone = false;
    std::string m_completeParticle;
    std::array<Eye, 2> m_eyes;
    std::size_t m_nextEye = 0;
    KSSprite* m_chosenFace = nullptr;
    KSLayer* m_pen = nullptr;

    std::array<Side, 2> m_sides;
    Node* m_bar = nullptr;
    Node* m_barArrow = nullptr;
    KSLayer* m_barPanel = nullptr;
    ProgressTimer* m_barFill = nullptr;
    int m_round = 0;
    int m_winner = Tie;
    int m_rightVotes = 0;
    std::vector<JudgeInfo> m_judges;
    float m_struggleTime = 0;
    int m_struggleStep = 0;
};

}  // namespace tavro::p001
