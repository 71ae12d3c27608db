/*
 * Checks the sound baker by the wav files that it writes. The text of a test goes through a folder
 * on disk and bakeSounds and comes back as a string of bytes, which a Recording turns into samples
 * of about -1 to 1. Pitch, length, peak and loop seam are then measured on those samples, so the
 * tests depend on what is heard and not on how it is made. The last test bakes the game's own
 * content and holds it to limits of length and loudness.
 */
#include "bake/Source.h"
#include "bake/sound/Sounds.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kRate = 44100;
constexpr size_t kHeaderSize = 44;

// A mistake in the text leaves bakeSounds as an exception, so the read is reached only after a
// bake that worked.
std::string bakeText(std::string_view text) {
    const TempFolder folder;
    folder.write("content/sound/test.sound", text);
    bake::bakeSounds({folder.path() / "content", folder.path()});
    return bake::readFile(folder.path() / "sound/test.wav");
}

struct Recording {
    explicit Recording(const std::string& wav) {
        // Samples are little-endian pairs of bytes: FF 7F joins to 0x7FFF, which is 32767 and
        // becomes 1.0. The cast to int16_t turns the upper half of the range negative.
        for (size_t i = kHeaderSize; i < wav.size(); i += 2)
            samples.push_back(int16_t(uint8_t(wav[i]) | uint8_t(wav[i + 1]) << 8) / 32767.0);
    }

    double seconds() const { return double(samples.size()) / kRate; }
    // Needs at least one sample, as an empty range has no largest value.
    double peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

    /// How far the loop's first sample is from where its last two were heading.
    double seam() const { return std::abs(samples[0] - (2 * samples.end()[-1] - samples.end()[-2])); }

    /// The pitch of a plain wave over a tenth of a second.
    double hertzAt(double time) const {
        const auto tenth = std::span(samples).subspan(size_t(time * kRate), kRate / 10);
        int cycles = 0;
        // Counts the upward crossings of zero in 4410 samples. A 440 Hz wave has about 44, which
        // gives 440, and silence gives 0. The result moves in steps of 10, which is why the tests
        // allow a difference of 11.
        for (size_t i = 1; i < tenth.size(); ++i)
            cycles += tenth[i - 1] < 0 && tenth[i] >= 0;
        return cycles * 10;
    }

    std::vector<double> samples;
};

TEST(Sound, IsASixteenBitMonoWav) {
    const auto wav = bakeText("instrument a\nmusic test\nstep 1\na | A4 |");
    // One step of a second is 44100 samples of two bytes, 88200 in all. The size after RIFF counts
    // 36 bytes of header as well: 88236, or 0x158AC.
    EXPECT_EQ(wav.size(), kHeaderSize + 2 * kRate);
    EXPECT_EQ(wav.substr(0, kHeaderSize),
              "RIFF\xAC\x58\x01\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\x01\0\2\0\x10\0"
              "data\x88\x58\x01\0"sv);
}

TEST(Sound, PlaysItsSectionsInOrderInTuneAndInTime) {
    const Recording music(bakeText(R"(
        instrument plain
            wave sine
        instrument rising
            slide 12 0.05
        instrument broken
            wave triangle
            arpeggio 0.2
        music test
            peak 0.25
            step 0.2
            section tune
            plain  | A4 - . C#6 |
            section twice
            rising | Bb4 . |
            section silence
            plain  | . . . . |
            section chord
            broken | A3+E5 - |
            play twice+silence tune chord)"));

    // In the order played: the two steps of "twice" repeat to fill the four of "silence", then
    // come the tune and the chord. Bb4 has slid up 12 semitones, from 466 to 932 Hz, and the
    // arpeggio gives A3 and E5 a step each.
    const double hertzOfStep[] = {932, 0, 932, 0, 440, 440, 0, 1109, 220, 659};
    ASSERT_DOUBLE_EQ(music.seconds(), 2);
    EXPECT_NEAR(music.peak(), 0.25, 0.001);
    // The tenth of a second measured starts 0.08 into the step, after the slide of 0.05 is over,
    // and ends at 0.18, before the next step.
    for (int step = 0; const double hertz : hertzOfStep)
        EXPECT_NEAR(music.hertzAt(0.2 * step++ + 0.08), hertz, 11) << "step " << step;
}

TEST(Sound, AnEchoLengthensAnEffectButWrapsRoundALoop) {
    const std::string bell = "instrument bell\nwave sine\necho 0.2 0.1\n";
    const std::string score = " test\nstep 0.2\nbell | . A4 |";
    const Recording effect(bakeText(bell + "effect" + score));
    const Recording music(bakeText(bell + "music" + score));

    // The note sounds from 0.2 to 0.4 and its echo from 0.4 on. The effect grows to hold the echo,
    // while the music keeps its two steps and has the echo at its start.
    EXPECT_EQ(effect.hertzAt(0.05), 0);
    EXPECT_NEAR(effect.hertzAt(0.45), 440, 11);
    EXPECT_DOUBLE_EQ(music.seconds(), 0.4);
    EXPECT_NEAR(music.hertzAt(0.05), 440, 11);
}

TEST(Sound, AMistakeStopsTheBakeWithItsFileAndLine) {
    // The line "instrument a" is put before each text, so a case's own first line is number 2. A
    // silent sound is reported at the line that names it, not at its notes.
    const std::pair<std::string, std::string> cases[] = {
        {"wave kazoo", "2: unknown wave"},
        {"wobble 3", "2: unknown setting"},
        {"envelope 0.1 0.1", "2: \"envelope\" takes 4"},
        {"echo 0.1 1", "2: 1 is not between"},
        {"instrument a", "2: there is already an instrument"},
        {"effect e\nb | C4 |", "3: unknown instrument"},
        {"effect e\na | H4 |", "3: \"H4\" is not a note"},
        {"effect e\na | C4+ |", "3: \"\" is not a note"},
        {"effect e\na | C4 . - |", "3: \"-\" has no note"},
        {"effect e\na | |", "3: a bar is empty"},
        {"effect e\na | C4", "3: notes end with"},
        {"effect e\na | . |", "2: \"e\" is silent"},
        {"effect e\na | C4 |\nmusic e", "4: there is already a sound"},
        {"music m\nsection s\na | C4 |", "2: \"m\" is silent"},
        {"music m\nbar 2\na | C4 - | C4 |", "4: a bar has 1 steps instead of 2"},
        {"music m\nplay chorus", "3: no section \"chorus\""},
        {"instrument b\nmusic m\na | C4 - - |\nb | C4 - |", "5: 2 steps cannot be repeated to fill 3"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { bakeText("instrument a\n" + mistake.first); },
                    ThrowsMessage<bake::Mistake>(HasSubstr("test.sound:" + mistake.second)));
}

TEST(Sound, TheGamesMusicLoopsCleanlyAndItsEffectsAreShort) {
    const TempFolder out;
    bake::bakeSounds({ZORP_CONTENT_DIR, out.path()});
    const auto files = bake::filesUnder(out.path(), ".wav");
    ASSERT_GE(files.size(), 18);

    for (const auto& file : files) {
        SCOPED_TRACE(file.filename());
        const Recording sound(bake::readFile(file));
        if (file.stem().string().ends_with("_bgm")) {
            EXPECT_GE(sound.seconds(), 40);
            EXPECT_LT(sound.seam(), 0.005);
            EXPECT_LT(sound.peak(), 0.35);
        } else {
            EXPECT_LT(sound.seconds(), 2.1);
            // An effect that began or ended far from zero would click.
            EXPECT_LT(std::abs(sound.samples.front()) + std::abs(sound.samples.back()), 0.002);
            EXPECT_LT(sound.peak(), 0.66) << "no room is left for the music";
        }
    }
}

} // namespace
