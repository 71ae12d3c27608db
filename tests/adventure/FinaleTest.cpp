// Whatever goes wrong between John's camp and the walk into spring, the story can still be finished.

#include "AdventureFixture.h"
#include "game/core/SaveKeys.h"
#include "game/town/Prices.h"

namespace zorp::bot {
namespace {

bool isIn(std::string_view room) {
    return world().m_currentRoom == room;
}

// The id alone is not enough; the talk box must be open as well.
bool hears(int event) {
    return hud().m_eventId == event && world().m_talkBox;
}

// Null means that no dragon is about, and an untouched one does not count.
bool dragonIsWounded() {
    const EnemyBase* dragon = world().m_dragonHead;
    return dragon && dragon->m_hp < dragon->m_maxHp;
}

// Writes the save in its constructor, so the state is in the store before a test calls
// `switchOn()` and the game loads it.
class FinaleTest : public AdventureFixture {
protected:
    /// A hero at John's camp, with all but the dragons behind him and a weapon that keeps the fights short.
    FinaleTest() {
        // Events from `story::kDragon` on stay undone; they are what `expectTheWholeStoryTold()`
        // checks.
        for (int event = 0; event < story::kDragon; ++event)
            store().setBool(key::questDone(event), true);
        store().setString(key::kSavePoint, room::kJohn);
        store().setInt(key::kCoins, 20000);
        store().setInt(key::heroTier(0), 5);
        HelloWorld::setHeroLevel(0, 38);
        HelloWorld::setHeroWeapon(0, "springBough");
        HelloWorld::setHeroHelmet(0, "dragonHelmet");
        HelloWorld::setHeroShield(0, "dragonShield");
    }

    static void expectTheWholeStoryTold() {
        for (const int event : {story::kDragon, story::kFairysSecret, story::kSpring})
            EXPECT_TRUE(isQuestDone(event)) << event;
    }
};

TEST_F(FinaleTest, AHeroWhoDeclinesTheJourneyIsOfferedItAgain) {
    Player& player = switchOn();
    // Set before the offer can appear, as the player answers it while playing.
    player.m_acceptsTravel = false;
    player.playUntil([] { return hud().m_selectDialog != nullptr; });
    player.playUntil([] { return isIn(room::kJohn); });

    player.m_acceptsTravel = true;
    player.playUntil(creditsRoll);
    // One fight more than the two that the full adventure asks for at least.
    EXPECT_EQ(player.journal().dragonFights().size(), 3);
    expectTheWholeStoryTold();
}

TEST_F(FinaleTest, AHeroWhoDiesInTheAfterlifeFindsTheWayBack) {
    Player& player = switchOn();
    player.playUntil([] { return isIn(room::kAfterlife); });
    // Nobody plays during this wait, so the hero stands idle until he dies. The assertion stops
    // the test otherwise, since reaching the credits without a death would prove nothing.
    ASSERT_TRUE(waitUntil([] { return world().m_stageOver; }, 10 * kSecondsPerMinute));

    // The way back is checked on its own, before the credits.
    player.playUntil([] { return isIn(room::kStart); });
    player.playUntil(creditsRoll);
    expectTheWholeStoryTold();
}

// The condition is a plain function pointer, which lambdas without captures convert to, and that
// keeps the table `constexpr`. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct Moment {
    const char* name;
    bool (*hasCome)();

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

// clang-format off
constexpr Moment kMoments[] = {
    {"WhileJohnSpeaks",          [] { return hears(story::kDragon); }},
    {"WithThePortalOpen",        [] { return world().getNPC("portal") && currentQuest() != kNoQuest; }},
    {"FightingTheRedDragon",     [] { return dragonIsWounded(); }},
    {"BeforeTheOffer",           [] { return world().isQuestConditionMet(); }},
    {"OnTheJourney",             [] { return hud().m_goToNPCPopup != nullptr; }},
    {"FightingTheBlackDragon",   [] { return isIn(room::kAfterlife) && dragonIsWounded(); }},
    {"AsTheBlackDragonFalls",    [] { return isIn(room::kAfterlife) && hero().m_invulnerable; }},
    {"AsJohnAppears",            [] { return isQuestDone(story::kDragon); }},
    {"AfterJohnsThanks",         [] { return isQuestDone(story::kDragon) && currentQuest() == kNoQuest; }},
    {"DuringTheFairysSecret",    [] { return hears(story::kFairysSecret) && hud().m_talkIndex > 30; }},
    {"BeforeTheWayHomeOpens",    [] { return isQuestDone(story::kFairysSecret); }},
    {"DuringTheWalkIntoSpring",  [] { return hears(story::kSpring) && hud().m_talkIndex > 10; }},
};
// clang-format on

class QuittingTest : public FinaleTest, public testing::WithParamInterface<Moment> {};

TEST_P(QuittingTest, TheStoryStillEnds) {
    switchOn().playUntil(GetParam().hasCome);
    // Destroys the player, so the reference from the first `switchOn()` must not be used past
    // here. The second player starts with nothing but the saved game to go by.
    switchOff();

    // He then leaves the console lying, which is the death of a hero who has a dragon for company.
    Player& player = switchOn();
    // The idle wait below should begin in play, not while the game is still starting.
    player.playUntil([] { return game().m_gameMode == GameMode::Play; });
    // The result is ignored on purpose: at moments without a dragon the hero may well survive, and
    // the story has to end either way.
    waitUntil([] { return world().m_stageOver; }, 2 * kSecondsPerMinute);

    player.playUntil(creditsRoll);
    expectTheWholeStoryTold();
}

// Runs the test once for each moment, so a failure names the point at which the game was quit.
INSTANTIATE_TEST_SUITE_P(Finale, QuittingTest, testing::ValuesIn(kMoments),
                         testing::PrintToStringParamName());

} // namespace
} // namespace zorp::bot
