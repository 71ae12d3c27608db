/*
 * Runs the sheet and story checks on a tiny set of files that passes, then spoils one piece of
 * text at a time and expects a mistake at a known line. kContent holds the files by name, and
 * check() writes them to a temporary folder, reads them as Tables and Story and runs the checks in
 * order. Because the files refer to each other, a change in one may be reported in another. The
 * last two tests use the game's own content instead.
 */
#include "bake/sheets/Checks.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using Files = std::map<std::string, std::string>;

// The smallest content that passes: one quest in the vale, and the one that opens the pass.
const Files kContent = {
    {"unitStat.csv", "name,hp,ap,dp,sp,exp,coin,drop 0,drop 1,drop 2\n"
                     "slime,  20,7,0,20,5,3,jelly,jelly,jelly\n"
                     "yeti,   90,9,1,30,9,9,fur,fur,fur\n"
                     "meteor, 1000000,1,1,0,0,0,,,\n"},
    {"weaponStat.csv", "name,index,hp,ap,dp,gp,sp,price\nsword,0,,5,,,,50\n"},
    {"helmetStat.csv", "name,hp,ap,dp,gp,sp,price\nhat,8,,1,,,60\n"},
    {"shieldStat.csv", "name\n"},
    {"shoesStat.csv", "name\n"},
    {"itemStat.csv", "name,price,ability\njelly,10,\nfur,30,\n"},
    {"shop.csv", "name,item 0,item 1,item 2,item 3,item 4,item 5,item 6,item 7,item 8\nsmith,hat,,,,,,,,\n"},
    {"evolution.csv", "tier,max level,coin,ingredient 0,ingredient 0 count,ingredient 1,ingredient 1 count,"
                      "ingredient 2,ingredient 2 count,ingredient 3,ingredient 3 count\n"
                      "0,10,300,jelly,1,jelly,2,jelly,3,jelly,4\n"
                      "1,20,900,,,,,,,,\n"},
    {"npcEvent.csv", "row,npc name,level limit,event index,stage,item 0,item 0 count,item 1,item 1 count,"
                     "item 2,item 2 count,reward 0,reward 0 count,reward 1,reward 1 count\n"
                     "0,fairy,2,0,0_4_2,slime,3,jelly,2,,,exp,30,hat,1\n"
                     "1,fairy,15,99,0_4_2,,,,,,,,,,\n"},
    {"names.txt", "slime|a|가\nyeti|a|가\nmeteor|a|가\nsword|a|가\nhat|a|가\njelly|a|가\nfur|a|가\n"
                  "sword desc|a|가\nhat desc|a|가\njelly desc|a|가\nfur desc|Sheds %d|털 %d\n"
                  "fairy|a|가\nfairy idle talk|a|가\nfairy waiting talk|a|가\n"},
    {"script.txt", "event 0\n"
                   "fairy | Well, hello | 안녕\n"
                   "cue 1\n"
                   "adin | Hi | 응\n"
                   "A | Yes | 예\n"
                   "fairy | Good | 좋아\n"
                   "B | No | 싫어\n"
                   "play ending 0\n"
                   "after\n"
                   "fairy | Thanks | 고마워\n"
                   "ending 0\n"
                   "narrator | The end | 끝\n"
                   "event 99\n"
                   "fairy | Boom | 쾅\n"
                   "texts\n"
                   "credit0 | Us | 우리, 모두\n"},
};

// This must agree with kContent: the fairy lives in 0_4_2, the stage of both quests, and a quest
// moved to 0_3_2 fails. Slime and yeti are the monsters that drop jelly and fur.
const Residents kResidents = {{"0_4_2", {"fairy"}}, {"0_3_2", {"slime"}}, {"3_2_4", {"yeti"}}};

void check(const Files& files) {
    const TempFolder folder;
    for (const auto& [name, text] : files)
        folder.write(name, text);
    // Reading can already throw a Mistake, and the first one ends the run, so a case meets its own
    // message only if its files pass everything before.
    const Tables tables(folder.path());
    const Story story = readStory(folder.path());
    checkTables(tables);
    checkQuests(tables);
    checkSupply(tables, kResidents);
    checkTexts(story);
    checkScripts(tables, story);
}

TEST(Sheets, LoseTheirCommentsAndAlignment) {
    const TempFolder folder;
    const Sheet sheet(folder.write("a.csv", "# Note\nname,    hp, drop\n\nice yeti, 9,\n"));
    // The note, the blank line and the padding go, but the space inside "ice yeti" stays, and so
    // does the empty last cell, which keeps three cells under a header of three.
    EXPECT_EQ(sheet.csv(), "name,hp,drop\r\nice yeti,9,\r\n");
}

TEST(Sheets, ScriptsBecomeTheNumberedKeysThatTheGameReads) {
    const TempFolder folder;
    folder.write("deep/script.txt", kContent.at("script.txt"));
    // Keys come out sorted, and a cell with a comma is quoted. Lines of an event count from 0, so
    // the adin line is 1 and agrees with "cue 1", which itself writes no key. A and B become
    // options 0 and 1, what follows each goes under choose_0 or choose_1, and "play ending 0"
    // turns into a system line. The narrator's line has no speaker prefix.
    EXPECT_EQ(languageCsv(readStory(folder.path())), "key,english,korean\r\n"
                                                     "credit0,Us,\"우리, 모두\"\r\n"
                                                     "ending0_0,The end,끝\r\n"
                                                     "event0_0,\"fairy>Well, hello\",fairy>안녕\r\n"
                                                     "event0_1,adin>Hi,adin>응\r\n"
                                                     "event0_after_0,fairy>Thanks,fairy>고마워\r\n"
                                                     "event0_choose_0_0,fairy>Good,fairy>좋아\r\n"
                                                     "event0_choose_1_0,system>ending0,system>ending0\r\n"
                                                     "event0_option_0,Yes,예\r\n"
                                                     "event0_option_1,No,싫어\r\n"
                                                     "event99_0,fairy>Boom,fairy>쾅\r\n");
}

TEST(Sheets, AMistakeStopsTheBakeAtItsLine) {
    // If the unspoiled files failed, a case below might throw for the wrong reason.
    ASSERT_NO_THROW(check(kContent));

    // A level limit of 1 is too low after row 0's limit of 2, and 21 is above the highest max
    // level, 20. Taking one drop cell from yeti leaves 9 of 10. The byte B5 cannot begin a
    // character in UTF-8. Without "after", the line of thanks gets no event0_after_0 key, which is
    // reported at the quest in npcEvent.csv and not in the script.
    const struct {
        std::string file, from, to, message;
    } cases[] = {
        {"unitStat.csv", ",fur\n", "\n", "unitStat.csv:3: 9 cells under a header of 10"},
        {"unitStat.csv", ",fur\n", ",\n", "unitStat.csv:3: an empty drop cell"},
        {"unitStat.csv", ",fur\n", ",fir\n", "unitStat.csv:3: \"fir\" is neither"},
        {"unitStat.csv", "90", "9O", "unitStat.csv:3: \"9O\" is not the number"},
        {"unitStat.csv", "yeti", "slime", "unitStat.csv:3: there is already a row"},
        {"unitStat.csv", "1000000", "500", "unitStat.csv:4: a meteor must never be killed"},
        {"unitStat.csv", "yeti", "wolf", "unitStat.csv:3: daily quests ask for this from level 0"},
        {"weaponStat.csv", "sword,0", "sword,1", "weaponStat.csv:2: weapons are indexed"},
        {"itemStat.csv", "fur,30,", "hat,30,", "itemStat.csv:3: another sheet has"},
        {"itemStat.csv", "fur,30,", "fur,30,5", "itemStat.csv:3: an item heals only if"},
        {"evolution.csv", "1,20,900,,,,,,,,\n", "", "evolution.csv:2: this evolution cannot be bought"},
        {"evolution.csv", "900", "", "evolution.csv:3: without a coin cell"},
        {"evolution.csv", "jelly,4", "fur,4", "evolution.csv:2: \"fur\" cannot be found by this level"},
        {"npcEvent.csv", "1,fairy", "2,fairy", "npcEvent.csv:3: rows are numbered"},
        {"npcEvent.csv", "15,99", "15,0", "npcEvent.csv:3: each row needs its own event index"},
        {"npcEvent.csv", "15,99", "1,99", "npcEvent.csv:3: a lower level limit"},
        {"npcEvent.csv", "15,99", "21,99", "npcEvent.csv:3: no hero can reach"},
        {"npcEvent.csv", "slime,3", "slime,", "npcEvent.csv:2: \"item 0\" needs both"},
        {"npcEvent.csv", "slime,3", "hat,3", "npcEvent.csv:2: \"hat\" is not an item, a weapon or a monster"},
        {"npcEvent.csv", "slime,3", "yeti,3", "npcEvent.csv:2: \"yeti\" cannot be found by this level"},
        {"npcEvent.csv", "99,0_4_2,,", "99,0_4_2,fur,1", "npcEvent.csv:3: \"fur\" cannot be found"},
        {"npcEvent.csv", "exp,30", "xp,30", "npcEvent.csv:2: \"xp\" cannot be a reward"},
        {"npcEvent.csv", "0,0_4_2", "0,0_3_2", "npcEvent.csv:2: there is no \"fairy\" in a room"},
        {"names.txt", "hat desc", "cap desc", "helmetStat.csv:2: content/story has no text \"hat desc\""},
        {"names.txt", "털 %d", "털", "names.txt:11: only one language has \"%d\""},
        {"names.txt", "yeti|a|가", "yeti|a|", "names.txt:2: expected: key or speaker"},
        {"names.txt", "yeti|a", "yeti|\"a\"", "names.txt:2: a sheet cannot hold a straight double quote"},
        {"names.txt", "yeti|a", "yeti|\U0001F600", "names.txt:2: the game's fonts lack U+1F600"},
        {"names.txt", "yeti|a", "yeti|\xB5", "names.txt:2: this is not UTF-8"},
        {"names.txt", "yeti|a|가", "yeti|a|A: 가", "names.txt:2: a button is hinted as"},
        {"names.txt", "yeti|a", "yeti|Now (B: back)", "names.txt:2: a button is hinted as"},
        {"script.txt", "credit0", "slime", "script.txt:16: \"slime\" is already at"},
        {"script.txt", "cue 1", "cue 2", "script.txt:3: the line that follows is number 1"},
        {"script.txt", "Hi", "2 > 1", "script.txt:4: the game would take \">\""},
        {"script.txt", "after\n", "", "npcEvent.csv:2: content/story has no text \"event0_after_0\""},
    };
    for (const auto& mistake : cases) {
        Files files = kContent;
        auto& text = files.at(mistake.file);
        // Only the first match is replaced. A text that is no longer found gives npos, and
        // replace() then throws std::out_of_range, so an outdated case ends the test as a failure.
        text.replace(text.find(mistake.from), mistake.from.size(), mistake.to);
        EXPECT_THAT([&] { check(files); }, testing::ThrowsMessage<Mistake>(HasSubstr(mistake.message)));
    }
}

TEST(Sheets, TheGamesOwnTextsPassTheirChecks) {
    // This reads the real content, so it can fail after an edit to a text in content/story as well
    // as after a change to the checks.
    EXPECT_NO_THROW(checkTexts(readStory(ZORP_CONTENT_DIR "/story")));
}

TEST(Sheets, AStagedLineCannotLoseItsWordsUnnoticed) {
    const Tables tables(ZORP_CONTENT_DIR "/sheets");
    Story story = readStory(ZORP_CONTENT_DIR "/story");
    story.at("event101_99") = story.at("event101_98");
    EXPECT_THAT([&] { checkScripts(tables, story); }, testing::ThrowsMessage<Mistake>(HasSubstr("cue 99")));
}

} // namespace
} // namespace bake
