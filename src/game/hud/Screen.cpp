/*
 * Small helpers for laying out a screen: loading it with translated text, filling its labels, and
 * placing or animating its cursor and title. Those that look a child up by name expect it to be in
 * the layout.
 */
#include "game/hud/Screen.h"

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"

namespace zorp {

Node* loadScreen(const std::string& layoutFile) {
    return loadLayout(layoutFile, textOf);
}

void centreInWindow(Node* screen) {
    // Assumes that the screen is placed by its lower left corner: with the area's centre at (160,
    // 120), a 100 x 60 screen goes to (110, 90).
    screen->setPosition(designArea().centre() - screen->contentSize().centre());
}

Text* setText(Node* parent, std::string_view child, std::string_view text) {
    auto* widget = parent->need<Text>(child);
    widget->setText(text);
    return widget;
}

Text* setText(Node* parent, std::string_view child, int number) {
    return setText(parent, child, std::to_string(number));
}

// Takes a language key, where setText takes the finished text.
Text* setTextOf(Node* parent, std::string_view child, std::string_view key) {
    auto* widget = parent->need<Text>(child);
    languages().setLocalizedString(widget, key);
    return widget;
}

std::string numbered(std::string_view name, int number) {
    return fmt::format("{}{}", name, number);
}

void startNodding(Node* cursor) {
    // The two moves cancel out, so the cursor does not drift however long it nods.
    cursor->runAction(forever(moveBy(0.2f, {-5, 0}), moveBy(0.2f, {5, 0})));
}

void pointAt(Node* cursor, const Node* entry) {
    const Rect box = entry->boundingBox();
    // Leaves a gap of 10 for a cursor placed by its middle: an entry starting at 100 and a cursor
    // 20 wide give x = 80.
    cursor->setPosition({box.left() - 10 - cursor->boundingBox().width / 2, box.centre().y});
}

void unrollTitle(Node* screen, std::string_view key) {
    Node* banner = screen->need("imgTitle");
    banner->runAction(resizeTo(0.3f, {92, 21}).easeOut(2));

    Label* title = banner->addChild(languages().getLocalizedLabel(textOf(key), kInk));
    title->setPosition({46, 10});
    title->setScale(0.12f);
    title->setOpacity(0);
    // The delay equals the banner's 0.3 seconds, so the title appears only once there is room for
    // it.
    title->runAction(sequence(delay(0.3f), fadeIn(0.08f)));
}

Label* addCountLabel(Node* slot, std::string_view count) {
    Label* label = slot->addChild(make<Label>(count, GameManager::getFont(FontKind::Visitor), 80), 1);
    label->setName("lblCount");
    label->setTextColor(kBlack);
    label->setOutline(kWhite, 8);
    label->setScale(0.08f);
    // Anchored at its lower right corner, the count grows to the left as it gets longer and stays
    // inside that edge of the slot.
    label->setAnchor({1, 0});
    label->setPosition({slot->width() - 2, 1});
    return label;
}

} // namespace zorp
