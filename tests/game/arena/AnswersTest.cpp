/*
 * Tests how the game reads the league's answers and how it writes the forms and paths that it
 * sends. An answer is either read whole or not at all: readTime() works on the raw text, and the
 * other readers on what parseAnswer() made of it. Names are cleaned on the way in.
 */
#include "game/arena/Answers.h"
#include "game/arena/FormText.h"

#include <gmock/gmock.h>

namespace zorp {
namespace {

TEST(Answers, TheTimeIsReadWhateverItsSeparators) {
    // The time is taken as UTC, and what follows the seconds, such as a fraction or a line break,
    // changes nothing.
    for (const char* text : {"2026-03-05 15:00:00", "2026/03/05T15.00.00", "2026-03-05T15:00:00.000Z\n"})
        EXPECT_EQ(readTime(text), 1772722800) << text;
}

TEST(Answers, WhatIsNoDateIsNoTime) {
    // The digits must also form a real date: 2026 is no leap year, so it has no 29 February.
    for (const char* text :
         {"", "2026-03-05 15:00:0", "<html><body>Bad gateway</body></html>", "2026-03-05 15:00:xx",
          "2026-13-05 15:00:00", "2026-02-29 15:00:00", "2026-03-05 24:00:00", "2026-03-05 15:60:00",
          "2026--3-05 15:00:00", "0000-01-01 00:00:00"})
        EXPECT_EQ(readTime(text), std::nullopt) << text;
}

TEST(Answers, AnAnswerOfTheWrongShapeReadsAsNothing) {
    // One bad part spoils the whole: an error that is not text hides a sound rank, and one bad
    // standing refuses its list. 4294967296 is 2 to the power of 32, which would wrap to 0 in a
    // 32-bit integer.
    const std::string bodies[] = {
        "",
        "7",
        "{}",
        R"({"rank":1)",
        R"({"rank":"1"})",
        R"({"rank":1.5})",
        R"({"rank":4294967296})",
        R"({"rank":1,"error":7})",
        R"({"rank":0.00000000000000000001e-2147483639})",
        R"([7])",
        R"([{"name":"Ann","score":1}])",
        R"([{"name":"Ann","score":1,"weapon":1},{"name":null,"score":1,"weapon":1}])",
        std::string(500000, '[') + std::string(500000, ']'),
    };
    for (const std::string& body : bodies) {
        const JsonDocument answer = parseAnswer(body);
        EXPECT_FALSE(readInt(answer, "rank") || readError(answer) || readStandings(answer))
            << body.substr(0, 80);
    }
}

TEST(Answers, ANameBecomesOneShortLineOfPlainText) {
    // 32 letters of 3 bytes each are kept although they take 96 bytes, so the limit counts
    // letters. A 33rd is replaced by three dots.
    std::string hangul;
    for (int letter = 0; letter < 32; ++letter)
        hangul += "가";
    const std::pair<std::string, std::string> names[] = {
        {R"(%s%n {} \"[[[[[[[[[[[[[[[[[[[[)", "%s%n {} \"[[[[[[[[[[[[[[[[[[[["},
        {R"(a\nb\u0000c)", "a b c"},
        {"Zoe-2000", "Zoe-2000"},
        {"a\xFF\xC3z", "az"},
        {hangul, hangul},
        {hangul + "나", hangul + "..."},
    };
    for (const auto& [sent, shown] : names) {
        const auto standings =
            readStandings(parseAnswer(R"([{"score":1,"weapon":2,"name":")" + sent + "\"}]"));
        ASSERT_TRUE(standings) << sent;
        EXPECT_EQ(standings->front().name, shown);
    }
}

TEST(FormText, NoValueCanReachOutOfItsFieldOrSegment) {
    EXPECT_EQ(formText({{"name", "A&id=b +%가"}, {"score", -3}}), "name=A%26id%3Db+%2B%25%EA%B0%80&score=-3");
    // Dots are escaped as well as slashes, so ".." cannot lead up a folder. A space becomes %20
    // here but + in a form.
    EXPECT_EQ(pathSegment("../a b?"), "%2E%2E%2Fa%20b%3F");
}

} // namespace
} // namespace zorp
