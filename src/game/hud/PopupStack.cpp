/*
 * Keeps the stack of open screens and the selection of each. Opening a screen puts the selector
 * and item of the one below aside, and closing it brings them back; the world resumes when the
 * last screen goes. Within a screen, selecting an entry moves the cursor, and selecting it again
 * performs it according to the screen's PopupTag. m_currentPopup is the top of the stack,
 * indicator included, while frontScreen looks past the indicator.
 */
#include "game/core/GameManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/Screen.h"
#include "game/hud/ScreenKinds.h"
#include "game/hud/VirtualPadButton.h"
#include "game/stage/HelloWorld.h"

#include <ranges>

namespace zorp {
namespace {

constexpr float kSettlingSeconds = 0.5f;

/// A finger must not reach what a screen covers, or a small dialog would let its menu open a second one.
void blockTouchesBehind(Node* screen, float gameViewBottom) {
    // The lowest z-order puts the blocker beneath the screen's other children. It claims only
    // touches above the lower edge of the game view, leaving those below it alone.
    Node* blocker = screen->addChild(make<Node>(), std::numeric_limits<int>::min());
    TouchHandlers handlers;
    handlers.began = [gameViewBottom](const Touch& touch) { return touch.location.y > gameViewBottom; };
    input().listen(blocker, std::move(handlers));
}

/// Nor may a finger that was already down there click when it lifts.
void dropFingersOn(Node* node) {
    // Only widgets that are enabled now are switched off and on, so a disabled one does not come
    // back enabled.
    if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->isTouchEnabled()) {
        widget->setTouchEnabled(false);
        widget->setTouchEnabled(true);
    }
    for (Node* child : node->children())
        dropFingersOn(child);
}

/// The menu and bag buttons lie where a screen has its B badge.
void setOpacities(const RefList<Button>& buttons, int opacity) {
    for (Button* button : buttons)
        button->setOpacity(opacity);
}

// The list gives up its entry before the bare pointer is returned, so something else, such as the
// node's parent, must still hold the node.
Node* takeAt(RefList<Node>& list, std::ptrdiff_t index) {
    Node* taken = list[index];
    list.erase(list.begin() + index);
    return taken;
}

} // namespace

Node* HudLayer::openScreen(const std::string& layoutFile, ScreenStyle style) {
    if (style.pausesWorld) {
        game().getWorld()->m_eventRunning = false;
        game().getWorld()->pauseLayer();
    }
    Node* screen = addChild(loadScreen(layoutFile));
    centreInWindow(screen);
    // Makes the screen current, which startSelecting and selectCurrentItem rely on once this
    // method has returned.
    setAsPopup(screen);
    if (style.popsIn)
        ddiyong(screen);
    if (style.roped)
        ropeAround(screen->need("imgBack"));
    if (style.closeBadge)
        addBToCloseToLayer(screen);
    return screen;
}

// The saved lists have one element fewer than the stack, since the top screen's selection lives in
// m_currentSelector and m_currentItem. With A, B and C open, index 0 belongs to A and index 1 to
// B.
void HudLayer::setAsPopup(Node* screen) {
    game().getWorld()->savePlayerHp();
    if (m_popupStack.empty()) {
        std::ranges::for_each(m_menuButtons, dropFingersOn);
    } else {
        dropFingersOn(m_popupStack.back());
        m_savedSelectors.emplace_back(m_currentSelector.get());
        m_savedItems.emplace_back(m_currentItem.get());
    }
    m_popupStack.emplace_back(screen);
    if (m_popupStack.size() == 1)
        settleToast();
    m_currentPopup = screen;
    m_currentSelector = nullptr;
    m_currentItem = nullptr;
    screen->setZOrder(hudOrder::kScreens + static_cast<int>(m_popupStack.size()));
    blockTouchesBehind(screen, designOrigin().y + kDesignSize.height - kGameViewHeight);
    setOpacities(m_menuButtons, 0);
}

void HudLayer::closePopup() {
    closeScreen(m_currentPopup);
}

// Takes out any screen, not just the top one. With A, B and C open, closing C (depth 2) restores
// B's selection from index 1, while closing A (depth 0) drops index 0 and leaves C current. A
// screen that is not found gets a depth equal to the stack's size, and changes nothing while
// others are open.
void HudLayer::closeScreen(Node* screen) {
    const auto depth = std::ranges::find(m_popupStack, screen, &Ref<Node>::get) - m_popupStack.begin();
    const bool wasOpen = depth < std::ssize(m_popupStack);
    if (wasOpen) {
        takeAt(m_popupStack, depth)->removeFromParent();
        forgetScreen(*this, screen);
    }

    if (m_popupStack.empty()) {
        m_currentPopup = m_currentSelector = m_currentItem = nullptr;
        setOpacities(m_menuButtons, kOpaque);
        if (wasOpen)
            settleToast();
        // Once the scene is being replaced, the old world must stay paused.
        if (m_sceneReplaced)
            return;
        HelloWorld* world = game().getWorld();
        world->resumeLayer();
        world->m_eventRunning = false;
        world->m_customCamera = false;
        // A screen may have given up or brought what the running quest asks for.
        world->updateQuestBalloons();
    } else if (screen == m_currentPopup) {
        m_currentPopup = m_popupStack.back().get();
        m_currentSelector = takeAt(m_savedSelectors, depth - 1);
        m_currentItem = takeAt(m_savedItems, depth - 1);
    } else if (depth < std::ssize(m_savedItems)) {
        takeAt(m_savedSelectors, depth);
        takeAt(m_savedItems, depth);
    }
}

Node* HudLayer::frontScreen() const {
    for (Node* screen : std::views::reverse(m_popupStack))
        if (screen != m_indicatorPopup)
            return screen;
    return nullptr;
}

// A newly opened screen has no current item, so this first selection places the cursor and
// performs nothing.
void HudLayer::startSelecting(Node* firstEntry) {
    m_currentSelector = m_currentPopup->need("sptSelect");
    GameManager::makeItSiluk(m_currentSelector);
    selectCurrentItem(firstEntry);
}

void HudLayer::selectCurrentItem(Node* entry) {
    if (!entry)
        return;
    // The second selection of an entry is what performs it, whether it comes from a tap or from a
    // button.
    if (entry == m_currentItem)
        return performEntry(entry);
    m_currentItem = entry;
    if (m_currentSelector) {
        m_currentSelector->setContentSize(entry->contentSize());
        m_currentSelector->setPosition(entry->position());
    }
}

void HudLayer::performEntry(Node* entry) {
    switch (static_cast<PopupTag>(m_currentPopup->tag())) {
    case PopupTag::MainMenu:
        // Only a tap leaves the game for the browser.
        if (entry->tag() != toInt(MainMenuEntry::Cafe))
            openMenuEntry(static_cast<MainMenuEntry>(entry->tag()));
        return;
    case PopupTag::CashShop: {
        const auto service = static_cast<CashShopEntry>(entry->tag());
        // The work is handed over as a callback, so the shop opens when confirmChoice runs it.
        return confirmChoice(m_currentPopup->need(numbered("lblMenu", entry->tag())),
                             [this, service] { openHubEntry(service); });
    }
    case PopupTag::CoinShop: return buyCoins(entry);
    case PopupTag::PotionShop: return onPotionBuyClick(entry);
    }
}

void HudLayer::openHubEntry(CashShopEntry entry) {
    switch (entry) {
    case CashShopEntry::Coin: return showCoinShop();
    case CashShopEntry::Potion: return showPotionShop();
    case CashShopEntry::Pet: return showPetShop();
    }
}

void HudLayer::letScreenSettle(Node* screen) {
    m_settlingScreen = screen;
    for (VirtualPadButton* button : m_padButtons)
        button->forgetPress();
    screen->runAction(sequence(delay(kSettlingSeconds), call([this, screen] {
                                   // A later screen may have begun to settle in the meantime; this
                                   // timer must not end that one's wait.
                                   if (m_settlingScreen == screen)
                                       m_settlingScreen = nullptr;
                               })));
}

// Unlike selectCurrentItem, choosing the same entry again performs nothing, and the cursor keeps
// its size.
void HudLayer::selectMenu(Node* entry) {
    if (!entry)
        return;
    m_currentPopup->need("sptSelect")->setPosition(entry->position());
    m_menuEntry = entry;
    // A means the entry that the cursor is seen on.
    m_currentItem = entry;
}

} // namespace zorp
