// What happens when the hero walks into a character.

#include "game/core/GameManager.h"
#include "game/core/HostBridge.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "game/town/QuestRow.h"

namespace zorp {

// Returns the first character of that name, or null when none matches. The pointer is borrowed:
// `m_npcs` keeps the ownership.
EnemyBase* HelloWorld::getNPC(std::string_view name) const {
    const auto found = std::ranges::find(
        m_npcs, name, [](const auto& npc) -> auto& { return npc->name(); });
    return found == m_npcs.end() ? nullptr : found->get();
}

void HelloWorld::startNPCEvent() {
    showNPCEvent(m_currentNpc ? m_currentNpc->position() : Vec2{});
}

void HelloWorld::stepBackDone() {
    HudLayer* hud = game().getHudLayer();
    hud->m_isBusy = false;

    // Turns the hero away from the character and stops him at once. Pinning the desired position
    // to the present one drops any target left over from walking in.
    m_player->move(opposite(m_player->m_facing));
    m_player->move(Direction::None);
    m_player->m_desiredPosition = m_player->position();
    m_player->updateWeaponPosition();

    if (!m_currentNpc)
        return endEvent();
    m_currentNpc->removeAllChildren();

    // A counter opens under the thumb of a player who walked in to talk: his A was not meant for it.
    const std::string name = m_currentNpc->name();
    // Comparing the stack's size before and after tells a counter opened by this answer from a
    // screen that was already in front.
    const std::size_t screensBefore = hud->m_popupStack.size();
    answerCharacter(name);
    if (Node* counter = hud->frontScreen(); counter && hud->m_popupStack.size() > screensBefore)
        hud->letScreenSettle(counter);
}

// The order decides who wins: an open service comes before all talk, then the portal scene in
// John's room, then the running quest, and only then a new event.
void HelloWorld::answerCharacter(const std::string& name) {
    if (offerService(name))
        return;

    HudLayer* hud = game().getHudLayer();
    if (m_currentRoom == room::kJohn && m_portalNpc) {
        // John has his hands full with the portal.
        hud->m_isBusy = true;
        m_eventRunning = false;
        m_customCamera = false;
    } else if (const auto quest = QuestRow::running(m_npcEvent)) {
        talkDuringQuest(name, *quest);
    } else {
        tellNextEvent(name);
    }
}

// Returns false both for a character without a service and for one whose service is still closed,
// so the alchemist falls through to ordinary talk until his quest is done.
bool HelloWorld::offerService(const std::string& name) {
    struct Service {
        std::string_view character;
        // A plain function pointer accepts only lambdas without captures, which is why world, HUD
        // and name are passed in.
        void (*offer)(HelloWorld& world, HudLayer& hud, const std::string& name);
        /// Null when the service is always open.
        bool (*isOpen)() = nullptr;
    };
    static constexpr Service kServices[] = {
        {"portal", [](HelloWorld& world, HudLayer&, const std::string&) { world.drawHeroIntoPortal(); }},
        {"smith", [](HelloWorld&, HudLayer& hud, const std::string& name) { hud.showShopLayer(name); }},
        {"floppy disk", [](HelloWorld& world, HudLayer&, const std::string&) { world.useSaveDisk(); }},
        {"sam", [](HelloWorld&, HudLayer& hud, const std::string&) { hud.showSAMShop(); }},
        {"peter", [](HelloWorld&, HudLayer& hud, const std::string&) { hud.showPeterInsuranceShop(); }},
        {"alchy", [](HelloWorld&, HudLayer& hud, const std::string&) { hud.showAlchyShop(); },
         [] { return isQuestDone(story::kAlchemist); }},
        {"doctor", [](HelloWorld& world, HudLayer&, const std::string&) { world.visitDoctor(); }},
    };
    const auto* service = std::ranges::find(kServices, name, &Service::character);
    if (service == std::end(kServices) || (service->isOpen && !service->isOpen()))
        return false;
    service->offer(*this, *game().getHudLayer(), name);
    return true;
}

void HelloWorld::useSaveDisk() {
    healMax();
    endEvent();
    game().getHudLayer()->m_inventory->saveData();
    // Flushing last takes along whatever the steps above have put into the store.
    store().flush();
}

void HelloWorld::visitDoctor() {
    HudLayer* hud = game().getHudLayer();
    // Asks about the tier after the present one: an empty coin cell there means that no such tier
    // exists. The price itself is read from the present tier's row, in the clinic.
    if (!getEvolutionStat(clampedSum(getHeroTier(), 1), "coin").empty())
        return hud->showDoctorShop();
    hud->toast("no more evolution");
    endEvent();
}

void HelloWorld::talkDuringQuest(const std::string& name, const QuestRow& quest) {
    // While a quest runs, only its client talks about it; the others fall back to idle talk and
    // offer nothing new.
    if (quest.client() != name)
        return showNpcIdleTalk(name);
    if (!isQuestConditionMet())
        return showNPCDisposableTalk(textOf(name + " waiting talk"));

    HudLayer* hud = game().getHudLayer();
    // The condition is met, but the quest is completed only if the bag can take what follows from
    // it. Otherwise it stays open and the player can come back.
    if (bagAfterQuest(quest))
        return hud->showQuestComplete(quest.event());
    hud->refuse("not enough inventory slot");
    endEvent();
}

void HelloWorld::tellNextEvent(const std::string& name) {
    const auto row = QuestRow::firstOpen(m_npcEvent, name, getHeroLevel());
    // Remembered even when the row holds no event to show; `kNoQuest` stands for no open row at
    // all.
    m_npcQuestIndex = row ? row->index() : kNoQuest;
    if (!row || row->event() < 0)
        return showNpcIdleTalk(name);

    // An event that is no quest has no later completion to mark it, so it counts as done as soon
    // as it is told. Left unmarked, it could be found as the first open row again.
    if (!row->isQuest())
        markQuestDone(row->event());
    game().getHudLayer()->showEvent(row->event(), row->isQuest());
}

void HelloWorld::showNpcIdleTalk(const std::string& name) {
    // This one character opens the arena instead of chatting. Without the service behind it, the
    // event has to be ended here, since no screen opens that could end it later.
    if (name != "hustle")
        return showNPCDisposableTalk(textOf(name + " idle talk"));

    // He skips his introduction while another quest runs or below its level, but he has been met all the
    // same: the menu's arena entry must not send the player back to him.
    markQuestDone(story::kArena);
    HudLayer* hud = game().getHudLayer();
    if (HostBridge::IsGPGAvailable())
        return hud->showArena();
    hud->toast("log in first google");
    hud->m_isBusy = false;
    endEvent();
    resumeLayer();
}

void HelloWorld::showNPCDisposableTalk(std::string_view text) {
    game().getHudLayer()->showSingleNPCMessage(text);
}

// The common way out of a meeting. It gives the camera back and clears the running flag before the
// balloons and the story are brought up to date.
void HelloWorld::endEvent() {
    m_customCamera = false;
    m_cameraOffset = {};
    removeTalkBox();
    m_eventRunning = false;
    // The talk may have started, met or ended a quest, which changes what every other character offers.
    updateQuestBalloons();
    eventDone();
    concludeStory(game().getHudLayer()->m_eventId);
}

} // namespace zorp
