/*
 * Feeds short quest rows and texts to the game as assets and plays conversations by key presses. A
 * walk into a character starts an event, listen() presses A through its lines, and answer()
 * settles the question at which listen() stops. The world's m_talkBox holds the spoken line and
 * the HUD's m_talkBox the answers.
 */
#include "TalkFixture.h"

namespace zorp {

void TalkFixture::writeQuests(const std::vector<std::string>& rows) {
    std::string sheet =
        "row,file,npc name,level limit,event index,event type,repeat,stage,item 0,item 0 count,"
        "item 1,item 1 count,item 2,item 2 count,reward 0,reward 0 count,reward 1,reward 1 count";
    // The running number becomes the row's index: a first row "edie,0,60,talk" is written as
    // "0,edie0.png,edie,0,60,talk".
    for (int index = 0; const std::string& row : rows)
        sheet += fmt::format("\r\n{},edie0.png,{}", index++, row);
    writeAsset("pinecragSheet/npcEvent-Table 1.csv", sheet);
}

void TalkFixture::addTexts(const std::vector<std::string>& texts) {
    writeAsset("pinecragSheet/language-Table 1.csv",
               fmt::format("key,english\r\n{}", fmt::join(texts, "\r\n")));
    languages().loadLanguageSheet();
}

void TalkFixture::bump(const std::string& character) {
    if (!world().getNPC(character))
        world().addNPC(world().m_player->position() + Vec2{24, 0}, character);
    walkInto(Key::Right);
}

void TalkFixture::walkInto(Key direction) {
    down(direction);
    const bool met = waitUntil([] { return world().m_eventRunning; });
    // Released before the assertion, which returns from the method on failure and would leave the
    // key held.
    up(direction);
    ASSERT_TRUE(met);
    wait(0.66);
}

std::string TalkFixture::line() {
    const auto typed = [] { return world().m_talkBox && world().m_talkBox->child("aPress"); };
    return world().m_talkBox && waitUntil(typed) ? texts(world().m_talkBox).at(0) : "";
}

std::vector<std::string> TalkFixture::listen(int count) {
    std::vector<std::string> heard;
    while (std::ssize(heard) < count && world().m_talkBox && !hud().m_talkBox) {
        // The line is read before the press, because reading waits for the typing to end and A on
        // an unfinished line only completes it.
        heard.push_back(line());
        expectTalkBoxInView();
        press(kA);
    }
    return heard;
}

void TalkFixture::answer(Key button) {
    ASSERT_TRUE(hud().m_talkBox);
    wait(0.8);
    press(button);
    wait(1.1);
}

std::string TalkFixture::balloonOf(std::string_view character) {
    const auto* balloon = world().getNPC(character)->child<Sprite>("questState");
    return balloon ? balloon->picture().name : "";
}

void TalkFixture::expectTalkBoxInView() {
    constexpr Rect kBetweenTheBars{30, 700, 690, 527};
    const Rect box = world().m_talkBox->screenBox();
    // Two opposite corners are enough to place an upright box inside the other.
    EXPECT_TRUE(kBetweenTheBars.contains(box.origin()) && kBetweenTheBars.contains({box.right(), box.top()}))
        << world().m_talkText;
}

} // namespace zorp
