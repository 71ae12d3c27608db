/*
 * Checks over HTTP how the server keeps a player's record. The constructor stores one player
 * through the client that the base class has already connected, so every test starts from the same
 * record. The tests then restart the server or send updates, and compare the JSON that GET returns
 * with `created` or with parts of it.
 */
#include "server/ServerFixture.h"

namespace {

using testing::HasSubstr;

class PlayerRecords : public ServerFixture {
protected:
    // The form mixes given, empty, omitted and unknown fields. In `created`, omitted texts are
    // empty, current_quest is -1, admin is gone, and 007 keeps its zeros because it is text.
    PlayerRecords() {
        EXPECT_EQ(client.post("/api/users", "id=g%3A1%2F2&level=3&exp=40&storage0=&gem=5&gold=600&"
                                            "equipment=cap%2Csword&messageBox=007&admin=1"),
                  kStored);
    }

    // The id is g:1/2, encoded so that its slash does not split the path.
    const std::string address = "/api/users/g%3A1%2F2";
    const std::string created =
        R"({"level":3,"exp":40,"storage0":"","storage1":"","storage2":"","storage3":"","pet_in_use":"",)"
        R"("gem":5,"gold":600,"equipment":"cap,sword","quest_done":"","current_quest":-1,)"
        R"("messageBox":"007","inventory":""})";
};

TEST_F(PlayerRecords, HoldOnlyTheKnownFieldsAndOutliveTheServer) {
    restart();
    EXPECT_EQ(client.get(address), created);
}

TEST_F(PlayerRecords, AnUpdateChangesOnlyItsFieldsOfOnlyItsPlayer) {
    client.post("/api/users", "id=other&gold=1");
    EXPECT_EQ(client.put(address, "gold=700"), R"({"message":"user updated"})");
    // A form may repeat the id of its own path; another id is refused, as the next test shows.
    client.put(address, "id=g%3A1%2F2&messageBox=hello");

    EXPECT_THAT(client.get(address),
                testing::AllOf(HasSubstr(R"("gem":5,"gold":700,)"), HasSubstr(R"("messageBox":"hello")")));
    EXPECT_THAT(client.get("/api/users/other"), HasSubstr(R"("gold":1,)"));
}

TEST_F(PlayerRecords, ARefusedRequestChangesNothing) {
    EXPECT_EQ(client.post("/api/users", "id=g%3A1%2F2&level=1"),
              R"({"result":0,"error":"user already exists"})");
    // The first three pair a valid level=9 with something refused, so a half-applied update would
    // show against `created`.
    const std::string badUpdates[] = {"level=9&gold=lots", "level=9&messageBox=" + std::string(4097, 'x'),
                                      "id=other&level=9", "admin=1"};
    for (const std::string& form : badUpdates)
        EXPECT_THAT(client.put(address, form), HasSubstr(R"("error")")) << form;
    EXPECT_EQ(client.get(address), created);

    EXPECT_THAT(client.post("/api/users", "id=new&level=high"), HasSubstr(R"("error")"));
    EXPECT_EQ(client.put("/api/users/new", "level=2"), errorAnswer("user not found"));
    EXPECT_EQ(client.get("/api/users/new"), errorAnswer("user not found"));
}

} // namespace
