/*
 * Checks the mixer by the exact samples it puts out, without an audio device. Tracks count their
 * own frames and effects hold one steady level, so each mixed value tells which frame of the music
 * was read and how many effects sounded with it. Start times are passed in by the tests, so
 * nothing depends on a real clock.
 */
#include "engine/audio/Mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

using std::chrono::milliseconds;
using testing::ElementsAreArray;

/// A track whose frame i holds i + 1 on the left and -(i + 1) on the right.
class Counting final : public MusicStream {
public:
    explicit Counting(std::int64_t frames) : m_frames(frames) {}

    // Returns frames, not samples, and leaves the rest of the span untouched once the track runs
    // out. A full span of 6 samples with 2 frames left gives 2.
    std::size_t read(std::span<std::int16_t> samples) override {
        std::size_t done = 0;
        for (; done < samples.size() / kMixChannels && m_next < m_frames; ++done, ++m_next) {
            samples[done * 2] = static_cast<std::int16_t>(m_next + 1);
            samples[done * 2 + 1] = static_cast<std::int16_t>(-(m_next + 1));
        }
        return done;
    }

    // The cap keeps a seek past the end at the end, where the next read returns 0.
    void seek(std::int64_t frame) override { m_next = std::min(frame, m_frames); }

private:
    std::int64_t m_frames;
    std::int64_t m_next = 0;
};

// Level and length count per channel: 10 frames make 10 * kMixChannels equal samples.
Sound steady(std::int16_t level, std::size_t frames) {
    return {std::vector<std::int16_t>(frames * kMixChannels, level)};
}

std::vector<std::int16_t> mixed(Mixer& mixer, std::size_t frames) {
    // The buffer starts at 7 instead of 0, so samples that the mixer fails to overwrite can't pass
    // for silence.
    std::vector<std::int16_t> out(frames * kMixChannels, 7);
    mixer.mix(out);
    return out;
}

std::vector<int> lefts(const std::vector<std::int16_t>& samples) {
    std::vector<int> left;
    for (std::size_t i = 0; i < samples.size(); i += kMixChannels)
        left.push_back(samples[i]);
    return left;
}

TEST(Mixer, MusicLoopsOrEndsAtTheEndOfItsTrack) {
    struct Case {
        bool loop;
        std::int64_t trackFrames;
        std::size_t mixFrames;
        std::vector<int> left;
        bool playsAfter;
        std::int64_t positionAfter;
    };
    // Twelve frames of a looping track of 5 are two rounds and 2 more, hence position 2. A track
    // without a loop stays at its end and is followed by silence. An empty one must stop even when
    // it loops, as it would never fill the buffer.
    const Case cases[] = {
        {true, 5, 12, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2}, true, 2},
        {false, 5, 8, {1, 2, 3, 4, 5, 0, 0, 0}, false, 5},
        {true, 0, 3, {0, 0, 0}, false, 0},
        // Longer than one of the mixer's own blocks, so that a loop falls across two of them.
        {true, 300, 700, {}, true, 100},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.playMusic(std::make_unique<Counting>(c.trackFrames), c.loop);
        const auto out = mixed(mixer, c.mixFrames);
        // The long case checks its last frame alone: 700 frames are two rounds of 300 and 100
        // more, and the hundredth frame of a round holds 100, the same number as the position.
        if (!c.left.empty())
            EXPECT_THAT(lefts(out), ElementsAreArray(c.left)) << c.trackFrames;
        else
            EXPECT_EQ(out[(c.mixFrames - 1) * 2], c.positionAfter) << c.trackFrames;
        EXPECT_EQ(out[1], c.trackFrames > 0 ? -1 : 0) << "the right channel";
        EXPECT_EQ(mixer.playsMusic(), c.playsAfter) << c.trackFrames;
        EXPECT_EQ(mixer.musicPosition(), c.positionAfter) << c.trackFrames;
    }
}

TEST(Mixer, PausedMusicKeepsItsPlaceWhileEffectsGoOn) {
    Mixer mixer;
    const Sound beep = steady(100, 10);
    mixer.playMusic(std::make_unique<Counting>(20), false);
    mixed(mixer, 3);
    mixer.pauseMusic(true);
    mixer.playEffect(1, beep, 1, milliseconds(0));
    EXPECT_THAT(lefts(mixed(mixer, 2)), ElementsAreArray({100, 100}));
    EXPECT_EQ(mixer.musicPosition(), 3);

    mixer.pauseMusic(false);
    // The music goes on with its fourth frame, so 100 + 4 and 100 + 5. The beep lasts 10 frames
    // and is still sounding under the new track below, which gives 100 + 1.
    EXPECT_THAT(lefts(mixed(mixer, 2)), ElementsAreArray({104, 105}));
    // A new track starts from its beginning, and the one before comes back to be freed by the caller.
    EXPECT_NE(mixer.playMusic(std::make_unique<Counting>(20), true), nullptr);
    EXPECT_THAT(lefts(mixed(mixer, 1)), ElementsAreArray({101}));
}

TEST(Mixer, CopiesOfAnEffectStartedWithinTenMillisecondsShareAVoice) {
    // A shared voice sounds once, at 100, and two voices add up to 200. The window excludes its
    // end: 9 ms still shares, 10 ms does not.
    for (const auto& [gap, first] : {std::pair{0, 100}, {9, 100}, {10, 200}}) {
        Mixer mixer;
        const Sound beep = steady(100, 10);
        mixer.playEffect(1, beep, 1, milliseconds(1000));
        mixer.playEffect(2, beep, 1, milliseconds(1000 + gap));
        EXPECT_EQ(mixed(mixer, 1)[0], first) << gap;
    }
}

TEST(Mixer, ANewEffectTakesAnIdleVoiceElseTheOldest) {
    Mixer mixer;
    // Separate sounds, started 100 ms apart, so none of them shares a voice. Each adds 1, which
    // makes a mixed sample the number of voices that sound. The one at index 4 has a single frame
    // and ends with the first mix.
    std::vector<Sound> sounds(Mixer::kVoiceCount + 1, steady(1, 100));
    sounds[4] = steady(1, 1);
    for (int i = 0; i < Mixer::kVoiceCount; ++i)
        mixer.playEffect(i + 1, sounds[i], 1, milliseconds(i * 100));
    EXPECT_EQ(mixed(mixer, 1)[0], Mixer::kVoiceCount);

    // The fifth has ended, so its voice is the idle one and the oldest plays on.
    mixer.playEffect(100, sounds[Mixer::kVoiceCount], 1, milliseconds(5000));
    // The sum drops by one only if effect 1 was still playing, so the new effect can't have taken
    // its voice.
    mixer.stopEffect(1);
    EXPECT_EQ(mixed(mixer, 1)[0], Mixer::kVoiceCount - 1);

    // Every voice is busy now, so the next takes the oldest, the second, whose id no longer stops anything.
    mixer.playEffect(101, sounds[0], 1, milliseconds(6000));
    mixer.stopEffect(2);
    EXPECT_EQ(mixed(mixer, 1)[0], Mixer::kVoiceCount - 1);
    mixer.stopEffect(101);
    // An id that was never started is ignored, so only 101 lowers the sum.
    mixer.stopEffect(12345);
    EXPECT_EQ(mixed(mixer, 1)[0], Mixer::kVoiceCount - 2);
}

TEST(Mixer, VolumesScaleTheMixAndItSaturatesInsteadOfWrappingAround) {
    struct Case {
        std::int16_t level;
        float gain;
        float music;
        float effects;
        int expected;
    };
    // Two effects at 30000 and the music's 1 make 60001, which is held at 32767. Level 100 at gain
    // 0.5 and effects volume 0.5 gives 25 per effect, so 51 with the music.
    const Case cases[] = {
        {30000, 1, 1, 1, 32767}, {-30000, 1, 1, 1, -32768}, {100, 0.5f, 1, 0.5f, 51},
        {100, 1, 0, 1, 200},     {100, 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        const Sound a = steady(c.level, 4);
        // A second object with equal samples, since starting the same one twice at time 0 would
        // share a voice and halve the effects.
        const Sound b = steady(c.level, 4);
        // The music adds its first frame, 1, to the two effects.
        mixer.setVolumes(c.music, c.effects);
        mixer.playMusic(std::make_unique<Counting>(4), false);
        mixer.playEffect(1, a, c.gain, milliseconds(0));
        mixer.playEffect(2, b, c.gain, milliseconds(0));
        EXPECT_EQ(mixed(mixer, 1)[0], c.expected)
            << c.level << " " << c.gain << " " << c.music << " " << c.effects;
    }
}

} // namespace
} // namespace engine
