/*
 * Lets the child decorate a poster, then prints it and hangs the print on a sign. setUp builds the
 * poster and the three sticker lists; begin moves the poster onto the easel and starts the lesson,
 * after which the frame's callback brings in the tabs. From then on the lists report tab clicks,
 * choices and landings through hooks. m_sliding shuts both tabs and icons while a list slides.
 * Once all lists are done the next button opens, and end leads from the print through two
 * timelines to the end of the game.
 */
#include "games/p002/poster/PosterStep.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "games/p002/FingerHint.h"
#include "games/p002/PhotoStep.h"
#include "helpers/GameCommonFunc.h"
#include "helpers/QMParticle.h"

#include <algorithm>

namespace tavro::p002 {

namespace {

constexpr int BlankZOrder = 2;
constexpr int PrintZOrder = 100;
constexpr int HandleFingerZOrder = 205;
constexpr float PosterStartY = 800;
constexpr Vec2 PosterOnEasel{0, 6};
constexpr Vec2 ToolsOutOfSight{330, 0};
constexpr int StickersForStar = 6;
constexpr float SignPictureHeight = 254;
constexpr float FlightSeconds = 0.75f;
constexpr float AdmireSeconds = 5;

}  // namespace

void PosterStep::setUp()
{
    m_stage = layout().getSubLayer("game03");
    m_tools = layout().getSubLayer("ui_layer");
    m_stage->setVisible(true);
    m_tools->setVisible(true);
    m_tools->setPositionX(-scene().getVisibleRect().left());
    scene().placeBanner(false);

    // The poster comes first: addBlankLayer uses the easel found there, and every list keeps a
    // reference to the poster.
    addPoster();
    addBlankLayer();
    initResetButton();
    addList(StickerKind::Background, "posterbg_pannel");
    addList(StickerKind::Title, "title_pannel");
    // The ornaments borrow the titles' list for their starting height.
    addList(StickerKind::Ornament, "title_pannel");
}

void PosterStep::addPoster()
{
    m_easel = layout().getSubNode("vh_bg")->getChildByName("bg");
    m_poster = makeRef<Poster>(m_photos.getPhoto().getSpriteFrame(), m_photos.readPhoto());
    m_poster->setPosition({m_easel->getPositionX(), PosterStartY});
    m_poster->addTo(*m_stage);

    m_handleFinger = KSSkeletonAnimation::createWithFile(GameUtil::FingerSkeleton);
    m_handleFinger->setVisible(false);
    m_stage->addChild(m_handleFinger, HandleFingerZOrder);
    m_poster->getFrame().setFingerTip(m_handleFinger);
    m_poster->getFrame().setRevotionCallBack([this] { bringInTools(); });
}

void PosterStep::addBlankLayer()
{
    Node& wall = *m_easel->getParent();
    const auto blank = KSLayer::create();
    blank->setContentSize(scene().getVisibleRect().size());
    blank->setPosition(wall.toNodeSpace(scene().getVisibleRect().origin()));
    blank->setOnClick([this](Node*, KSTouchEvent*) { blankLayOnClick(); });
    wall.addChild(blank, BlankZOrder);
}

void PosterStep::blankLayOnClick()
{
    m_poster->hideFrame();
}

void PosterStep::initResetButton()
{
    KSSprite* button = layout().getSubSprite("cx");
    button->noClickMoveEffect();
    button->setNormalFileName("game/common/frame/11.png");
    button->setSelectedFileName("game/common/frame/12.png");
    button->setOnClick([this](Node*, KSTouchEvent*) { m_poster->recoverPoster(); });
}

void PosterStep::addList(StickerKind kind, const char* startLike)
{
    // The list does not exist yet, so the hook keeps the index it will get: 0 for the first list,
    // 1 for the second.
    StickerList::Hooks hooks{.onTabClick = [this, index = m_lists.size()] { uiTtemOnClick(m_lists[index]); },
                             .isOpen = [this] { return !m_sliding; },
                             .onChosen = [this] { countSticker(); },
                             .onLanded = [this] { offerNext(); }};
    // A deque does not move its elements when it grows at the end, so the lists' own handlers and
    // m_openList can point at them.
    m_lists.emplace_back(kind, layout(), *m_poster, *layout().getSubScrollLayer(startLike), std::move(hooks));
}

void PosterStep::begin()
{
    P002::playSound("P002:003");
    m_poster->runAction(sequence(moveTo(0.4f, m_easel->getPosition() + PosterOnEasel), call([this] {
                                     stepDecoTip();
                                     // The whole stage is shut first, and watchFirstTouch then
                                     // opens the photo alone; the other way round the photo would
                                     // be shut too.
                                     m_stage->setEnabled(false, true);
                                     m_poster->watchFirstTouch([this] { scene().stopTip(); },
                                                               [this] { stepUIFrameTip(); });
                                 })));
}

void PosterStep::stepDecoTip()
{
    FingerHint{m_poster->getPhoto().getPositionInNode(&layout()), {120, 0}, 0.3f, 1.3f}.play(*scene().getTipFinger());
}

/// The frame ends this hint at a touch of its handle, and then enables the whole stage.
void PosterStep::stepUIFrameTip()
{
    // The photo's position is the point last touched, since grab moves the anchor there. The frame
    // is shown at that point, with its handle to the left.
    const Vec2 handle = m_poster->getPhoto().getPositionInNode(m_stage) - Vec2(90, 0);
    FingerHint{handle, {-105, -105}, 0.3f, 1.2f}.play(*m_handleFinger);
    m_handleFinger->setUserTag(UIFrameSprite::LessonRunning);
}

void PosterStep::bringInTools()
{
    if (std::exchange(m_toolsAreIn, true))
        return;

    P002::playSound("Common:019");
    const auto offerTabs = [this] {
        std::ranges::for_each(m_lists, &StickerList::offerTab);
        P002::playSound("P002:tech_makepic");
    };
    scene().playTimeline("ui01_01", offerTabs, scene().getEdgeOffset());
}

void PosterStep::uiTtemOnClick(StickerList& list)
{
    if (m_sliding)
        return;

    for (StickerList& each : m_lists)
        each.highlightTab(&each == &list);
    retUiItem(list);
}

// m_sliding stays set through both slides. Going from backgrounds to titles plays posterbg_2,
// hides that list, then plays title_1. m_openList changes only at the end, so the first callback
// still finds the old list.
void PosterStep::retUiItem(StickerList& list)
{
    m_sliding = true;
    const auto slideIn = [this, &list] {
        list.setShown(true);
        slide(list, "_1", [this, &list] {
            m_openList = &list;
            m_sliding = false;
            list.onOpened();
        });
    };
    if (!m_openList)
        return slideIn();

    slide(*m_openList, "_2", [this, slideIn] {
        m_openList->setShown(false);
        slideIn();
    });
}

void PosterStep::slide(const StickerList& list, const char* suffix, std::function<void()> onDone)
{
    P002::playSound("Common:ui_slide");
    scene().playTimeline(std::string(getTabName(list.getKind())) + suffix, std::move(onDone), scene().getEdgeOffset());
}

void PosterStep::countSticker()
{
    // Choices count, not landings, and nothing takes one back. The equality gives the star at the
    // sixth and not again at the seventh.
    if (++m_stickerCount == StickersForStar)
        scene().addStar();
}

void PosterStep::offerNext()
{
    if (std::ranges::all_of(m_lists, &StickerList::isDone))
        scene().enableNextBtn(true);
}

void PosterStep::end()
{
    // In a closed list, itemMoveEndDeal only clears away the flying copy, so no sticker lands once
    // the print is made.
    std::ranges::for_each(m_lists, &StickerList::close);
    m_poster->getFrame().stop();
    m_tools->setEnabled(false, true);
    m_tools->runAction(moveTo(1, ToolsOutOfSight));
    posterCreate();
}

void PosterStep::posterCreate()
{
    const auto picture = m_poster->print();
    m_poster->setVisible(false);
    GameUtil::saveLoadingAds(picture);

    m_print = GameCommonFunc::createSpriteByRenderTexture(picture);
    m_print->setName("poster");
    m_print->setPosition(PosterOnEasel);
    Node* holder = layout().getChildByName("p");
    holder->addChild(m_print, PrintZOrder);
    holder->setVisible(true);

    layout().getSubNode("game04")->setVisible(true);
    m_sign = layout().getSubSkeleton("sign");
    // The sign's picture stays blank until hangOnSign puts the print in this slot.
    m_sign->clearSlotTexture("pic");
    scene().playTimeline("zs", [this] { posterShow(); });
}

void PosterStep::posterShow()
{
    // The promenade covers it now.
    m_stage->setVisible(false);
    scene().playTimeline("zs2");
    P002::playSound("P002:007");

    const Vec2 target = layout().toNodeSpace(m_sign->getBoneWorldPosition("photo"));
    // A print 508 high gets the scale 0.5, and so arrives 254 high.
    const float scale = SignPictureHeight / m_print->getContentSize().height;
    m_print->getParent()->runAction(sequence(
        spawn(scaleTo(FlightSeconds, scale), moveTo(FlightSeconds, target), easeIn(rotateBy(FlightSeconds, 360), 4)),
        hide(), call([this] { hangOnSign(); })));
    // Counted from the start of the flight: 5 seconds less 0.75 leave 4.25 with the print on the
    // sign.
    runAction(after(AdmireSeconds, [this] { scene().finishGame(); }));
}

void PosterStep::hangOnSign()
{
    // From here the skeleton draws the print itself, so it moves with the sign; the one that flew
    // is already hidden.
    m_sign->setSlotTexture("pic", m_print->getTexture().get());
    P002::playSound("Effect:012");
    QMParticle::add_WPos("particles/boom_gift.plist", &layout(), layout().getSubNode("game04")->getZOrder() + 1,
                         m_sign->getBoneWorldPosition("photo"));
}

}  // namespace tavro::p002
