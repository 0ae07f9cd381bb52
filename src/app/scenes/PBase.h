#pragma once

#include "app/PLoader.h"
#include "services/Common.h"
#include "toolkit/layout/KSLayerJson.h"

namespace tavro {

class ColorLayer;
class TRPopupMenu;

/// The root of every screen: the visible area, two interface layers above the content, the menu or the back and next
/// buttons, the music, and the way out, by going back or by finishing a game.
///
/// A screen registers itself with
///
///     const PLoader loader(GameNumber::Bath, P002::createSceneNode, P002::asyncLoadSceneResource);
///
/// where createSceneNode answers `build<P002>(data)`.
class PBase : public KSLayer {
public:
    /// Z orders in a screen.
    static constexpr int LayoutZOrder = 2;
    static constexpr int FinishDialogZOrder = 500;
    static constexpr int InterfaceZOrder = 1000;

    /// Null when the screen's init fails.
    template <class Screen>
    static RefPtr<Node> build(void* data)
    {
        const RefPtr<PBase> screen = makeRef<Screen>();
        screen->m_sceneData = data;
        return screen->init() ? screen : nullptr;
    }

    virtual GameNumber getGameNumber() const = 0;
    std::string getGameName() const { return Common::getGameName(getGameNumber()); }
    void* getSceneData() const { return m_sceneData; }

    Size getWindowSize() const { return m_windowSize; }
    /// On a wide screen, the design in the middle of the window.
    Rect getVisibleRect() const { return m_visibleRect; }
    /// Null until initSceneJson.
    KSLayerJson* getSceneJson() const { return m_sceneJson; }
    KSLayer* getTopLayer() const { return m_topLayer; }
    KSLayer* getBottomLayer() const { return m_bottomLayer; }
    TRPopupMenu* getPopupMenu() const { return m_popupMenu; }
    /// Both are null until they have been added.
    KSButton* getBackButton() const { return m_backButton; }
    KSButton* getNextButton() const { return m_nextButton; }

    void showPopMenu();
    void hidePopMenu(bool addBack);
    void addBackBtn();
    void hideBackBtn();
    void disableBackBtn(bool fade);
    /// Leaves for the map after half a second. Only the first call counts.
    void goBack();

    void addNextBtn(bool enableNow);
    bool isNextEnabled() const { return m_nextEnabled; }
    void enableNextBtn(bool animated);
    void disableNextBtn(bool hides, bool fade);
    void repeatDelayTipNextBtn();

    /// Three, two, one, go: four seconds.
    virtual void countDown321go(std::function<void()> onDone);
    /// Lets a cloud drift for ever; by default "cloud" in the layout's "loopLayer".
    void cloudRepeatMove(Node* cloud = nullptr);

    /// Records the stars, and opens the finish dialog after a wait. Only the first call counts.
    void gameFinish(GameNumber game, int stars, float wait);
    bool isFinished() const { return m_finished; }

    virtual void pauseGame() {}
    virtual void resumeGame() {}

    void onEnterTransitionFinished() override;
    void onExit() override;

protected:
    /// An override calls this first.
    virtual bool init();
    /// Loads the screen's layout, centred. False when that fails.
    virtual bool initSceneJson(const std::string& file);
    /// The screen has faded in.
    virtual void startGame() {}
    virtual void playGameBgMusic();

    virtual void onNextBtnClickedCallback() {}
    virtual void onNextTouchEnd(bool clicked);
    virtual void onBacKTouchEnd(bool clicked);

    void writeGameFinishData(GameNumber game, int stars);
    void popupGameFinishDialog(float wait);
    void createFinishDialog();

    // The menu, and what it opens

    virtual void initPopupMenu();
    virtual void onPopupMenuClick(Node* button, KSTouchEvent* event);
    /// With a picture of a frame to lay over the screen, or an empty name.
    virtual void showSnapshot(const std::string& frameFile);
    virtual void onSnapshotClick(Node* button, KSTouchEvent* event);
    virtual void onSnapshotBefore();
    virtual void onSnapshotAfter() {}
    virtual void onSnapshotClosed();
    virtual void showInfoDialog();

    // The strip that makes room for a banner

    virtual void initAdsBanner();
    virtual void showGameAds();
    void refreshAdBanner(float seconds);

private:
    KSButton* addCornerButton(const std::string& file, bool atRight);
    void playNextParticle();

    void* m_sceneData = nullptr;
    Size m_windowSize;
    Rect m_visibleRect;
    RefPtr<KSLayer> m_topLayer;
    RefPtr<KSLayer> m_bottomLayer;
    RefPtr<KSLayerJson> m_sceneJson;
    RefPtr<TRPopupMenu> m_popupMenu;
    RefPtr<ColorLayer> m_backing;
    RefPtr<ColorLayer> m_bannerStrip;
    RefPtr<KSButton> m_backButton;
    RefPtr<KSButton> m_nextButton;
    GameNumber m_finishedGame = GameNumber::MakeupSalon;
    int m_finishedStars = 0;
    bool m_bannerShown = false;
    bool m_nextEnabled = false;
    bool m_finished = false;
    bool m_goingBack = false;
};

}  // namespace tavro
