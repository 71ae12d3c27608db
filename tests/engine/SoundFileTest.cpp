/*
 * Builds WAV files byte by byte, has the engine read them, and compares what comes out with the
 * tune or the samples that went in. Streaming, decoding whole and seeking are checked on the
 * samples directly. The last tests go through a real speaker whose SDL driver writes to a file
 * instead of a sound card, so that file shows when the device opened and what it played. That
 * driver is chosen through environment variables, which must be set before the device opens.
 */
#include "engine/audio/Speaker.h"
#include "engine/sdl/Wav.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

namespace engine {
namespace {

using testing::HasSubstr;

// Format tags as a WAV header gives them. An extensible header puts the real tag further back, and
// the compressed kAdpcm serves only as a file to refuse.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kAdpcm = 2;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Writes the low bytes first, as WAV wants them: 44100 is 0xAC44 and becomes 44 AC. Count may be
// at most 4, the width of the value. Negative numbers arrive wrapped around, so their low bytes
// are already in two's complement.
void put(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

struct Layout {
    std::uint16_t tag;
    int channels;
    int rate;
    int bits;
};

/// A WAV file with `data` as its samples; `claimed` overrides the size that the data chunk gives.
std::string wavFile(Layout layout, const std::string& data, std::optional<std::uint32_t> claimed = {}) {
    const bool extensible = layout.tag == kExtensible;
    std::string format;
    put(format, layout.tag, 2);
    put(format, layout.channels, 2);
    put(format, layout.rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz mono at 16 bits gives 88200 and 2.
    put(format, layout.rate * layout.channels * layout.bits / 8, 4);
    put(format, layout.channels * layout.bits / 8, 2);
    put(format, layout.bits, 2);
    if (extensible) {
        // The size of the extension that follows: 2 bytes of valid bits, 4 of channel mask, and 16
        // that begin with the real format tag.
        put(format, 22, 2);
        put(format, layout.bits, 2);
        put(format, 0, 4);
        put(format, kPcm, 2);
        // The length must be given, since the text contains zero bytes and would otherwise end at
        // the first.
        format.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string file = "RIFF";
    // Counts what follows this field: "WAVE", then two chunks with 8 bytes of header each. A
    // 16-byte format and 400 bytes of samples give 436. It keeps to the real size even when the
    // data chunk claims another.
    put(file, 4 + 8 + format.size() + 8 + data.size(), 4);
    file += "WAVEfmt ";
    put(file, format.size(), 4);
    file += format;
    file += "data";
    put(file, claimed.value_or(data.size()), 4);
    return file + data;
}

/// A tone that swells and fades, between -0.8 and 0.8.
double tuneAt(double frame) {
    return 0.8 * std::sin(frame * 0.05) * std::sin(frame * 0.0031);
}

/// A few thousand frames of a tune in `layout`, the same on every channel.
std::string tune(Layout layout, int frames) {
    std::string data;
    for (int frame = 0; frame < frames; ++frame) {
        const double level = tuneAt(frame);
        for (int channel = 0; channel < layout.channels; ++channel) {
            if (layout.tag == kFloat) {
                const float sample = static_cast<float>(level);
                std::uint32_t bits = 0;
                // Copies the bits of the float. A cast would turn the fraction into 0.
                std::memcpy(&bits, &sample, sizeof bits);
                put(data, bits, 4);
            } else if (layout.bits == 8) {
                // 8-bit samples are unsigned with silence at 128, so a level of 0.8 becomes 230.
                // The wider ones below are signed around 0.
                put(data, static_cast<std::uint32_t>(std::lround(128 + level * 127)), 1);
            } else {
                // The largest sample of this width, 32767 for 16 bits. Working in double keeps the
                // 24-bit and 32-bit values exact enough to round.
                const double full = std::ldexp(1.0, layout.bits - 1) - 1;
                put(data, static_cast<std::uint32_t>(std::lround(level * full)), layout.bits / 8);
            }
        }
    }
    return data;
}

// Reads until a call returns 0 frames, so a short block doesn't end the loop. Only the frames just
// read are copied, as the rest of the block still holds older ones. Callers vary the block size,
// which must not change what is heard.
std::vector<std::int16_t> readAll(MusicStream& stream, std::size_t blockFrames) {
    std::vector<std::int16_t> all;
    std::vector<std::int16_t> block(blockFrames * kMixChannels);
    while (const std::size_t frames = stream.read(block))
        all.insert(all.end(), block.begin(),
                   block.begin() + static_cast<std::ptrdiff_t>(frames * kMixChannels));
    return all;
}

/// How many samples, of those that both have, differ by more than a step or two: SDL's converter rounds the
/// edges of a block its own way, and a misread layout is far off.
std::size_t farApart(std::span<const std::int16_t> a, std::span<const std::int16_t> b) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        count += std::abs(a[i] - b[i]) > 2;
    return count;
}

/// How many samples of `heard`, a tune written at `rate`, are more than a little off it. The last few are
/// left out, where the resampler rings as the track stops.
std::size_t offTune(std::span<const std::int16_t> heard, int rate) {
    constexpr double kLoudest = 32767;
    constexpr double kNear = 400;
    constexpr std::size_t kRinging = 32;
    const std::size_t frames = heard.size() / kMixChannels;
    std::size_t off = 0;
    // Adding on the left avoids subtracting from an unsigned count that may be smaller than
    // kRinging.
    for (std::size_t frame = 0; frame + kRinging < frames; ++frame) {
        const double expected = tuneAt(static_cast<double>(frame) * rate / kMixRate) * kLoudest;
        for (int channel = 0; channel < kMixChannels; ++channel)
            off += std::abs(heard[frame * kMixChannels + channel] - expected) > kNear;
    }
    return off;
}

TEST(SoundFile, ATrackOfAnyLayoutAndRateIsHeardAsWrittenWhetherStreamedOrDecodedWhole) {
    struct Case {
        const char* name;
        Layout layout;
    };
    const Case cases[] = {
        {"16-bit mono, as the game's own", {kPcm, 1, 44100, 16}},
        {"8-bit stereo at 22 kHz", {kPcm, 2, 22050, 8}},
        {"24-bit mono at 48 kHz", {kPcm, 1, 48000, 24}},
        {"float stereo", {kFloat, 2, 44100, 32}},
        {"extensible 32-bit stereo at 32 kHz", {kExtensible, 2, 32000, 32}},
    };
    constexpr int kFrames = 6000;
    const TempFolder folder;
    for (const Case& c : cases) {
        const auto file = folder.write("tune.wav", wavFile(c.layout, tune(c.layout, kFrames)));
        const auto stream = openWavStream(file);
        const std::pair<const char*, std::vector<std::int16_t>> heard[] = {
            {"streamed", readAll(*stream, 777)},
            {"whole", decodeWav(file).samples},
        };
        for (const auto& [how, samples] : heard) {
            // The track lasts equally long at the mix rate, so its frame count scales by the ratio
            // of the rates. The 16 frames allow for fractions and for what the resampler adds or
            // holds back at the ends.
            EXPECT_NEAR(samples.size(), 1.0 * kFrames * kMixRate / c.layout.rate * kMixChannels,
                        16 * kMixChannels)
                << c.name << ", " << how;
            EXPECT_EQ(offTune(samples, c.layout.rate), 0u) << c.name << ", " << how;
        }
    }
}

TEST(SoundFile, AStreamGoesBackToAnyFrameAndPlaysWhatACutShortFileHas) {
    const Layout layout{kPcm, 1, 44100, 16};
    const std::string data = tune(layout, 3000);
    const TempFolder folder;
    const auto stream = openWavStream(folder.write("tune.wav", wavFile(layout, data)));
    const auto all = readAll(*stream, 1024);
    // Stops here on a wrong length, because the subspan below relies on frame 1234 being there.
    ASSERT_EQ(all.size(), 3000u * kMixChannels);

    stream->seek(1234);
    const auto rest = readAll(*stream, 500);
    ASSERT_EQ(rest.size(), all.size() - 1234 * kMixChannels);
    // After a jump into the middle a step or two of rounding is allowed. From the very beginning
    // the samples must match exactly.
    EXPECT_EQ(farApart(rest, std::span(all).subspan(1234 * kMixChannels)), 0u);
    stream->seek(0);
    EXPECT_EQ(readAll(*stream, 4096), all);

    // A writer that never filled in the size, and one whose file was cut off in the middle of a frame.
    const auto unsized = openWavStream(folder.write("unsized.wav", wavFile(layout, data, 0xFFFFFFFF)));
    EXPECT_EQ(readAll(*unsized, 1024), all);
    // The header promises 6000 bytes and 2001 are there: 1000 whole frames of 2 bytes, and an odd
    // byte that must be dropped.
    const auto cut = openWavStream(folder.write("cut.wav", wavFile(layout, data.substr(0, 2001), 6000)));
    EXPECT_EQ(readAll(*cut, 1024).size(), 1000u * kMixChannels);
}

TEST(SoundFile, AFileThatIsNoPlayableSoundIsRefused) {
    const std::string samples(400, '\1');
    const std::string plain = wavFile({kPcm, 1, 44100, 16}, samples);
    const std::string noData = plain.substr(0, plain.find("data"));
    std::string noFormat = plain;
    // The new name is as long as the old one, so nothing moves and the format is merely hidden in
    // a chunk of an unknown kind.
    noFormat.replace(noFormat.find("fmt "), 4, "junk");
    const std::pair<const char*, std::string> cases[] = {
        {"text", "hello, this is no sound"},
        {"a header and no more", "RIFF....WAVEfmt "},
        {"compressed", wavFile({kAdpcm, 1, 44100, 4}, samples)},
        {"12-bit", wavFile({kPcm, 1, 44100, 12}, samples)},
        {"no channels", wavFile({kPcm, 0, 44100, 16}, samples)},
        {"no samples", noData},
        {"no format", noFormat},
    };
    const TempFolder folder;
    for (const auto& [name, bytes] : cases) {
        const auto file = folder.write("bad.wav", bytes);
        try {
            // The refusal must come on opening, before anything is read. An exception of a
            // different type isn't caught here and fails the test.
            openWavStream(file);
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("not a playable sound")) << name;
        }
    }
    EXPECT_THROW(decodeWav(folder.write("text.wav", "hello")), std::runtime_error);
}

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : m_name(name) { setenv(name, value.c_str(), 1); }
    // Removes the variable, whatever it held before. This also clears a value that setenv has put
    // there in the meantime. A copy would remove it a second time, so copying is ruled out.
    ~Setting() { unsetenv(m_name); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    // Not a copy, so the name must outlive the object, as a string literal does.
    const char* m_name;
};

/// The frames that SDL's disk device wrote, less the silence that it writes while nothing plays.
std::vector<std::int16_t> soundIn(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> sound;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        std::int16_t frame[2];
        std::memcpy(frame, &bytes[at], sizeof frame);
        if (frame[0] != 0 || frame[1] != 0)
            sound.insert(sound.end(), {frame[0], frame[1]});
    }
    return sound;
}

// Asks every 10 ms and gives up after 10 s, so that a device that never plays fails the test
// instead of hanging it.
bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(SoundFile, ResumingAfterTheDeviceWasClosedGoesOnWithTheMusicWhereItWas) {
    constexpr int kFrames = kMixRate;
    std::string data;
    std::vector<std::int16_t> track;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Runs from 1 to 20000 and never hits 0, which soundIn would drop. Neighbouring frames
        // differ, so a frame lost or played twice shows up.
        const auto level = static_cast<std::int16_t>(frame % 20000 + 1);
        put(data, static_cast<std::uint16_t>(level), 2);
        put(data, static_cast<std::uint16_t>(-level), 2);
        track.insert(track.end(), {level, static_cast<std::int16_t>(-level)});
    }
    const TempFolder folder;
    // Written at the mixer's own rate and channel count, so no resampling blurs the exact
    // comparison at the end.
    const auto file = folder.write("track.wav", wavFile({kPcm, 2, kMixRate, 16}, data));
    const auto before = folder.path() / "before.raw";
    const auto after = folder.path() / "after.raw";

    const Setting driver("SDL_AUDIODRIVER", "disk");
    const Setting output("SDL_DISKAUDIOFILE", before.string());
    auto speaker = openSpeaker();
    speaker->playMusic(file, false);
    // Waits for more than 2048 frames, so that the pause falls in the middle of the music.
    ASSERT_TRUE(waitFor([&] { return soundIn(before).size() > 2048 * kMixChannels; }));
    speaker->setPaused(false, true);
    const auto first = soundIn(before);

    // The variable is read when the device opens, so the new name has to be in place before the
    // music resumes. A second file leaves the first part as it was.
    setenv("SDL_DISKAUDIOFILE", after.c_str(), 1);
    speaker->setPaused(false, false);
    ASSERT_TRUE(waitFor([&] { return first.size() + soundIn(after).size() >= track.size(); }));
    // Closes the device, so that the second file is complete before it is read.
    speaker.reset();

    // Had the whole track played before the pause, the resuming would have gone untested.
    EXPECT_LT(first.size(), track.size());
    auto heard = first;
    const auto second = soundIn(after);
    heard.insert(heard.end(), second.begin(), second.end());
    // Equality shows that no frame was skipped or repeated where the two parts meet.
    EXPECT_EQ(heard, track);
}

TEST(SoundFile, TheDeviceOpensForTheFirstSoundAndNotBefore) {
    const TempFolder folder;
    const auto file = folder.write("beep.wav", wavFile({kPcm, 1, kMixRate, 16}, std::string(4096, '\x10')));
    const auto output = folder.path() / "out.raw";
    const Setting driver("SDL_AUDIODRIVER", "disk");
    const Setting sink("SDL_DISKAUDIOFILE", output.string());

    auto speaker = openSpeaker();
    speaker->setVolumes(1, 1);
    // The disk driver creates its file when the device opens, so the file's existence tells
    // whether that has happened. Setting the volumes must not be enough.
    EXPECT_FALSE(std::filesystem::exists(output));
    speaker->playEffect(1, file, 1);
    // Checked without waiting, so the device has to be open by the time playEffect returns.
    EXPECT_TRUE(std::filesystem::exists(output));
}

} // namespace
} // namespace engine
