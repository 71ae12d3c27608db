/*
 * Malformed, oversized and unusual requests go to a running server, and the exact answers are
 * compared. Most go through the fixture's client; requests that an HTTP library would not write
 * are sent over a bare socket. That a refused request stored nothing is shown by the top ten still
 * answering "score not found", so within such a test the request that is accepted has to come
 * last.
 */
#include "server/ServerFixture.h"
#include "server/Standings.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Input = ServerFixture;

const std::string kGoodScore = "id=a&name=Ann&game=zorpvale&score=5&weapon=1";
constexpr std::size_t kMostIdOrNameBytes = 128;
constexpr std::size_t kMostBodyBytes = 16 * 1024;

std::string goodScoreWith(std::string_view field, const std::string& replacement) {
    // The field must occur in kGoodScore, or replace throws std::out_of_range. An empty
    // replacement leaves both separators: without its name the form reads "id=a&&game=zorpvale"
    // and so on.
    return std::string(kGoodScore).replace(kGoodScore.find(field), field.size(), replacement);
}

/// The status line of the answer to a request as it is written.
std::string statusOf(const std::string& url, const std::string& request) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is whatever follows the last colon of the URL.
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    std::string answer(4096, '\0');
    // A failed connection or a short write gives an empty line, which matches no expected status,
    // instead of waiting in read for an answer.
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        write(connection, request.data(), request.size()) != std::ssize(request))
        answer.clear();
    else
        answer.resize(
            static_cast<std::size_t>(std::max<ssize_t>(0, read(connection, answer.data(), answer.size()))));
    close(connection);
    return answer.substr(0, answer.find("\r\n"));
}

std::string goodScorePaddedTo(std::size_t size) {
    std::string form = kGoodScore + "&padding=";
    // resize would also cut, so the size must be at least that of the unpadded form. The server
    // ignores the unknown field, as the accepted case below shows.
    form.resize(size, 'x');
    return form;
}

TEST_F(Input, ABadScoreGetsAnErrorAndStoresNothing) {
    const std::string overlong(kMostIdOrNameBytes + 1, 'x');
    const std::string notAScore = "score is not a whole number from 0 to 9999";
    // 4294967301 is 2^32 + 5 and would pass as 5 if cut to 32 bits. Among the names, %EC%9A is a
    // character without its last byte, %C0%80 is a zero in two bytes instead of one, and %ED%A0%80
    // is half of a surrogate pair; UTF-8 forbids all three.
    const struct {
        std::string field, replacement, error;
    } cases[] = {
        {"id=a", "", "id is missing"},
        {"id=a", "id=", "id is missing"},
        {"name=Ann", "", "name is missing"},
        {"game=zorpvale", "", "game is missing"},
        {"score=5", "", "score is missing"},
        {"weapon=1", "", "weapon is missing"},
        {"score=5", "score=", notAScore},
        {"score=5", "score=-1", notAScore},
        {"score=5", "score=10000", notAScore},
        {"score=5", "score=5.0", notAScore},
        {"score=5", "score=4294967301", notAScore},
        {"id=a", "id=" + overlong, "id is too long"},
        {"name=Ann", "name=" + overlong, "name is too long"},
        {"id=a", "id=%FF", "id is not UTF-8"},
        {"name=Ann", "name=%EC%9A", "name is not UTF-8"},
        {"name=Ann", "name=%C0%80", "name is not UTF-8"},
        {"name=Ann", "name=%ED%A0%80", "name is not UTF-8"},
        {"name=Ann", "name=%4", "broken percent-encoding"},
        {"name=Ann", "name=%zz", "broken percent-encoding"},
        {"game=zorpvale", "game=other", "unknown game"},
    };
    for (const auto& [field, replacement, error] : cases)
        EXPECT_EQ(client.post("/api/leagues", goodScoreWith(field, replacement)), errorAnswer(error))
            << replacement;
    // Asked once after all the cases: a single stored score would already change this answer.
    EXPECT_EQ(client.topTen(), errorAnswer("score not found"));
}

TEST_F(Input, QuestionsAreCheckedToo) {
    // With a score in the league, the errors below cannot come from its being empty.
    client.sendScore("Ann", 5);
    EXPECT_EQ(client.get("/api/leagues/topten/other"), errorAnswer("unknown game"));
    EXPECT_EQ(client.post("/api/leagues/myrank", "game=other&score=1"), errorAnswer("unknown game"));
    EXPECT_EQ(client.post("/api/leagueresult", "id=id-Ann&game=other"), errorAnswer("unknown game"));
    EXPECT_THAT(client.myRank(10000), testing::HasSubstr("error"));

    EXPECT_EQ(client.get("/api/users"), errorAnswer("no such request"));
    EXPECT_EQ(client.post("/" + std::string(8000, 'x'), kGoodScore), errorAnswer("no such request"));
}

TEST_F(Input, ABodyMayHaveSixteenKibibytesHoweverItIsSent) {
    // 16385 bytes, the smallest body that is refused.
    const std::string tooLarge = goodScorePaddedTo(kMostBodyBytes + 1);
    EXPECT_EQ(client.post("/api/leagues", tooLarge), errorAnswer("body too large"));
    EXPECT_EQ(client.post("/api/leagues", goodScorePaddedTo(1 << 20)), errorAnswer("body too large"));

    auto compressing = client.http();
    // The repeated padding shrinks to far less than the limit on the way, so this is refused only
    // if the unpacked size is what counts.
    compressing.set_compress(true);
    EXPECT_EQ(LeagueClient::bodyOf(compressing.Post("/api/leagues", tooLarge, LeagueClient::kFormType)),
              errorAnswer("body too large"));
    EXPECT_EQ(client.topTen(), errorAnswer("score not found"));

    EXPECT_EQ(client.post("/api/leagues", goodScorePaddedTo(kMostBodyBytes)), kStored);
}

TEST_F(Input, ALengthThatIsNoWholeNumberIsABadRequest) {
    // Written by hand, because the HTTP client works out the length header itself.
    for (const char* length : {"-5", "5x", "+5", "0x10", ""}) {
        EXPECT_EQ(
            statusOf(running->url(), fmt::format("POST /api/leagues HTTP/1.1\r\nHost: x\r\nContent-Length: "
                                                 "{}\r\n\r\n{}",
                                                 length, kGoodScore)),
            "HTTP/1.1 400 Bad Request")
            << length;
    }
    EXPECT_EQ(client.topTen(), errorAnswer("score not found"));
    // The same request with its true length is accepted, so it was the length that spoiled the
    // others.
    const auto sized = fmt::format("POST /api/leagues HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}",
                                   kGoodScore.size(), kGoodScore);
    EXPECT_EQ(statusOf(running->url(), sized), "HTTP/1.1 200 OK");
}

TEST_F(Input, ABodyIsAFormWhateverItsContentType) {
    // The same player repeats the same score here; that is no improvement, but it is still
    // answered with kStored.
    for (const char* type : {"", "application/json", "multipart/form-data"})
        EXPECT_EQ(LeagueClient::bodyOf(client.http().Post("/api/leagues", kGoodScore, type)), kStored)
            << type;
}

TEST_F(Input, ANameComesBackAsEveryListCanShowIt) {
    // A control character is dropped by itself, so the "[31m" after an escape stays. Tabs and line
    // breaks become spaces, a run of them just one, and spaces at the ends go. A name with nothing
    // left becomes "Player".
    const struct {
        std::string sent, shown;
    } cases[] = {
        {"a%26b%3Dc+d%2B%25", "a&b=c d+%"},
        {"%EC%9A%A9%ec%82%ac", "용사"},
        {"%22%5C", R"(\"\\)"},
        {"');DROP+TABLE+entries;--", "');DROP TABLE entries;--"},
        // Without what no list can show.
        {"%1B%5B31mAnn%1B%5B0m", "[31mAnn[0m"},
        {"Ann%E2%80%AEoB", "AnnoB"},
        {"%E2%81%A7%D8%A7%D9%84%D8%A8%E2%81%A9", "الب"},
        {"A%00nn%0AB%09C%0D%0A%C2%85D%E2%80%A8E", "Ann B C D E"},
        {"%7F%C2%9BZed%E2%80%8B%EF%BB%BF", "Zed"},
        {"++Bo+%0A", "Bo"},
        {"", "Player"},
        {"+%0A%00%E2%80%AE", "Player"},
    };
    for (const auto& [sent, shown] : cases) {
        // A new day opens an empty league. In the old one the same id with an equal score would
        // keep its earlier entry and name.
        now = now + kDay;
        client.post("/api/leagues", goodScoreWith("Ann", sent));
        EXPECT_EQ(client.topTen(), fmt::format(R"([{{"name":"{}","score":5,"weapon":1}}])", shown)) << sent;
    }
}

TEST_F(Input, ANameStoredAsItWasSentIsListedAsEveryListCanShowIt) {
    // The server is stopped while the test writes to its database. Submitting directly goes round
    // the handling of requests, so the escape and the line break reach the table, and the inner
    // block closes the database before the restart.
    running.reset();
    {
        SQLite::Database database(options.database.string(), SQLite::OPEN_READWRITE);
        server::Standings(database).submit(server::Calendar(database).current(now), "id-Old",
                                           {.name = "Old\x1b\nTimer", .score = 7, .weapon = 1});
    }
    restart();
    EXPECT_THAT(client.topTen(), testing::StartsWith(R"([{"name":"Old Timer","score":7)"));
}

} // namespace
