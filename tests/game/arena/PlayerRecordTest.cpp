/*
 * Follows the player's record between the game and a server: its creation, its reading, the exact
 * text of its requests and the repeated upload of changed fields. The second and third tests talk
 * to a scripted server whose log is emptied after the launch, so the lists that they compare hold
 * only what the test itself caused.
 */
#include "game/arena/ArenaFixture.h"
#include "game/core/Progress.h"

namespace zorp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerRecord : public ArenaFixture {
protected:
    /// At home, with the requests of the launch already heard.
    void startAtHomeOn(ScriptedServer& server) {
        connectTo(server.url());
        startIn(kHome);
        settle();
        server.takeRequests();
    }
};

TEST_F(PlayerRecord, ItIsCreatedUpdatedAndComparedWithTheLocalProgress) {
    startIn(kHome);
    const std::string id = "an id?";
    HelloWorld::setHeroLevel(0, 4);
    // The same id is checked twice, so the second check meets what the first one left. The hero's
    // level is 4 both times, and neither check may stop the play.
    for (int check = 0; check < 2; ++check) {
        leagueClient().checkID(id);
        settle();
        EXPECT_TRUE(isFreeToPlay());
    }

    HelloWorld::setHeroLevel(0, 6);
    // The ampersand here, the equals sign below and the question mark in the id have meanings of
    // their own in forms and URLs, so they come back whole only if they are escaped on the way.
    store().setString(key::kMessageBox, "a&b");
    HudLayer::saveData();
    leagueClient().getUserInfo(id);
    settle();
    EXPECT_EQ(hud().m_messageBoxText, "a&b");
    leagueClient().updateMessageBox(id, "c=d");
    leagueClient().getUserInfo(id);
    settle();
    EXPECT_EQ(hud().m_messageBoxText, "c=d");

    // The record was saved at level 6 and the hero now has level 1, so the check opens the
    // selection dialog and gives the level of the other data.
    HelloWorld::setHeroLevel(0, 1);
    leagueClient().checkID(id);
    settle();
    EXPECT_TRUE(hud().m_selectDialog);
    EXPECT_EQ(hud().m_otherDataLevel, 6);
}

TEST_F(PlayerRecord, ItsFieldsGoOverTheWireInOrder) {
    ScriptedServer server;
    startAtHomeOn(server);
    HelloWorld::setHeroHelmet(0, "h");
    HelloWorld::setHeroWeapon(0, "w");
    HelloWorld::setHeroShield(0, "s");
    HelloWorld::setHeroShoes(0, "f");
    store().setBool(key::kPetCroOn, true);
    store().setInt(key::kCurrentQuest, 2);
    markQuestDone(0);

    leagueClient().m_playerId = "me";
    leagueClient().createID("me");
    HudLayer::saveData();
    leagueClient().forceResultLeague();
    settle();

    // Each flag is followed by a comma, the last one too, and %2C is that comma in its encoded
    // form.
    std::string quests = "true%2C";
    for (int event = 1; event < story::kEventCount; ++event)
        quests += "false%2C";
    // Only the pets, the finished quests and the current quest differ between the two requests:
    // creation sends them as empty, empty and -1 although they were set above, and saving sends
    // their real values.
    const auto record = [](std::string_view pets, std::string_view done, int quest) {
        return fmt::format(
            "id=me&level=0&exp=0&storage0=&storage1=&storage2=&storage3=&pet_in_use={}&gem={}&gold={}"
            "&equipment=h%2Cw%2Cs%2Cf&quest_done={}&current_quest={}&messageBox=",
            pets, game().getGem(), game().getCoin(), done, quest);
    };
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("POST /api/users " + record("", "", -1),
                            "PUT /api/users/me " + record("false%2Ctrue%2Cfalse", quests, 2),
                            "GET /forceResultLeague "));
}

TEST_F(PlayerRecord, TheUploaderSendsOneFieldAPeriodUntilTheServerHasIt) {
    ScriptedServer server;
    startAtHomeOn(server);
    // Takes the log after each update, so every call reports only the requests of its own step.
    const auto sentAfter = [&](float seconds) {
        leagueClient().update(seconds);
        settle();
        return server.takeRequests();
    };
    leagueClient().m_playerId = "me";
    leagueClient().m_timeRetryPending = true;
    store().setBool(key::kSyncMessageBox, true);
    store().setBool(key::kSyncExp, true);

    EXPECT_THAT(sentAfter(2), IsEmpty());
    EXPECT_THAT(sentAfter(2), ElementsAre("GET /time "));
    EXPECT_THAT(sentAfter(2), ElementsAre("PUT /api/users/me exp=0"));
    // The first upload met the 404 of a path without an answer, so exp goes out again. Once the
    // server has confirmed it, the next period moves on to messageBox, and then nothing is left to
    // send.
    server.answer("/api/users/me", R"({"message":"user updated"})");
    EXPECT_THAT(sentAfter(6), ElementsAre("PUT /api/users/me exp=0"));
    EXPECT_THAT(sentAfter(6), ElementsAre("PUT /api/users/me messageBox="));
    EXPECT_THAT(sentAfter(6), IsEmpty());
}

} // namespace
} // namespace zorp
