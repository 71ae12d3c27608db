#pragma once

#include "engine/audio/Mixer.h"

namespace engine {

/// Brings 16-bit stereo frames from their own rate to the mix's, drawing a straight line between neighbours.
/// The frames may come in any pieces: what comes out does not depend on how they were cut.
class Resampler {
public:
    explicit Resampler(int rate);

    /// Where the next frames in go; `add` then counts them.
    std::span<std::int16_t> room();
    void add(std::size_t frames) { m_have += frames; }
    /// No more frames will come, so the last is heard to its end.
    void finish() { m_finished = true; }
    bool finished() const { return m_finished; }
    void clear();

    /// Fills `out` from the front and returns the frames written; fewer means that it wants more, or is done.
    std::size_t read(std::span<std::int16_t> out);

private:
    static constexpr int kFractionBits = 32;
    static constexpr std::size_t kCapacity = 2048;

    std::array<std::int16_t, kCapacity * kMixChannels> m_frames{};
    std::size_t m_have = 0;
    /// In frames of `m_frames`, with a fraction of `kFractionBits`.
    std::uint64_t m_position = 0;
    std::uint64_t m_step;
    bool m_finished = false;
};

} // namespace engine
