/*
 * Checks that the story has the texts the tables call for, and that each text can be shown by the
 * game. checkScripts starts from the tables: it builds the keys that a unit, a good or an event
 * needs and looks them up. checkTexts starts from the story and tests each entry by itself. A
 * missing text is reported at the table row that needs it, a bad text at its own line.
 */
#include "bake/art/Lettering.h"
#include "bake/sheets/Checks.h"

#include <fmt/format.h>

namespace bake {
namespace {

struct StagedLine {
    int event;
    int line;
};

// The portal, the fairy's change, the star and the girl's walk happen on these lines, whatever they say.
constexpr StagedLine kStagedLines[] = {{100, 18}, {101, 20}, {101, 22}, {101, 99}, {101, 124},
                                       {102, 1},  {102, 3},  {102, 25}, {102, 26}};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::u32string charactersOf(const Line& line, const std::string& text) {
    try {
        // The path class serves as the decoder, which relies on narrow paths being UTF-8 on the
        // platform.
        return std::filesystem::path(text).u32string();
    } catch (const std::filesystem::filesystem_error&) {
        line.fail("this is not UTF-8");
    }
}

const Text& require(const Story& story, const SheetRow& row, const std::string& key) {
    const auto found = story.find(key);
    if (found == story.end())
        row.line.fail(fmt::format("content/story has no text \"{}\"", key));
    return found->second;
}

void checkNames(const Tables& tables, const Story& story) {
    for (const auto& unit : tables.units.rows())
        require(story, unit, unit.key);
    for (const auto* sheet : tables.goods())
        for (const auto& good : sheet->rows()) {
            require(story, good, good.key);
            require(story, good, good.key + " desc");
        }
}

void checkScript(const SheetRow& event, const Story& story) {
    const auto& client = event.text("npc name");
    const int index = event.number("event index");
    const auto key = [&](std::string_view part) { return fmt::format("event{}_{}", index, part); };

    // For event 3 the last of these is event3_0, the script's first line.
    for (const auto& text : {client, client + " idle talk", key("0")})
        require(story, event, text);

    const bool isErrand = !requirementsOf(event).empty();
    // A quest that asks for nothing may do without a choice, but once it has option_0 it needs
    // both answers and a reply to each.
    if (isErrand || story.contains(key("option_0")))
        for (const char* part : {"option_0", "choose_0_0", "option_1", "choose_1_0"})
            require(story, event, key(part));
    if (isErrand)
        for (const auto& text : {client + " waiting talk", key("after_0")})
            require(story, event, text);

    // The story reader accepts a cue only with its true line number, and here the cue must sit on
    // the number the game uses. Together they stop an inserted line from moving the staging onto
    // other words.
    for (const auto& staged : kStagedLines)
        if (staged.event == index)
            if (const auto& text = require(story, event, key(std::to_string(staged.line))); !text.cued)
                text.line.fail(fmt::format("the game stages this line: put \"cue {}\" before the words "
                                           "that go with it",
                                           staged.line));
}

/// The game's own hints name a button as "A.Yes" does; "A:" would be a second way of writing them.
bool hasColonHint(std::string_view text) {
    for (const std::string_view button : {"A:", "B:", "SELECT:", "START:"}) {
        // The search goes on after a hit that does not count: in "DATA: (A:" the first "A:"
        // follows a T and is passed over, while the one after the bracket is a hint.
        for (std::size_t at = text.find(button); at != std::string_view::npos; at = text.find(button, at + 1))
            if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '(')
                return true;
    }
    return false;
}

} // namespace

void checkTexts(const Story& story) {
    for (const auto& [key, text] : story) {
        // Only presence is compared, not how often a mark occurs.
        for (const char* mark : {"%d", "(yell)", "shyface"})
            if (contains(text.english, mark) != contains(text.korean, mark))
                text.line.fail(fmt::format("only one language has \"{}\"", mark));
        if (hasColonHint(text.english) || hasColonHint(text.korean))
            text.line.fail("a button is hinted as \"A.Yes\" is, with a full stop");
        // The speaker's name is already part of a spoken text, so its letters are tested too.
        for (const char32_t character : charactersOf(text.line, text.english + text.korean))
            if (!canLetter(character))
                text.line.fail(fmt::format("the game's fonts lack U+{:04X}", std::uint32_t(character)));
    }
}

void checkScripts(const Tables& tables, const Story& story) {
    checkNames(tables, story);
    for (const auto& event : tables.events.rows())
        checkScript(event, story);
}

} // namespace bake
