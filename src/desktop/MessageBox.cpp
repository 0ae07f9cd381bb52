#include "desktop/MessageBox.h"

#include "desktop/Texts.h"
#include "engine/actions/Actions.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/drawables/NineSliceSprite.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <array>

namespace tavro {

namespace {

// The colour of Ink, but see-through, so the game stays visible behind the box.
constexpr Color4 Veil{0x3B, 0x21, 0x52, 150};
constexpr Color4 Ink{0x3B, 0x21, 0x52, Opaque};
constexpr Color4 TitleInk{0x17, 0x74, 0x82, Opaque};
constexpr Color4 DetailInk{0x7A, 0x45, 0x29, Opaque};
constexpr Color4 CaptionOutline{0x27, 0x5C, 0xA8, Opaque};
constexpr Color4 PlainPanel{0xFF, 0xF4, 0xDE, Opaque};
constexpr Color4 PlainButton{0x4F, 0x9C, 0xE8, Opaque};
// Indexed by the value of the content's emblem, so the order has to follow that enum, and a new
// emblem needs a file here.
constexpr std::array EmblemFiles{"desktop/notice.png", "desktop/goodbye.png", "desktop/picture.png"};

constexpr float TitleSize = 44;
constexpr float MessageSize = 32;
constexpr float DetailSize = 22;
constexpr float CaptionSize = 30;
constexpr int CaptionOutlineWidth = 3;

constexpr float PanelWidth = 760;
// Leaves 70 on either side within the panel.
constexpr float TextWidth = 620;
constexpr float LowestPanel = 320;
constexpr float TextGap = 14;
/// Within the panel, for the halves of the emblem and of the buttons that reach into it.
constexpr float RoomAbove = 112;
constexpr float RoomBelow = 132;
constexpr float EmblemDrop = 6;
constexpr float ButtonHeight = 36;
// From middle to middle; the plain buttons, 200 wide, stay 36 apart.
constexpr float ButtonSpacing = 236;
constexpr float CaptionPadding = 24;
constexpr Size PlainButtonSize{200, 72};
/// Around the panel, for the halves that reach out.
constexpr float RoomAround = 220;

constexpr float PopSeconds = 0.3f;
constexpr float SwaySeconds = 1.2f;
constexpr float SwayDegrees = 4;

/// A missing picture leaves an invisible node, so that the box still works.
RefPtr<Node> createPicture(const std::string& file)
{
    const RefPtr<Node> picture = Sprite::create(file);
    return picture ? picture : Node::create();
}

/// A flat shape, centred as a picture is, where the pack's picture is missing: the box tells of a damaged pack too.
RefPtr<Node> createPlainShape(Color4 color, Size size)
{
    auto shape = Node::create();
    shape->setContentSize(size);
    shape->setAnchor(AnchorCenter);
    // Passes the opacity of the shape on to the colour layer, so that both fade together.
    shape->setCascadingOpacity(true);
    shape->addChild(ColorLayer::create(color, size));
    return shape;
}

RefPtr<Node> createCaptionButton(const std::string& caption)
{
    RefPtr<Node> button = Sprite::create("desktop/button.png");
    if (!button)
        button = createPlainShape(PlainButton, PlainButtonSize);
    const auto label = Label::create(caption, CaptionSize);
    label->setOutline(CaptionOutline, CaptionOutlineWidth);
    const float room = button->getContentSize().width - 2 * CaptionPadding;
    // A caption that is too long is shrunk and a short one is not enlarged. On the plain button
    // there is room for 200 - 48 = 152, so a label 304 wide is halved. The inner max keeps an
    // empty caption from dividing by zero.
    label->setScale(std::min(1.0f, room / std::max(label->getContentSize().width, 1.0f)));
    label->setPosition(button->getContentSize().center());
    button->setCascadingOpacity(true);
    button->addChild(label);
    return button;
}

/// A button of a picture alone, or of words where the picture is missing.
RefPtr<Node> createSignButton(const std::string& file, const texts::Text& words)
{
    const RefPtr<Node> picture = Sprite::create(file);
    return picture ? picture : createCaptionButton(words.get());
}

// The order is the answer: no is 0 and yes is 1, on which DesktopPlatform relies. A question
// ignores its captions, and there is always at least one button, so that the box can be closed by
// touch.
std::vector<RefPtr<Node>> createButtons(const MessageBox::Content& content)
{
    if (content.isQuestion)
        return {createSignButton("desktop/no.png", texts::No), createSignButton("desktop/yes.png", texts::Yes)};

    std::vector<RefPtr<Node>> buttons;
    std::ranges::transform(content.captions, std::back_inserter(buttons), createCaptionButton);
    if (buttons.empty())
        buttons.push_back(createSignButton("desktop/yes.png", texts::Ok));
    return buttons;
}

/// The texts one above the other, in a node that is just as high.
RefPtr<Node> createTexts(const MessageBox::Content& content)
{
    struct Paragraph {
        const std::string& text;
        float size;
        Color4 color;
    };

    auto texts = Node::create();
    float height = 0;
    // Built from the bottom up, so each text can stand on the known top of the one before. A
    // detail 50 high puts the message at 64; if that is 80 high, its top is at 144 and the title
    // starts at 158.
    for (const Paragraph& paragraph : {Paragraph{content.detail, DetailSize, DetailInk},
                                       {content.message, MessageSize, Ink},
                                       {content.title, TitleSize, TitleInk}}) {
        if (paragraph.text.empty())
            continue;
        const auto label = Label::create(paragraph.text, paragraph.size);
        label->setDimensions({TextWidth, 0});
        label->setAlignment(HorizontalAlignment::Center, VerticalAlignment::Top);
        label->setTextColor(paragraph.color);
        label->setAnchor({0, 0});
        // The lowest text gets no gap, whichever of the three it is.
        label->setPositionY(height > 0 ? height + TextGap : 0);
        height = label->getBoundingBox().top();
        texts->addChild(label);
    }
    texts->setContentSize({TextWidth, height});
    texts->setAnchor(AnchorCenter);
    texts->setCascadingOpacity(true);
    return texts;
}

RefPtr<Node> createPanel(const MessageBox::Content& content)
{
    const auto texts = createTexts(content);
    // Texts 100 high need 100 + 112 + 132 = 344, while texts 60 high would need 304 and get the
    // least height of 320.
    const Size size{PanelWidth, std::max(texts->getContentSize().height + RoomAbove + RoomBelow, LowestPanel)};

    RefPtr<Node> panel = NineSliceSprite::create("desktop/panel.png");
    if (panel)
        panel->setContentSize(size);
    else
        panel = createPlainShape(PlainPanel, size);
    panel->setCascadingOpacity(true);
    texts->setPosition(size.center());
    panel->addChild(texts);

    // Its middle lies just under the panel's top edge, so nearly half of it stands out above.
    const auto emblem = createPicture(EmblemFiles[static_cast<std::size_t>(content.emblem)]);
    emblem->setPosition({size.width / 2, size.height - EmblemDrop});
    // The first swing goes from upright to one side, and later ones from side to side, 1.2 seconds
    // each.
    emblem->runAction(forever(sequence(easeSineInOut(rotateTo(SwaySeconds, SwayDegrees)),
                                       easeSineInOut(rotateTo(SwaySeconds, -SwayDegrees)))));
    panel->addChild(emblem);
    return panel;
}

}  // namespace

MessageBox::MessageBox(const Content& content, Callback onAnswer) : Cover(Veil), m_onAnswer(std::move(onAnswer))
{
    const auto panel = createPanel(content);
    addButtons(*panel, content);

    const Rect screen = View::instance().getVisibleRect();
    // Shrinks the box when it and the parts that reach out are higher than the screen, but does
    // not enlarge it. On a screen 640 high, a panel of 500 needs 720 and is scaled to about 0.89.
    const float fit = std::min(1.0f, screen.height / (panel->getContentSize().height + RoomAround));
    panel->setPosition(screen.center());
    panel->setScale(0);
    panel->runAction(easeBackOut(scaleTo(PopSeconds, fit)));
    addChild(panel);
}

// Lengths are in bytes. A plain path of 200 keeps its first 120 and its last 40, where the file's
// name is.
std::string MessageBox::shortened(const std::string& path)
{
    constexpr std::size_t Longest = 160;
    constexpr std::size_t End = 40;
    if (path.size() <= Longest)
        return path;

    // A byte that continues a character of UTF-8 is neither the first nor the last kept.
    const auto isContinuation = [&path](std::size_t at) {
        return (static_cast<unsigned char>(path[at]) & 0xC0) == 0x80;
    };
    // This is the first byte left out. If a character takes up bytes 119 and 120, the cut moves
    // back to 119 and drops it whole. The tail moves forward instead, so neither part grows.
    std::size_t head = Longest - End;
    while (head > 0 && isContinuation(head))
        --head;
    std::size_t tail = path.size() - End;
    while (tail < path.size() && isContinuation(tail))
        ++tail;
    return path.substr(0, head) + "…" + path.substr(tail);
}

void MessageBox::addButtons(Node& panel, const Content& content)
{
    const auto buttons = createButtons(content);
    const int count = static_cast<int>(buttons.size());
    for (int index = 0; index < count; ++index) {
        Node& button = *buttons[index];
        // Centres the row on the panel: two buttons stand at 262 and 498, three at 144, 380 and
        // 616. The division by 2.0f matters, as whole numbers would push an even row to the right.
        button.setPosition({PanelWidth / 2 + (index - (count - 1) / 2.0f) * ButtonSpacing, ButtonHeight});
        panel.addChild(&button);
        // The index is captured by copy, as the loop's own variable is gone by the time of a
        // press.
        addButton(button, [this, index] { choose(index); });
    }
}

void MessageBox::choose(int button)
{
    close();
    // Emptying the member first means that a second press, while the box is closing, answers
    // nothing. The local copy also stays alive whatever the callback does to the box.
    if (const Callback onAnswer = std::exchange(m_onAnswer, {}))
        onAnswer(button);
}

}  // namespace tavro
