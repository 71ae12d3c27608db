/*
 * Turns the lines of an effect or a piece of music into a flat list of notes with absolute starts.
 * Each line either changes a setting, adds bars to an instrument's voice in the current section,
 * or plays sections by copying their notes to the end of the score. Lines take effect in order, so
 * a section must have its notes before it is played, and notes added to it later do not change
 * what was already copied. Finishing moves the score out, so a reader serves for one score.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace bake {
namespace {

using Words = std::span<const std::string>;

/// What one instrument plays in one section.
struct Voice {
    Line firstLine;
    // Starts count from the beginning of the section; they become absolute only when the section
    // is played.
    std::vector<Note> notes;
    int steps = 0;
};

using Section = std::map<std::string, Voice>;

// The added plus makes getline return a last empty piece too: "C4+" gives "C4" and "", so a
// dangling plus reaches the caller instead of vanishing. "C4+E4" gives just its two notes.
std::vector<std::string> splitAtPlus(const std::string& word) {
    std::vector<std::string> pieces;
    std::istringstream stream(word + '+');
    for (std::string piece; std::getline(stream, piece, '+');)
        pieces.push_back(piece);
    return pieces;
}

std::vector<int> readChord(const Line& line, const std::string& word, const Instrument& instrument) {
    if (word == "x" && instrument.drumPitch)
        return {*instrument.drumPitch};
    std::vector<int> pitches;
    for (const auto& note : splitAtPlus(word))
        pitches.push_back(readPitch(line, note));
    return pitches;
}

void addStep(Voice& voice, const Line& line, const std::string& word, const Instrument& instrument) {
    if (word == "-") {
        // A hold must touch the end of the last note. In "C4 - . -" the note covers steps 0 and 1
        // and the rest takes step 2, so the last hold, at step 3, fails. The voice outlives the
        // line, so a hold may continue a note from the bar or the line before.
        if (voice.notes.empty() || voice.notes.back().start + voice.notes.back().length != voice.steps)
            line.fail("\"-\" has no note to hold");
        ++voice.notes.back().length;
    } else if (word != ".") {
        voice.notes.push_back({&instrument, readChord(line, word, instrument), voice.steps});
    }
    ++voice.steps;
}

class ScoreReader {
public:
    explicit ScoreReader(const Instruments& instruments) : m_instruments(instruments) {}

    void read(const Line& line) {
        const auto words = line.words();
        if (words.size() < 2)
            line.fail("expected a setting and its value, or an instrument and its notes");
        const auto& keyword = words[0];
        const Words values = Words(words).subspan(1);
        // Tested before the keywords, so a line with bars is read as notes even if its instrument
        // is called "play" or "step".
        if (values[0] == "|")
            readBars(line, keyword, values.subspan(1));
        else if (keyword == "play")
            for (const auto& layers : values)
                play(line, splitAtPlus(layers));
        else if (values.size() == 1)
            readSetting(line, keyword, values[0]);
        else
            line.fail("a setting takes one value, and notes begin with \"|\"");
    }

    Score finish() && {
        // An effect is too short to need sections: what stands outside any is played as it is.
        if (const auto loose = m_sections.find(""); loose != m_sections.end())
            play(loose->second.begin()->second.firstLine, {""});
        return std::move(m_score);
    }

private:
    void readSetting(const Line& line, const std::string& setting, const std::string& value) {
        if (setting == "step")
            m_score.stepSeconds = readNumber(line, value, 0.005, 10);
        else if (setting == "peak")
            m_score.peak = readNumber(line, value, 0.01, 1);
        else if (setting == "bar")
            m_barSteps = line.toInt(value);
        else if (setting != "section")
            line.fail(fmt::format("unknown setting \"{}\"", setting));
        else if (m_sections.contains(value))
            line.fail(fmt::format("there is already a section \"{}\"", value));
        else
            m_section = value;
    }

    void readBars(const Line& line, const std::string& name, Words words) {
        if (!m_instruments.contains(name))
            line.fail(fmt::format("unknown instrument \"{}\"", name));
        if (words.empty() || words.back() != "|")
            line.fail("notes end with \"|\"");
        // Further lines for the same instrument and section extend the existing voice, which keeps
        // its first line for error messages.
        Voice& voice = m_sections[m_section].try_emplace(name, Voice{line}).first->second;
        int barStart = voice.steps;
        for (const auto& word : words) {
            if (word != "|") {
                addStep(voice, line, word, m_instruments.at(name));
                continue;
            }
            // The exchange also marks where the next bar starts. The opening "|" was removed by
            // the caller, so each one met here closes a bar.
            const int steps = voice.steps - std::exchange(barStart, voice.steps);
            if (steps == 0)
                line.fail("a bar is empty");
            if (m_barSteps && steps != *m_barSteps)
                line.fail(fmt::format("a bar has {} steps instead of {}", steps, *m_barSteps));
        }
    }

    /// Appends the sections, sounding together for as long as their longest voice.
    void play(const Line& line, const std::vector<std::string>& sections) {
        std::vector<const Voice*> voices;
        for (const auto& name : sections) {
            if (!m_sections.contains(name))
                line.fail(fmt::format("no section \"{}\" has notes above this line", name));
            for (const auto& [instrument, voice] : m_sections.at(name))
                voices.push_back(&voice);
        }
        // There is a longest voice to find, because a section enters the map together with its
        // first voice.
        const int steps = std::ranges::max(voices, {}, &Voice::steps)->steps;
        for (const Voice* voice : voices)
            repeatToFill(*voice, steps);
        // Moved on only after the last voice is copied, since each of them starts from the old
        // count.
        m_score.steps += steps;
    }

    void repeatToFill(const Voice& voice, int steps) {
        // Only whole repeats fit: a voice of 4 steps plays four times against one of 16, while one
        // of 6 is refused.
        if (steps % voice.steps != 0)
            voice.firstLine.fail(fmt::format("{} steps cannot be repeated to fill {}", voice.steps, steps));
        for (int offset = 0; offset < steps; offset += voice.steps)
            for (Note note : voice.notes) {
                note.start += m_score.steps + offset;
                m_score.notes.push_back(std::move(note));
            }
    }

    const Instruments& m_instruments;
    std::map<std::string, Section> m_sections;
    std::string m_section;
    std::optional<int> m_barSteps;
    Score m_score;
};

} // namespace

Score readScore(std::span<const Line> lines, const Instruments& instruments) {
    ScoreReader reader(instruments);
    for (const Line& line : lines)
        reader.read(line);
    return std::move(reader).finish();
}

} // namespace bake
