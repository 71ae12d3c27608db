/*
 * Decides, one `act` at a time, what the bot does next: get past the title, work an open screen,
 * listen to talk or run an errand. Errands are thought over every half second or on entering
 * another room, and carried out in between from the stored `m_errand`. The journal is looked at
 * along the way, and its time since the last step is what ends a run that has got stuck.
 */
#include "Player.h"

#include "Belongings.h"
#include "Fighting.h"
#include "Screens.h"
#include "Travel.h"
#include "game/town/Prices.h"

namespace zorp::bot {
namespace {

constexpr double kSecondsBetweenThoughts = 0.5;
constexpr double kSecondsToReadALine = 1;
constexpr double kGivesUpAfter = 30 * kSecondsPerMinute;
constexpr int kPotionsAtATime = 5;

bool isInPlay() {
    return game().getWorld() && game().m_gameMode == GameMode::Play;
}

bool isFree() {
    return !hud().m_isBusy && !world().m_eventRunning && !hud().frontScreen();
}

} // namespace

void Player::playUntil(const std::function<bool()>& isThere) {
    try {
        // `isThere` is not asked before there is a world, so it may use `world()` freely.
        while (!game().getWorld() || !isThere()) {
            if (m_journal.sinceLastStep() > kGivesUpAfter)
                throw std::runtime_error("the story has stopped moving");
            act();
        }
        m_pad.aim(Direction::None);
        // One more look, so that what fulfilled the condition is noted too.
        m_journal.look();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}{}: {}", m_journal.table(), whereabouts(), error.what()));
    }
}

void Player::act() {
    if (!isInPlay())
        return getPastTheTitle();
    if (isFree())
        return runErrand();

    m_journal.look();
    // Whatever interrupted the hero may have changed the plan, so the next free frame thinks
    // again.
    m_nextThought = 0;
    if (hud().m_isBusy)
        m_pad.rest();
    else if (hud().frontScreen())
        workScreen();
    else
        listen();
}

void Player::getPastTheTitle() {
    if (game().getWorld() && game().m_gameMode == GameMode::Title)
        m_pad.press(kStart);
    else
        m_pad.rest();
}

/// A is also the answer that accepts a quest.
void Player::listen() {
    const bool awaitsAnswer = hud().m_talkBox && hud().m_eventState == EventState::Options;
    if (!awaitsAnswer && !(world().m_talkBox && world().m_talkBox->child("aPress")))
        return m_pad.rest();
    m_pad.wait(kSecondsToReadALine);
    m_pad.jab(kA);
}

// The order matters: a settling screen must be waited out before any branch that presses a button.
// With `m_acceptsTravel` off, a select dialog falls through to the later branches, while
// `m_goToNPCPopup` is still answered with A.
void Player::workScreen() {
    if (hud().m_deadPopup) {
        m_journal.noteDeath();
        m_pad.waitUntil("the revival", [] { return !hud().m_deadPopup; });
    } else if (hud().isScreenSettling()) {
        // A screen that has just opened takes no press yet.
        m_pad.rest();
    } else if (hud().m_goToNPCPopup || (hud().m_selectDialog && m_acceptsTravel)) {
        m_pad.press(kA);
    } else if (hud().m_shopLayer) {
        tradeWithSmith(m_pad);
    } else if (hud().m_doctorShopPopup) {
        evolve(m_pad);
    } else {
        closeScreens(m_pad);
    }
}

bool Player::drinkPotion() {
    // With 100 HP at most and a worst blow of 20, he drinks at 40 or below; a worst blow of 40 is
    // capped by the half, at 50.
    if (hero().m_hp > std::min(2 * worstBlow(), hero().m_maxHp / 2))
        return false;
    const int wounds = hero().m_maxHp - hero().m_hp;
    const bool needsBig = wounds >= toInt(world().getItemStat(kBigPotion, "ability")) * 3 / 4;
    // The preferred potion is drunk or bought before the ordinary one is considered. Buying does
    // not drink: it returns true, and the next thought finds the potion in the bag.
    for (const std::string_view potion : {needsBig ? kBigPotion : kPotion, kPotion}) {
        if (const auto slot = slotOf(potion)) {
            useFromBag(m_pad, *slot);
            m_journal.notePotion();
            return true;
        }
        // At a price of 10, 35 coins buy three and 100 coins buy five.
        const int affordable = std::min(game().getCoin() / priceOf(potion), kPotionsAtATime);
        if (affordable > 0 && bag().getOccupiedSlotCount() < bag().getMaxSlotCount()) {
            buyPotions(m_pad, potion, affordable);
            return true;
        }
    }
    return false;
}

/// True when that took a visit to the bag.
bool Player::lookAfterHero() {
    if (const auto slot = slotToEquip()) {
        useFromBag(m_pad, *slot);
        return true;
    }
    return drinkPotion();
}

void Player::runErrand() {
    if (wallClock().now() >= m_nextThought || m_roomOfThought != world().m_currentRoom) {
        m_journal.look();
        // Returning before `m_nextThought` is set makes the next free call think again, so one
        // visit to the bag can follow another.
        if (lookAfterHero())
            return;
        if (!m_atlas)
            m_atlas.emplace();
        m_errand = nextErrand(*m_atlas);
        m_roomOfThought = world().m_currentRoom;
        m_nextThought = wallClock().now() + kSecondsBetweenThoughts;
        m_journal.noteHunt(m_errand, kSecondsBetweenThoughts);
    }

    if (m_errand.room != world().m_currentRoom)
        headForExit(m_pad, m_errand.exit);
    else if (m_errand.character.empty())
        hunt(m_pad, m_errand.prey);
    else if (const Node* character = world().getNPC(m_errand.character))
        walkInto(m_pad, *character);
    else
        throw std::runtime_error(m_errand.character + " is not at home");
}

std::string Player::whereabouts() const {
    // This must come first, as `hero()` and `world()` dereference a world that may not exist yet.
    if (!isInPlay())
        return "Before play";
    return fmt::format("At ({:.1f}, {:.1f}) in {}, at level {} after {} deaths, out to {} in {}", hero().x(),
                       hero().y(), world().m_currentRoom, HelloWorld::getHeroLevel(), m_journal.deaths(),
                       m_errand.purpose, m_errand.room);
}

} // namespace zorp::bot
