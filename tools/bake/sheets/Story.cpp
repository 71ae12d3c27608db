/*
 * Reads the story's text files into one map of keyed texts and prints that map as the language
 * sheet. A line with a single cell is a directive that changes the reader's state; a line with
 * three cells is a text, whose key comes from that state. Headings set the script and restart its
 * count, spoken lines take the next number, and answers open a script of their own. Each file gets
 * a new reader, so no heading carries over, but all share the one map, so a key must be unique
 * across files.
 */
#include "bake/sheets/Story.h"

#include "bake/sheets/Sheet.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace bake {
namespace {

/// Reads one file, turning the lines of its scripts into the numbered keys that the game asks for.
class StoryReader {
public:
    explicit StoryReader(Story& story) : m_story(story) {}

    void read(const Line& line) {
        const auto cells = splitCells(line, '|');
        if (cells.size() == 1)
            direct(line);
        else if (cells.size() != 3 || cells[0].empty() || cells[1].empty() || cells[2].empty())
            line.fail("expected: key or speaker | English | Korean");
        else if (m_script.empty())
            add(cells[0], {line, cells[1], cells[2]});
        else if (cells[0] == "A" || cells[0] == "B")
            answer(cells[0] == "A" ? 0 : 1, {line, cells[1], cells[2]});
        else
            say(cells[0], {line, cells[1], cells[2]});
    }

private:
    void direct(const Line& line) {
        const auto words = line.words();
        if (line.text == "texts") {
            begin("");
        } else if (line.text == "after") {
            begin(event(line) + "_after");
        } else if (words.size() == 2 && (words[0] == "event" || words[0] == "ending")) {
            begin(fmt::format("{}{}", words[0], line.toInt(words[1])));
            // An ending clears the event, which bars answers and "after" below it and allows a
            // narrator.
            m_event = words[0] == "event" ? m_script : "";
        } else if (words.size() == 2 && words[0] == "cue") {
            // The number written in the file must be the one the next line will get, so adding or
            // removing a line above a cue is noticed.
            if (line.toInt(words[1]) != m_nextLine)
                line.fail(fmt::format("the line that follows is number {}", m_nextLine));
            m_cued = true;
        } else if (words.size() == 3 && words[0] == "play" && words[1] == "ending") {
            if (!m_script.starts_with(event(line) + "_choose"))
                line.fail("only an answer can play an ending");
            const auto trigger = fmt::format("system>ending{}", line.toInt(words[2]));
            // The trigger stands in for both languages and takes a line number, as speech does.
            addLine({line, trigger, trigger});
        } else {
            line.fail("neither a heading nor: key or speaker | English | Korean");
        }
    }

    const std::string& event(const Line& line) const {
        if (m_event.empty())
            line.fail("this belongs under an event");
        return m_event;
    }

    void begin(std::string script) {
        m_script = std::move(script);
        m_nextLine = 0;
    }

    // Under event 3, an A line becomes event3_option_0 and the lines after it event3_choose_0_0,
    // event3_choose_0_1 and so on. The key is built from the event, not the current script, so B
    // can follow A's replies.
    void answer(int option, const Text& text) {
        add(fmt::format("{}_option_{}", event(text.line), option), text);
        begin(fmt::format("{}_choose_{}", m_event, option));
    }

    void say(const std::string& speaker, Text text) {
        if (text.line.text.find('>') != std::string::npos)
            text.line.fail("the game would take \">\" for the end of a speaker's name");
        if (speaker != "narrator") {
            text.english.insert(0, speaker + '>');
            text.korean.insert(0, speaker + '>');
        } else if (!m_event.empty()) {
            text.line.fail("only an ending has a narrator");
        }
        addLine(std::move(text));
    }

    void addLine(Text text) {
        // exchange clears the mark as it is read, so a cue covers one line only.
        text.cued = std::exchange(m_cued, false);
        add(fmt::format("{}_{}", m_script, m_nextLine++), text);
    }

    void add(const std::string& key, const Text& text) {
        // emplace leaves an existing entry as it was, so on a clash entry points to the earlier
        // text.
        if (const auto [entry, isNew] = m_story.emplace(key, text); !isNew)
            text.line.fail(fmt::format("\"{}\" is already at {}:{}", key, entry->second.line.file.string(),
                                       entry->second.line.number));
    }

    Story& m_story;
    std::string m_event;  // "event3" anywhere under that heading
    std::string m_script; // what the next line's key starts with; empty among plain texts
    int m_nextLine = 0;
    bool m_cued = false;
};

} // namespace

Story readStory(const std::filesystem::path& folder) {
    Story story;
    for (const auto& file : filesUnder(folder, ".txt")) {
        StoryReader reader(story);
        for (const auto& line : readLines(file))
            reader.read(line);
    }
    return story;
}

std::string languageCsv(const Story& story) {
    std::string csv = csvRecord(std::array<std::string, 3>{"key", "english", "korean"});
    for (const auto& [key, text] : story)
        csv += csvRecord(std::array{key, text.english, text.korean});
    return csv;
}

} // namespace bake
