/*
 * Builds the overlay cards that cover the dimmed game and take themselves away again. The base
 * constructor draws a framed panel and three labels, leaving the footer empty for the derived
 * cards to fill through footer(). One kind rewrites the footer on each tick of a countdown and
 * then runs its callback; the other fills it after a pause and begins to listen for input at that
 * moment. Both close by clearing the director's overlay.
 */
#include "desktop/Cards.h"

#include "game/core/LanguageManager.h"

namespace desktop {
using namespace engine;
namespace {

constexpr Size kCardSize{620, 440};
constexpr float kBorder = 6;
constexpr float kMargin = 36;
constexpr Color kDimming{20, 15, 30, 215};
constexpr Color kPaper{36, 27, 51};
constexpr Color kEdge{138, 143, 168};
constexpr Color kHighlight{255, 230, 110};
/// A player who is hammering a button must not dismiss a notice unread.
constexpr float kReadingSeconds = 1;

struct Slot {
    const char* name;
    float y;
    float height;
    float fontSize;
    Color color;
};

constexpr Slot kTitle{"title", 370, 60, 44, kHighlight};
constexpr Slot kText{"text", 225, 200, 30, kWhite};
constexpr Slot kFooter{"footer", 70, 60, 34, kHighlight};

Label* addLabel(Node* panel, const Slot& slot, const std::string& text) {
    auto* label = panel->add<Label>(text, zorp::languages().getLocalizedFont(), slot.fontSize);
    label->setName(slot.name);
    label->setPosition({kCardSize.width / 2, slot.y});
    // Leaves 620 - 2 * 36 = 548 units of width; text that needs more is shrunk, as asked below.
    label->setArea({kCardSize.width - 2 * kMargin, slot.height});
    label->setAlignment(Align::Centre, VerticalAlign::Middle);
    label->setShrinkToFit(true);
    label->setTextColor(slot.color);
    return label;
}

void dismiss() {
    director().setOverlay(nullptr);
}

} // namespace

Card::Card(const std::string& title, const std::string& text) : ColorLayer(kDimming) {
    auto* panel = add<DrawNode>();
    const Rect box{{}, kCardSize};
    panel->fillRect(box, kEdge);
    // Painted over the edge colour, so that a 6-unit frame of it stays visible.
    panel->fillRect(box.inset(kBorder, kBorder), kPaper);
    panel->setPosition(contentSize().centre() - kCardSize.centre());

    addLabel(panel, kTitle, title);
    addLabel(panel, kText, text);
    m_footer = addLabel(panel, kFooter, {});
}

VideoCard::VideoCard(std::function<void()> finished)
    : Card(zorp::textOf("host video title"), zorp::textOf("host video text")),
      m_finished(std::move(finished)) {
    showTimeLeft();
    schedule(&VideoCard::countDown, 1);
}

void VideoCard::countDown(float) {
    --m_secondsLeft;
    showTimeLeft();
    // Reached on the fifth tick. The overlay is cleared before the callback runs, so one that the
    // callback puts up stays.
    if (m_secondsLeft == 0) {
        dismiss();
        m_finished();
    }
}

void VideoCard::showTimeLeft() {
    footer()->setText(zorp::withNumber(zorp::textOf("host video countdown"), m_secondsLeft));
}

NoticeCard::NoticeCard(const std::string& title, const std::string& text) : Card(title, text) {
    scheduleOnce(&NoticeCard::awaitDismissal, kReadingSeconds);
}

void NoticeCard::awaitDismissal(float) {
    footer()->setText(zorp::textOf("host notice dismiss"));
    input().listen(this, KeyHandlers{.pressed = [](Key) { dismiss(); }});
    input().listen(this, TouchHandlers{.began = [](const Touch&) { return true; },
                                       .ended = [](const Touch&) { dismiss(); }});
}

} // namespace desktop
