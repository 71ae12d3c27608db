#pragma once

#include "ShopFixture.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveKeys.h"

namespace zorp {

/// The bare room of the shops' tests, with quests and scripts of the tests' own.
class TalkFixture : public ShopFixture {
protected:
    explicit TalkFixture(Tables tables = Tables::OfTheTests) : ShopFixture(tables) {}

    /// Rows of npcEvent without their numbers: client, level, event, type, repeat, room, three requirements
    /// and two rewards.
    void writeQuests(const std::vector<std::string>& rows);
    /// "key,text" each. After the start, they join the game's texts.
    void addTexts(const std::vector<std::string>& texts);

    /// Walks into a character, who is put at the hero's right if need be, and waits out the step back.
    void bump(const std::string& character);
    void walkInto(Key direction);
    /// The line in the talk box, once it has been typed out; empty when there is no box.
    std::string line();
    /// Presses A through that many lines, or until the answers or the end, and returns them.
    std::vector<std::string> listen(int count = 1000);
    void answer(Key button);
    static std::string balloonOf(std::string_view character);
    static void expectTalkBoxInView();
};

} // namespace zorp
