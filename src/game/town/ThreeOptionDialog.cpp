/*
 * Runs dialogs of two or three choices, where a first press on an option moves the cursor to it
 * and a press on the option already chosen answers. The dialog's kind is kept in its node tag,
 * which selectABCOption reads back to pick a handler, and the pressed button's tag tells that
 * handler which choice was made. confirmOption locks input while the chosen label winks, and
 * closeABCLayerLater unlocks it and closes the dialog.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

namespace {

// The pressed button's tag is cast to this type, so the order of the values matters.
enum class HealOption { Video, Gems, Decline };
constexpr int kHealGems = 5;

enum class ReviewOption { Review, Later, Never };
constexpr int kRoomsUntilAskedAgain = 3;
constexpr int kNeverAskAgain = -1;

} // namespace

void HudLayer::showABCDialog(std::string_view title, std::string_view option0, std::string_view option1,
                             std::string_view option2, ABCDialogKind kind) {
    Node* dialog = openScreen("ThreeOptionDialog.csb", {.pausesWorld = true});
    dialog->setTag(toInt(kind));
    m_abcDialog = dialog;
    m_cursor = dialog->need("sptCursor");
    startNodding(m_cursor);

    setText(dialog, "lblTitle", title);
    setText(dialog, "lblOption0", option0);
    setText(dialog, "lblOption1", option1);
    setText(dialog, "lblOption2", option2);
    if (option2.empty()) {
        dialog->removeChild("lblOption2");
        dialog->removeChild("btn2");
    }

    // btn0 starts out chosen, so a single press on it already answers.
    m_abcOption = dialog->need("btn0");
    pointAt(m_cursor, m_abcOption);
}

void HudLayer::offerActions(std::string_view first, std::string_view second) {
    // Cancel goes first so that the cursor starts on it; an empty second action leaves a dialog of
    // two choices.
    showABCDialog(textOf("select action"), textOf("cancel"), first, second, ABCDialogKind::ItemAction);
}

void HudLayer::selectABCOption(Node* option) {
    if (!canPress(option) || !m_abcDialog)
        return;

    const auto kind = static_cast<ABCDialogKind>(m_abcDialog->tag());
    if (option != m_abcOption) {
        m_abcOption = option;
        pointAt(m_abcDialog->need("sptCursor"), option);
    } else if (kind == ABCDialogKind::HealOffer) {
        answerHealOffer(option->tag());
    } else if (kind == ABCDialogKind::Review) {
        answerReviewPrompt(option->tag());
    } else if (m_samShopPopup) {
        chooseExchange(option->tag());
    } else {
        chooseItemAction(option->tag());
    }
    m_inventory->saveData();
}

void HudLayer::answerHealOffer(int option) {
    switch (static_cast<HealOption>(option)) {
    // Only starts the video; the healing itself waits for videoDone.
    case HealOption::Video: game().showVideo(VideoPurpose::FullHeal); break;
    case HealOption::Gems:
        // With 4 gems the offer is refused and the dialog stays open; with 5 the balance drops to
        // 0 and the heal follows.
        if (!checkGems(kHealGems))
            return;
        game().addGem(-kHealGems);
        world().healMax();
        break;
    case HealOption::Decline: break;
    }
    closePopup();
}

void HudLayer::answerReviewPrompt(int option) {
    const auto answer = static_cast<ReviewOption>(option);
    if (answer == ReviewOption::Review)
        host().openUrl(game().m_settings.storeUrl);
    // Later stores 3, while Review and Never both store -1.
    store().setInt(key::kReviewState, answer == ReviewOption::Later ? kRoomsUntilAskedAgain : kNeverAskAgain);
    closePopup();
}

void HudLayer::confirmOption(int option) {
    m_isBusy = true;
    m_abcDialog->need(numbered("lblOption", option))->runAction(wink());
    scheduleOnce(&HudLayer::closeABCLayerLater, kConfirmationTime);
}

void HudLayer::closeABCLayerLater(float) {
    // Cleared before the null check, or a dialog that is already gone would leave canPress
    // refusing every entry.
    m_isBusy = false;
    Node* dialog = m_abcDialog;
    if (!dialog)
        return;
    closeScreen(dialog);
    if (dialog->tag() == toInt(InventoryAction::Use))
        useItem(dialog->name());
}

} // namespace zorp
