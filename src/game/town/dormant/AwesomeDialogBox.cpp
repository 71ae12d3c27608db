/*
 * Shows a text page by page in a box, typing each page out on a timer. ShowDialog splits the text
 * and starts the first page, update reveals a little more at each tick, and blink flashes the
 * continue label once a page is complete. Touches lead to showNextTalk, which hurries a page still
 * being typed, turns a finished one, or runs the closing action after the last. m_typing tells
 * these cases apart.
 */
#include "game/town/dormant/AwesomeDialogBox.h"

#include "engine/text/Utf8.h"
#include "game/core/LanguageManager.h"

namespace zorp {
namespace {

constexpr float kMargin = 20;
/// Where the box begins, as a share of the window's height.
constexpr float kBottom = 0.75f;

/// Whatever is not ASCII is taken for Hangul.
int bytesOfLetter(unsigned char first) {
    return first == 0 || first >= 0x80 ? 3 : 1;
}

} // namespace

AwesomeDialogBox* AwesomeDialogBox::create() {
    return makeAndInit<AwesomeDialogBox>();
}

bool AwesomeDialogBox::init() {
    m_winSize = director().winSize();
    const auto [width, height] = m_winSize;
    add<DrawNode>()->fillRect({0, height * kBottom, width, height * (1 - kBottom)}, {0, 0, 0, 128});
    m_textLabel = addChild(getLabel("        "));

    m_continueLabel = addChild(getLabel(textOf("continue")));
    m_continueLabel->setMaxLineWidth(0);
    m_continueLabel->setAnchor({1, 0.5f});

    Label* skip = addChild(getLabel("SKIP (Y)"));
    skip->setMaxLineWidth(0);
    skip->setAnchor({1, 0});
    skip->setPosition({width - 2, 2});
    skip->setVisible(false);

    const auto ended = [this](const Touch& touch) { onTouchEnded(touch); };
    // Both ended and cancelled touches lower m_touchCount, but a cancelled one never turns a page.
    m_listener =
        input().listen(this,
                       TouchHandlers{.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                     .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                                     .ended = ended,
                                     .cancelled = [this](const Touch&) { --m_touchCount; },
                                     .swallows = false},
                       1);
    return true;
}

Label* AwesomeDialogBox::getLabel(std::string_view text) const {
    Label* label = languages().getLocalizedLabel(text, Color::grey(235));
    label->setAnchor({0, 0.5f});
    label->setMaxLineWidth(m_winSize.width - 2 * kMargin);
    return label;
}

// Gives at least one piece, even for an empty text, and keeps empty pieces: "a||b" becomes "a", ""
// and "b".
std::vector<std::string> AwesomeDialogBox::split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte == separator)
            pieces.emplace_back();
        else
            pieces.back() += byte;
    }
    return pieces;
}

void AwesomeDialogBox::ShowDialog(std::string_view text, Node* layer, std::optional<Action> action) {
    // showNextTalk increments the index before using it, so -1 leads to page 0.
    m_pageIndex = -1;
    m_typedLength = -1;
    m_typing = false;
    m_pages = split(text, '|');
    m_doneLayer = layer;
    m_doneAction = std::move(action);
    m_active = true;
    showNextTalk();
}

void AwesomeDialogBox::showNextTalk() {
    if (m_typing) {
        // Jumps to the last byte instead of ending here, so that update still finishes the page in
        // its usual way within two ticks. The maximum keeps an empty page at 0 and never moves the
        // typing back.
        m_typedLength = std::max(m_typedLength, static_cast<int>(m_pageText.size()) - 1);
        return;
    }
    m_continueLabel->setVisible(false);
    unschedule(&AwesomeDialogBox::blink);

    if (++m_pageIndex < std::ssize(m_pages)) {
        m_pageText = m_pages[m_pageIndex];
        m_typing = true;
        m_typedLength = 0;
        m_textLabel->setPosition({kMargin, m_winSize.height * (1 + kBottom) / 2});
        m_continueLabel->setPosition({m_winSize.width - kMargin, m_winSize.height * kBottom});
        schedule(&AwesomeDialogBox::update, 0.07f);
    } else if (m_doneAction && m_doneLayer) {
        // The listener goes first, so touches during the closing action cannot call showNextTalk
        // again.
        removeUsedAssets();
        m_doneLayer->runAction(*m_doneAction);
    }
}

void AwesomeDialogBox::update(float) {
    const int length = static_cast<int>(m_pageText.size());
    if (m_typedLength < length) {
        // The cut may fall inside a letter, after a jump to the last byte for instance, so the
        // piece is repaired before it is shown.
        m_textLabel->setText(wellFormedUtf8(m_pageText.substr(0, m_typedLength)));
        m_typedLength = std::min(m_typedLength + bytesOfLetter(m_pageText[m_typedLength]), length);
        return;
    }
    m_textLabel->setText(m_pageText);
    m_typing = false;
    m_continueLabel->setVisible(true);
    schedule(&AwesomeDialogBox::blink, 0.5f);
    unschedule(&AwesomeDialogBox::update);
}

void AwesomeDialogBox::blink(float) {
    m_continueLabel->setVisible(!m_continueLabel->isVisible());
}

bool AwesomeDialogBox::onTouchBegan(const Touch&) {
    ++m_touchCount;
    return true;
}

void AwesomeDialogBox::onTouchEnded(const Touch&) {
    // With several fingers down, only the last one lifted counts.
    if (--m_touchCount == 0 && m_active)
        showNextTalk();
}

void AwesomeDialogBox::removeUsedAssets() {
    input().remove(m_listener);
    m_listener = nullptr;
}

} // namespace zorp
