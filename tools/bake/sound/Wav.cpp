/*
 * Builds a WAV file from the inside out, since each chunk states the size of its finished body.
 */
#include "bake/sound/Wav.h"

#include <cstdint>

namespace bake {
namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBytesPerSample = 2;

// Writes the low byte first on any machine: 44100 in four bytes is 44 AC 00 00 in hexadecimal.
template <class Integer>
void append(std::string& bytes, Integer value) {
    for (size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

std::string chunk(std::string name, const std::string& body) {
    // The size leaves out the name and the size field themselves.
    append(name, static_cast<uint32_t>(body.size()));
    return name + body;
}

} // namespace

std::string encodeWav(const Samples& samples) {
    std::string format;
    append(format, kPcmFormat);
    append(format, kChannels);
    append<uint32_t>(format, kSampleRate);
    append<uint32_t>(format, kSampleRate * kChannels * kBytesPerSample);
    // The product is an int, so the type is named to write two bytes instead of four.
    append<uint16_t>(format, kChannels * kBytesPerSample);
    append<uint16_t>(format, 8 * kBytesPerSample);

    std::string data;
    data.reserve(samples.size() * kBytesPerSample);
    for (const float sample : samples)
        append(data, static_cast<int16_t>(std::lround(sample * INT16_MAX)));

    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

} // namespace bake
