/*
 * Reads each sound file into blocks and bakes its effects and music, in order, to one WAV file
 * each. Instruments belong to their own file and must stand above the sounds that use them. Names
 * of sounds are shared by all the files, because each name becomes an output path.
 */
#include "bake/sound/Sounds.h"

#include "bake/sound/Mixdown.h"
#include "bake/sound/Wav.h"

#include <fmt/format.h>

#include <set>

namespace bake {
namespace {

/// A heading and the lines under it.
struct Block {
    Line heading;
    std::string kind;
    std::string name;
    std::vector<Line> body;
};

std::vector<Block> readBlocks(const std::filesystem::path& file) {
    std::vector<Block> blocks;
    for (const Line& line : readLines(file)) {
        const auto words = line.words();
        // Has to come before the first word is looked at.
        if (words.empty())
            line.fail("a quote is not closed");
        if (words[0] == "instrument" || words[0] == "effect" || words[0] == "music") {
            if (words.size() != 2)
                line.fail(fmt::format("\"{}\" takes one name", words[0]));
            // The body starts empty and collects the lines up to the next heading.
            blocks.push_back({line, words[0], words[1]});
        } else if (blocks.empty()) {
            line.fail("expected \"instrument\", \"effect\" or \"music\"");
        } else {
            blocks.back().body.push_back(line);
        }
    }
    return blocks;
}

// The score points into the instruments, so they have to live until the mix is done.
Samples perform(const Block& block, const Instruments& instruments) {
    const auto playback = block.kind == "music" ? Playback::Looped : Playback::Once;
    Samples samples = mixDown(readScore(block.body, instruments), playback);
    if (samples.empty())
        block.heading.fail(fmt::format("\"{}\" is silent", block.name));
    return samples;
}

} // namespace

void bakeSounds(const Oven& oven) {
    std::set<std::string> baked;
    for (const auto& file : filesUnder(oven.content() / "sound", ".sound")) {
        Instruments instruments;
        for (const Block& block : readBlocks(file)) {
            if (block.kind == "instrument") {
                // An instrument may share its name with a sound, as it writes no file.
                if (!instruments.emplace(block.name, readInstrument(block.body)).second)
                    block.heading.fail(fmt::format("there is already an instrument \"{}\"", block.name));
            } else if (baked.insert(block.name).second) {
                oven.write(fmt::format("sound/{}.wav", block.name), encodeWav(perform(block, instruments)));
            } else {
                block.heading.fail(fmt::format("there is already a sound \"{}\"", block.name));
            }
        }
    }
}

} // namespace bake
