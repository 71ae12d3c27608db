/*
 * Asks questions with two answers and carries out a confirmed choice after a short blink. The kind
 * of question travels as the screen's tag: the show methods write it, and confirmABDialog reads it
 * back to choose the effect. Confirming sets m_isBusy, so that A and B wait while the answer
 * blinks.
 */
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kConfirmationSeconds = 1;

} // namespace

void HudLayer::showABDialog(std::string_view title, std::string_view optionA, std::string_view optionB,
                            ABDialogKind kind) {
    m_abDialog = openScreen("Dialog.csb");
    m_abDialog->setTag(toInt(kind));
    setText(m_abDialog, "lblTitle", title);
    setText(m_abDialog, "lblOptionA", fmt::format("A.{}", optionA))->onClick([this] { onAPress(); });
    setText(m_abDialog, "lblOptionB", fmt::format("B.{}", optionB))->onClick([this] { onBPress(); });
}

void HudLayer::confirmABDialog() {
    // Keeps the dialog that is open now, so that the delayed step acts on it even if m_abDialog
    // has changed by then.
    const auto carryOut = [this, dialog = m_abDialog.get()] {
        // A reset leaves here with m_isBusy still set and the dialog not yet closed; the other
        // kind releases both below.
        if (dialog->tag() == toInt(ABDialogKind::Reset))
            return processReset();
        loadData();
        m_isBusy = false;
        closeScreen(dialog);
    };
    m_isBusy = true;
    m_abDialog->need("lblOptionA")->runAction(blink(0.8f, 4));
    m_abDialog->runAction(sequence(delay(kConfirmationSeconds), call(carryOut)));
}

void HudLayer::showSelectDialog(std::string_view title, SelectDialogKind kind) {
    game().getWorld()->pauseLayer();
    m_selectDialog = openScreen("SelectDialog.csb", {.popsIn = true});
    m_selectDialog->setTag(toInt(kind));
    setText(m_selectDialog, "lblTitle", title);
    setText(m_selectDialog, "lblOptionA", "A. " + textOf("yes"));
    setText(m_selectDialog, "lblOptionB", "B. " + textOf("no"));
}

void HudLayer::confirmSelectDialog() {
    m_isBusy = true;
    m_selectDialog->need("lblOptionA")->runAction(blink(0.5f, 2));
    // The blink ends after half a second, and the effect follows at one second.
    scheduleOnce(&HudLayer::selectSelectDialog, kConfirmationSeconds);
}

void HudLayer::showLoadOtherDataPopup() {
    showSelectDialog(
        fmt::format("{}(Level:{}, Exp:{})", textOf("load confirm"), m_otherDataLevel, m_otherDataExp),
        SelectDialogKind::LoadOtherData);
}

void HudLayer::showAskReview() {
    showABCDialog(textOf("ask review"), textOf("review"), textOf("later"), textOf("never show this"),
                  ABCDialogKind::Review);
    // Has to follow showABCDialog, which sets m_abcDialog.
    letScreenSettle(m_abcDialog);
}

} // namespace zorp
