// Every asset that the code or the data names exists, whether or not any other test plays as far as it.

#include "assets/Literals.h"
#include "desktop/Options.h"
#include "engine/text/Fonts.h"
#include "engine/tilemap/TileMap.h"
#include "game/core/GameManager.h"
#include "game/core/RoomId.h"
#include "game/hud/Screen.h"
#include "support/GameTest.h"

#include <pugixml.hpp>

#include <regex>
#include <set>

namespace zorp {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

using Names = std::set<std::string>;
using Faults = std::vector<std::string>;

enum class Kind { File, Font, Animation, Widget, TextKey };

// A literal that stands as this argument, counted from 0, of a function with this name is a name
// of this kind.
struct Parameter {
    std::string_view call;
    int argument;
    Kind kind;
};

// A function may have several rows. `setTextOf` takes a widget as argument 1 and a text key as
// argument 2; `runAnimation` is listed twice because its animation may come first or second.
constexpr Parameter kParameters[] = {
    {"textOf", 0, Kind::TextKey},
    {"getText", 0, Kind::TextKey},
    {"findText", 0, Kind::TextKey},
    {"scriptLine", 0, Kind::TextKey},
    {"setTextOf", 2, Kind::TextKey},
    {"setLocalizedString", 1, Kind::TextKey},
    {"unrollTitle", 1, Kind::TextKey},
    {"toast", 0, Kind::TextKey},
    {"refuse", 0, Kind::TextKey},
    {"exchangeOffer", 0, Kind::TextKey},
    {"showAnswer", 3, Kind::TextKey},
    {"openStore", 2, Kind::TextKey},
    {"addNPC", 1, Kind::TextKey},
    {"getNPC", 0, Kind::TextKey},
    {"animate", 0, Kind::Animation},
    {"replaceBySpinning", 1, Kind::Animation},
    {"findAnimation", 0, Kind::Animation},
    {"runAnimation", 0, Kind::Animation},
    {"runAnimation", 1, Kind::Animation},
    {"addDust", 1, Kind::Animation},
    {"sway", 1, Kind::Animation},
    {"need", 0, Kind::Widget},
    {"child", 0, Kind::Widget},
    {"setText", 1, Kind::Widget},
    {"setTextOf", 1, Kind::Widget},
};

/// What the scan would misjudge.
const Names kExcused = {
    "boy",                                   // not a name, but how those of a figure's animations begin
    "aPress",                                // the talk box names this node through a constant
    "lblChallenge", "btnMenu0", "btnMenu{}", // also used by sources that load another screen
};

/// What a literal must be, by its form or by the function that takes it.
std::optional<Kind> kindOf(const Literal& literal) {
    // The form is tried before the function, so a text ending in ".png" is a file whoever takes
    // it. A widget's prefix must be followed by a capital, a digit or a brace: "lblTitle" fits,
    // "image" does not.
    static const std::pair<std::regex, Kind> kForms[] = {
        {std::regex(R"(.+\.(png|plist|csb|json|tmx|wav|csv))"), Kind::File},
        {std::regex(R"(.+\.(ttf|otf))"), Kind::Font},
        {std::regex(R"((lbl|btn|img|spt)[A-Z0-9{][^.]*)"), Kind::Widget},
    };
    for (const auto& [form, kind] : kForms)
        if (std::regex_match(literal.text, form))
            return kind;
    for (const auto& [call, argument, kind] : kParameters)
        if (literal.call == call && literal.argument == argument)
            return kind;
    return std::nullopt;
}

/// A "{}" in the name stands for anything.
bool isAmong(const Names& names, const std::string& name) {
    if (name.find("{}") == name.npos)
        return names.contains(name);
    // The special characters are escaped first, so that the ".+" put in afterwards keeps its
    // meaning. "map{}.tmx" becomes `map.+\.tmx`, which fits "map12.tmx" but not "map.tmx".
    const std::string escaped = std::regex_replace(name, std::regex(R"([.+*?^$|()\[\]\\])"), R"(\$&)");
    const std::regex form(std::regex_replace(escaped, std::regex(R"(\{\})"), ".+"));
    return std::ranges::any_of(names,
                               [&](const std::string& known) { return std::regex_match(known, form); });
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            found.push_back(entry.path().lexically_relative(folder));
    return found;
}

Names entriesOf(std::string_view plistFile) {
    pugi::xml_document plist;
    plist.load_string(required(files().read(plistFile), std::string(plistFile)).c_str());
    Names names;
    // Only the first dictionary inside the outermost one is read; its keys are the names.
    for (const auto key : plist.child("plist").child("dict").child("dict").children("key"))
        names.insert(key.child_value());
    return names;
}

/// The fixture fails a test for whatever the engine reports missing, so to load a map or a layout is to check
/// it.
class NamesTest : public GameTest {
protected:
    // The game is launched before anything is read through it, and the sheets must be learnt
    // before the language table is taken from them. `at` throws if that table was not found.
    void SetUp() override {
        launch();
        m_known[Kind::File] = entriesOf("_zorpvale.plist");
        m_known[Kind::Animation] = entriesOf("animations.plist");
        for (const fs::path& file : filesUnder(desktop::defaultAssetFolder()))
            learn(file);
        for (const auto& [key, row] : m_sheets.at("language-Table 1"))
            m_known[Kind::TextKey].insert(key);
    }

    // Notes a file under its relative path and its bare name, each only if the engine finds it so.
    // Sheets, maps and layouts are also loaded, for the names inside them.
    void learn(const fs::path& file) {
        for (const fs::path& name : {file, file.filename()})
            if (files().exists(name.string()))
                m_known[Kind::File].insert(name);
        if (file.extension() == ".csv")
            GameManager::loadCSV(m_sheets[file.stem()], file);
        else if (file.extension() == ".tmx")
            m_alwaysAtHand.merge(nodeNames(TileMap::load(file)));
        else if (file.parent_path() == "UI" && file.stem() != "Styles")
            m_widgets[file.filename()] = nodeNames(loadScreen(file));
    }

    static Names nodeNames(Node* root) {
        Names names;
        for (const Node* node : findAll(root))
            names.insert(node->name());
        return names;
    }

    /// A source that loads layouts has their widgets; one that loads none may be handed any screen.
    Names widgetsAtHand(const std::vector<Literal>& literals) const {
        // A layout counts as loaded when its file name stands in the source as a literal of its
        // own.
        const auto loads = [&](const auto& layout) {
            return std::ranges::count(literals, layout.first, &Literal::text) > 0;
        };
        const bool loadsAny = std::ranges::any_of(m_widgets, loads);
        Names names = m_alwaysAtHand;
        for (const auto& layout : m_widgets)
            if (!loadsAny || loads(layout))
                names.insert(layout.second.begin(), layout.second.end());
        return names;
    }

    /// Code also looks up the nodes that it has named itself.
    void learnNodeNames(const std::vector<Literal>& literals) {
        for (const Literal& literal : literals)
            if (literal.call == "setName")
                m_alwaysAtHand.insert(literal.text);
    }

    // A font has to offer a face for both a Latin and a Korean letter. The other kinds are looked
    // up in `m_known`, which has no fonts.
    bool exists(Kind kind, const std::string& name) {
        if (kind == Kind::Font)
            return fonts().letter(name, U'A', false).face && fonts().letter(name, U'한', false).face;
        return isAmong(m_known[kind], name);
    }

    bool cellExists(const std::string& column, const std::string& cell) {
        static const std::regex kNamesAThing(R"((item|drop|reward|ingredient) \d+|npc name)");
        if (column == "sprite" || column == "file")
            return exists(Kind::File, cell);
        // A cell that parses as a room gets "stage" put before it; any other is the map's name as
        // it stands.
        if (column == "stage")
            return exists(Kind::File, (RoomId::parse(cell) ? "stage" : "") + cell + ".tmx");
        // Columns such as "item 2" or "npc name" must hold text keys, with "exp" as the one
        // exception. Cells of the remaining columns name nothing and pass.
        return !std::regex_match(column, kNamesAThing) || cell == "exp" || exists(Kind::TextKey, cell);
    }

    /// In a table, a name is known by its company: the kind that most of its column is.
    std::optional<Kind> kindOfColumn(const std::vector<Literal>& literals, const std::string& column) {
        std::optional<Kind> best;
        Names texts;
        for (const Literal& literal : literals)
            if (!column.empty() && literal.column == column && !kindOf(literal))
                texts.insert(literal.text);
        auto most = std::ssize(texts) / 2;
        for (const Kind kind : {Kind::TextKey, Kind::Animation}) {
            const auto count =
                std::ranges::count_if(texts, [&](auto& text) { return m_known[kind].contains(text); });
            // Raising `most` makes a later kind win only with a higher count, so a tie stays with
            // text keys.
            if (count > most)
                most = count, best = kind;
        }
        return best;
    }

    Faults unknownNames(const std::vector<Literal>& literals) {
        // Replaced on every call, because the widgets within reach depend on the source being
        // judged.
        m_known[Kind::Widget] = widgetsAtHand(literals);
        Faults faults;
        for (const Literal& literal : literals) {
            // What a literal shows by itself goes before what its column suggests.
            const auto kind = kindOf(literal) ? kindOf(literal) : kindOfColumn(literals, literal.column);
            if (kind && !kExcused.contains(literal.text) && !exists(*kind, literal.text))
                faults.push_back(fmt::format("{}: {}", literal.line, literal.text));
        }
        return faults;
    }

    std::map<Kind, Names> m_known;
    std::map<std::string, Names> m_widgets;
    // Nodes of the maps and nodes named by `setName`, which any source may look up.
    Names m_alwaysAtHand;
    std::map<std::string, SheetTable> m_sheets;
};

// Two passes: the first reads every source and gathers the node names it sets, the second judges
// each source against all of them.
TEST_F(NamesTest, AllThatTheCodeNamesExists) {
    std::map<fs::path, std::vector<Literal>> sources;
    for (const fs::path& file : filesUnder(ZORP_SOURCE_DIR))
        if (*file.begin() == "game" || *file.begin() == "desktop")
            learnNodeNames(sources[file] =
                               literalsOf(required(readFile(ZORP_SOURCE_DIR / file), file.string())));
    // With no sources found, the loop below would pass without checking anything.
    ASSERT_FALSE(sources.empty());
    for (const auto& [file, literals] : sources)
        EXPECT_THAT(unknownNames(literals), IsEmpty()) << file;
}

TEST_F(NamesTest, AMisspeltNameIsCaught) {
    const auto literals = literalsOf(R"(
        add<Sprite>("coin.png"), add<Sprite>("coins.png"); // "comment.png"
        load(fmt::format("map{}.tmx", map)), load(fmt::format("mop{}.tmx", map));
        setTextOf(find(a, b), "lblTitle", on ? "yes" : "nope");
        textOf(name + " desc"), textOf(name + " dsec");
        screen->need<Button>(numbered("btnSlot", 1)), screen->need<Text>("Imag_4");
        runAnimation(sprite, "portal", true), runAnimation("protal", true);
        Entry table[] = {{"quest", "x"}, {"setting", "y"}, {"mapp", "z"}};)");
    EXPECT_THAT(unknownNames(literals), ElementsAre("2: coins.png", "3: mop{}.tmx", "4: nope", "5: {} dsec",
                                                    "6: Imag_4", "7: protal", "8: mapp"));

    // Naming "Hud.csb" narrows the widgets to that layout, so a label that only another screen has
    // is reported.
    const auto ofAnotherScreen = literalsOf(R"(loadScreen("Hud.csb"), need("lblHP"), need("lblStatHP"))");
    EXPECT_THAT(unknownNames(ofAnotherScreen), ElementsAre("1: lblStatHP"));
}

TEST_F(NamesTest, AllThatTheSheetsNameExists) {
    for (const auto& [sheet, table] : m_sheets) {
        for (const auto& [key, row] : table) {
            SCOPED_TRACE(fmt::format("{}, row {}", sheet, key));
            // A row with a sprite column is an item, whose key needs a text for its name and
            // another, with " desc" added, for its description.
            const bool isItem = row.contains("sprite");
            EXPECT_TRUE(!isItem || (exists(Kind::TextKey, key) && exists(Kind::TextKey, key + " desc")));
            for (const auto& [column, cell] : row)
                EXPECT_TRUE(cell.empty() || cellExists(column, cell)) << cell;
        }
    }
}

} // namespace
} // namespace zorp
