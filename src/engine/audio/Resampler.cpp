/*
 * Steps through buffered input at a fixed-point position and blends the two frames around it for
 * each output frame. The caller writes into room, counts the frames with add, then reads until
 * fewer frames come back than it asked for. Finishing lets the last frame be used without a
 * successor.
 */
#include "engine/audio/Resampler.h"

#include <algorithm>

namespace engine {

// A rate of 22050 gives a step of half an input frame per output frame.
Resampler::Resampler(int rate) : m_step((static_cast<std::uint64_t>(rate) << kFractionBits) / kMixRate) {}

std::span<std::int16_t> Resampler::room() {
    // The frames behind the one that the next comes from are no longer needed.
    const std::size_t passed = std::min<std::size_t>(m_position >> kFractionBits, m_have);
    std::copy(m_frames.begin() + static_cast<std::ptrdiff_t>(passed * kMixChannels),
              m_frames.begin() + static_cast<std::ptrdiff_t>(m_have * kMixChannels), m_frames.begin());
    m_have -= passed;
    m_position -= static_cast<std::uint64_t>(passed) << kFractionBits;
    return std::span(m_frames).subspan(m_have * kMixChannels);
}

void Resampler::clear() {
    m_have = 0;
    m_position = 0;
    m_finished = false;
}

std::size_t Resampler::read(std::span<std::int16_t> out) {
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << kFractionBits) - 1;
    const std::size_t wanted = out.size() / kMixChannels;
    std::size_t done = 0;
    for (; done < wanted; ++done, m_position += m_step) {
        const std::size_t at = m_position >> kFractionBits;
        const bool hasNext = at + 1 < m_have;
        // Without a successor the read waits for more input, so a cut between pieces leaves no
        // trace in the sound.
        if (!hasNext && (!m_finished || at >= m_have))
            break;
        const auto fraction = static_cast<std::int64_t>(m_position & kFraction);
        for (std::size_t channel = 0; channel < kMixChannels; ++channel) {
            const std::int64_t from = m_frames[at * kMixChannels + channel];
            const std::int64_t to = hasNext ? m_frames[(at + 1) * kMixChannels + channel] : from;
            out[done * kMixChannels + channel] =
                static_cast<std::int16_t>(from + (((to - from) * fraction) >> kFractionBits));
        }
    }
    return done;
}

} // namespace engine
