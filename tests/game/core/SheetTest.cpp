/*
 * Checks how text is cut into fields and how a sheet becomes a table of records, keyed by the
 * first column, whose fields are named by the header line.
 */
#include "game/core/GameManager.h"
#include "support/GameTest.h"

namespace zorp {
namespace {

using SheetTest = GameTest;

// Quotes are stripped only when they enclose a whole field, so "x"y keeps its own. One that never
// closes is dropped and the commas after it cut again. Empty text gives one empty field, and an
// empty delimiter cuts nothing.
TEST(Split, CutsAtDelimitersAndHonoursQuotesOnlyForCommas) {
    const struct {
        std::string_view text, delimiter;
        std::vector<std::string> fields;
    } cases[] = {
        {"", ",", {""}},
        {"a,,b,", ",", {"a", "", "b", ""}},
        {"a,b", "", {"a,b"}},
        {"a\r\nb\r\n", "\r\n", {"a", "b", ""}},
        {R"(slime,"1,5",7)", ",", {"slime", "1,5", "7"}},
        {R"(a,"c,d")", ",", {"a", "c,d"}},
        {R"("",a,"c")", ",", {"", "a", "c"}},
        {R"(a,"x"y,z)", ",", {"a", R"(x"y)", "z"}},
        {R"(a,"open,z)", ",", {"a", "open", "z"}},
        {R"(5" nail,")", ",", {R"(5" nail)", ""}},
        {R"("0_1"_2)", "_", {R"("0)", R"(1")", "2"}},
    };
    for (const auto& [text, delimiter, fields] : cases)
        EXPECT_EQ(GameManager::split(text, delimiter), fields) << text;
}

TEST_F(SheetTest, AnyLineEndReadsAlikeAndALaterRecordReplacesAnEarlierOne) {
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        writeAsset("units.csv", fmt::format("name,hp,ap{0}slime,1,2{0}wolf,3,4{0}slime,5{0}", end));
        SheetTable table;
        GameManager::loadCSV(table, "units.csv");
        // The second slime has no ap, and the first one's 2 is not carried over, as the record is
        // replaced whole. The empty key comes from the empty line after the last line end.
        EXPECT_EQ(table,
                  (SheetTable{{"slime", {{"hp", "5"}}}, {"wolf", {{"hp", "3"}, {"ap", "4"}}}, {"", {}}}));
    }
}

TEST_F(SheetTest, AMissingOrRaggedSheetIsReportedAndWhatItHoldsIsKept) {
    SheetTable table;
    writeAsset("ragged.csv", "name,hp\nslime,1,2,3\nwolf,4");
    for (const char* file : {"ragged.csv", "absent.csv"}) {
        GameManager::loadCSV(table, file);
        expectMissing(file);
    }
    // The two surplus fields of slime are dropped and its hp kept. The absent file leaves the
    // table as it was.
    EXPECT_EQ(table, (SheetTable{{"slime", {{"hp", "1"}}}, {"wolf", {{"hp", "4"}}}}));
}

} // namespace
} // namespace zorp
