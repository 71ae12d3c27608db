// The early ending: a chat between Adin, his mother and his computer.

#include "game/core/LanguageManager.h"
#include "game/hud/HudLayer.h"
#include "game/town/Speech.h"

#include <ranges>

namespace zorp {
namespace {

constexpr int kEndingOrder = -1;
constexpr float kGap = 10;
constexpr float kLongestLine = 66;
/// How far down from the top of the HUD the chat may reach.
constexpr float kChatDepth = 700;
/// The black square at the top of the console that the chat scrolls over.
constexpr float kFrameSide = 750;
/// The first line of the chat starts this far below the top of the console.
constexpr int kFirstLineDepth = 90;
constexpr Size kNarrationBar{800, 40};
/// After the last line, before the credits.
constexpr float kLastLineSeconds = 3;
/// A new line comes every second.
constexpr float kLineInterval = 1;

struct Speaker {
    std::string_view name;
    std::string_view portrait;
    float x;
    /// 1 when the words go to the right of the portrait, -1 when to the left.
    float inward;

    Vec2 nearCorner() const { return {inward > 0 ? 0 : 1, 1}; }
};

constexpr Speaker kSpeakers[] = {
    {"system", "cumputer.png", 80, 1},
    {"mom", "questGirl.png", 80, 1},
    {"adin", "adin_idle_front_0.png", 670, -1},
};

float heightWithChildren(const Node* entry) {
    float bottom = 0;
    float top = entry->height();
    for (const Node* child : entry->children()) {
        bottom = std::min(bottom, child->boundingBox().bottom());
        top = std::max(top, child->boundingBox().top());
    }
    return (top - bottom) * entry->scaleY();
}

Node* makeNarration(std::string_view text) {
    auto* bar = make<Sprite>("whiteRect.png");
    bar->setContentSize(kNarrationBar);
    bar->setColor(kInk);
    Label* label = bar->addChild(languages().getLocalizedLabel(text, Color::grey(228)));
    label->setScale(0.35f);
    label->setPosition(bar->contentSize().centre());
    return bar;
}

void addShyFace(Node* portrait, const Speaker& speaker, Vec2 corner) {
    Sprite* face = portrait->add<Sprite>("emoticonShyFace.png");
    face->setAnchor({0.5f, 1});
    face->setPosition(corner + Vec2{speaker.inward * face->width() / 2, -kGap});
    const Action turn = call([face] { face->setFlippedX(!face->isFlippedX()); });
    face->runAction(repeat(3, sequence(delay(0.3f), turn)));
}

void addBubble(Node* portrait, const Speaker& speaker, Vec2 corner, std::string_view text) {
    ImageView* bubble = portrait->addChild(makeBubble());
    Sprite* tail = portrait->addChild(makeBubbleTail());
    Label* label = portrait->addChild(languages().getLocalizedLabel(text, kInk));

    log::info("box width before: {:f}", bubble->width());
    bubble->setContentSize(wrapForBubble(label, kLongestLine));
    log::info("box width after: {:f}", bubble->width());
    bubble->setAnchor(speaker.nearCorner());
    bubble->setPosition(corner);

    label->setPosition(bubble->boundingBox().centre());
    tail->setPosition(corner + Vec2{speaker.inward * (3 - tail->height() / 2), -5});
    tail->setRotation(speaker.inward * 90);
}

Node* makeRemark(const Speaker& speaker, std::string_view text) {
    auto* portrait = make<Sprite>(speaker.portrait);
    portrait->setScale(4);

    Label* name = portrait->addChild(languages().getLocalizedLabel(textOf(speaker.name)));
    name->setAnchor(speaker.nearCorner());
    name->setPosition({speaker.inward > 0 ? portrait->width() + kGap : -kGap, portrait->height()});

    const Vec2 belowName{name->x(), name->boundingBox().bottom()};
    if (text.find("shyface") != text.npos)
        addShyFace(portrait, speaker, belowName);
    else
        addBubble(portrait, speaker, belowName, text);
    return portrait;
}

/// The entry of one line, placed for a cursor at the middle of the chat.
Node* makeEntry(std::string_view line, Vec2 cursor) {
    for (const Speaker& speaker : kSpeakers) {
        if (const auto text = textTagged(line, fmt::format("{}>", speaker.name))) {
            Node* remark = makeRemark(speaker, *text);
            remark->setPosition({speaker.x, cursor.y - kGap});
            return remark;
        }
    }
    Node* narration = makeNarration(line);
    narration->setPosition(cursor);
    return narration;
}

void restack(const RefList<Node>& entries, float floor) {
    for (Node* entry : std::views::reverse(entries)) {
        entry->setY(floor + heightWithChildren(entry));
        floor = entry->y() + kGap;
    }
}

} // namespace

void HudLayer::showEnding(int endingIndex) {
    for (Node* node : std::initializer_list<Node*>{m_letterboxTop, m_letterboxBottom, m_hudRoot})
        if (node)
            node->setVisible(false);
    for (Button* button : m_menuButtons)
        button->setVisible(false);
    // A press would end the event and let the hero wander off behind the picture.
    m_isBusy = true;

    ImageView* frame = addChild(make<ImageView>("whiteRect.png"), kEndingOrder);
    frame->setName("EndingFrame");
    frame->setNineSlice(Insets::all(3));
    frame->setColor(kBlack);
    frame->setContentSize({kFrameSide, kFrameSide});
    const Rect design = designArea();
    frame->setPosition({design.centre().x, design.top() - kFrameSide / 2});

    m_endingId = endingIndex;
    m_endingCursorY = static_cast<int>(design.top()) - kFirstLineDepth;
    schedule(&HudLayer::updateEnding, kLineInterval);
    updateEnding(0);
}

void HudLayer::updateEnding(float) {
    const std::string line = languages().findText(fmt::format("ending{}_{}", m_endingId, m_endingLineIndex));
    if (line.empty()) {
        unschedule(&HudLayer::updateEnding);
        return changeSceneAfter(kLastLineSeconds);
    }

    Node* entry = addChild(makeEntry(line, {designArea().centre().x, m_endingCursorY}), kEndingOrder);
    entry->setAnchor({0.5f, 1});
    m_endingEntries.push_back(entry);
    ++m_endingLineIndex;
    m_endingCursorY -= static_cast<int>(heightWithChildren(entry) + kGap);

    if (const float floor = designArea().top() - kChatDepth; static_cast<float>(m_endingCursorY) < floor)
        restack(m_endingEntries, floor);
}

} // namespace zorp
