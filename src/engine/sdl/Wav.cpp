#include "engine/sdl/Wav.h"

#include "engine/audio/Resampler.h"
#include "engine/sdl/Sdl.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr auto kNoSound = "not a playable sound";
constexpr int kFrameBytes = kMixChannels * sizeof(std::int16_t);
// About a fifth of a second of today's music, read in one go on the audio thread.
constexpr std::size_t kReadBytes = 16384;

using Converter = sdl::Handle<SDL_AudioStream, SDL_FreeAudioStream>;
using File = sdl::Handle<SDL_RWops, SDL_RWclose>;

[[noreturn]] void refuse(std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", kNoSound, why));
}

/// SDL's converter for the layout, then our own change of rate: SDL's resampler gives back a little less than
/// it is given, and worse when it is fed in pieces.
class Conversion {
public:
    Conversion(SDL_AudioFormat format, int channels, int rate)
        : m_converter(sdl::require(SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate,
                                                      AUDIO_S16SYS, kMixChannels, rate),
                                   kNoSound)),
          m_resampler(rate) {}

    bool put(const void* samples, std::size_t bytes) {
        return SDL_AudioStreamPut(m_converter.get(), samples, static_cast<int>(bytes)) == 0;
    }

    /// Fills `out` with whole frames and returns how many; `more` puts more in, and says false when there is
    /// none.
    std::size_t read(std::span<std::int16_t> out, const auto& more) {
        const std::size_t wanted = out.size() / kMixChannels;
        std::size_t frames = 0;
        while (true) {
            frames += m_resampler.read(out.subspan(frames * kMixChannels));
            if (frames == wanted || m_resampler.finished())
                return frames;
            const auto room = m_resampler.room();
            int got = 0;
            while ((got = SDL_AudioStreamGet(m_converter.get(), room.data(),
                                             static_cast<int>(room.size_bytes()))) == 0 &&
                   more()) {
            }
            if (got > 0)
                m_resampler.add(static_cast<std::size_t>(got) / kFrameBytes);
            else
                m_resampler.finish();
        }
    }

    void clear() {
        SDL_AudioStreamClear(m_converter.get());
        m_resampler.clear();
    }

private:
    Converter m_converter;
    Resampler m_resampler;
};

Uint32 littleEndian(const Uint8* bytes, int count) {
    Uint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

/// How the samples of a WAV file's data are laid out.
struct Layout {
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
    int frameBytes = 0;
    /// Three bytes a sample, which SDL's converter does not take, and which are widened to four first.
    bool packed24 = false;
};

std::optional<Layout> readLayout(std::span<const Uint8> chunk) {
    constexpr std::size_t kPlainSize = 16;
    constexpr std::size_t kExtendedSize = 26;
    constexpr Uint32 kPcm = 1;
    constexpr Uint32 kFloat = 3;
    constexpr Uint32 kExtensible = 0xFFFE;
    constexpr Uint32 kMaxChannels = 8;
    constexpr Uint32 kMaxRate = 384000;
    if (chunk.size() < kPlainSize)
        return std::nullopt;
    Uint32 tag = littleEndian(&chunk[0], 2);
    const Uint32 channels = littleEndian(&chunk[2], 2);
    const Uint32 rate = littleEndian(&chunk[4], 4);
    const Uint32 frameBytes = littleEndian(&chunk[12], 2);
    const Uint32 bits = littleEndian(&chunk[14], 2);
    // An extensible header names the real format in the first two bytes of its subformat.
    if (tag == kExtensible && chunk.size() >= kExtendedSize)
        tag = littleEndian(&chunk[24], 2);
    if (channels == 0 || channels > kMaxChannels || rate == 0 || rate > kMaxRate ||
        frameBytes != channels * bits / 8)
        return std::nullopt;

    Layout layout{0, static_cast<int>(channels), static_cast<int>(rate), static_cast<int>(frameBytes)};
    if (tag == kPcm && bits == 8)
        layout.format = AUDIO_U8;
    else if (tag == kPcm && bits == 16)
        layout.format = AUDIO_S16LSB;
    else if (tag == kPcm && bits == 24)
        layout = {AUDIO_S32SYS, layout.channels, layout.rate, layout.frameBytes, true};
    else if (tag == kPcm && bits == 32)
        layout.format = AUDIO_S32LSB;
    else if (tag == kFloat && bits == 32)
        layout.format = AUDIO_F32LSB;
    else
        return std::nullopt;
    return layout;
}

/// Where the samples of a WAV file are, and how they are laid out.
struct Chunks {
    Layout layout;
    Sint64 dataStart = 0;
    Sint64 dataBytes = 0;
};

Chunks findChunks(SDL_RWops* file) {
    constexpr std::size_t kHeaderBytes = 12;
    constexpr std::size_t kChunkHeaderBytes = 8;
    constexpr std::size_t kLongestFormat = 40;
    std::array<Uint8, kHeaderBytes> header{};
    if (SDL_RWread(file, header.data(), header.size(), 1) != 1 ||
        std::memcmp(header.data(), "RIFF", 4) != 0 || std::memcmp(&header[8], "WAVE", 4) != 0)
        refuse("no WAV header");

    std::optional<Layout> layout;
    std::optional<Sint64> dataStart;
    Sint64 dataBytes = 0;
    std::array<Uint8, kChunkHeaderBytes> chunk{};
    while (!(layout && dataStart) && SDL_RWread(file, chunk.data(), chunk.size(), 1) == 1) {
        const Sint64 size = littleEndian(&chunk[4], 4);
        const Sint64 start = SDL_RWtell(file);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<Uint8, kLongestFormat> format{};
            const auto length = static_cast<std::size_t>(std::min<Sint64>(size, kLongestFormat));
            if (SDL_RWread(file, format.data(), 1, length) != length)
                break;
            layout = readLayout(std::span(format).first(length));
            if (!layout)
                refuse("not PCM in a layout that can be converted");
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            dataStart = start;
            dataBytes = size;
        }
        // Chunks are padded to an even length.
        if (SDL_RWseek(file, start + size + (size & 1), RW_SEEK_SET) < 0)
            break;
    }
    if (!layout || !dataStart)
        refuse("no format or no samples");
    // A file that was cut short, or whose writer never went back to fill in the size, plays what it has.
    return {*layout, *dataStart, std::min(dataBytes, std::max<Sint64>(SDL_RWsize(file) - *dataStart, 0))};
}

/// A PCM WAV file, read and converted as the mix asks for it, so that a whole track is never in memory.
class WavStream final : public MusicStream {
public:
    WavStream(File file, const Chunks& chunks)
        : m_file(std::move(file)),
          m_layout(chunks.layout),
          m_dataStart(chunks.dataStart),
          m_dataBytes(chunks.dataBytes),
          m_conversion(m_layout.format, m_layout.channels, m_layout.rate),
          m_read(kReadBytes - kReadBytes % m_layout.frameBytes),
          m_widened(m_layout.packed24 ? m_read.size() / 3 : 0) {
        seek(0);
    }

    std::size_t read(std::span<std::int16_t> samples) override {
        return m_conversion.read(samples, [this] { return feed(); });
    }

    void seek(std::int64_t frame) override {
        const Sint64 total = m_dataBytes / m_layout.frameBytes;
        const Sint64 from = std::clamp<Sint64>(frame * m_layout.rate / kMixRate, 0, total);
        m_left = SDL_RWseek(m_file.get(), m_dataStart + from * m_layout.frameBytes, RW_SEEK_SET) < 0
                     ? 0
                     : (total - from) * m_layout.frameBytes;
        m_conversion.clear();
    }

private:
    /// Puts the next block of the file into the conversion, if there is one.
    bool feed() {
        if (m_left <= 0)
            return false;
        const auto wanted =
            static_cast<std::size_t>(std::min<Sint64>(m_left, static_cast<Sint64>(m_read.size())));
        const std::size_t got = SDL_RWread(m_file.get(), m_read.data(), 1, wanted);
        const std::size_t whole = got - got % m_layout.frameBytes;
        m_left = whole == wanted ? m_left - static_cast<Sint64>(whole) : 0;
        if (whole > 0 && put(whole))
            return true;
        m_left = 0;
        return false;
    }

    bool put(std::size_t bytes) {
        if (!m_layout.packed24)
            return m_conversion.put(m_read.data(), bytes);
        const std::size_t samples = bytes / 3;
        for (std::size_t i = 0; i < samples; ++i) {
            const Uint8* sample = &m_read[i * 3];
            m_widened[i] = static_cast<Sint32>(littleEndian(sample, 3) << 8);
        }
        return m_conversion.put(m_widened.data(), samples * sizeof(Sint32));
    }

    File m_file;
    Layout m_layout;
    Sint64 m_dataStart = 0;
    Sint64 m_dataBytes = 0;
    Conversion m_conversion;
    std::vector<Uint8> m_read;
    std::vector<Sint32> m_widened;
    Sint64 m_left = 0;
};

} // namespace

std::unique_ptr<MusicStream> openWavStream(const fs::path& file) {
    File opened(sdl::require(SDL_RWFromFile(file.c_str(), "rb"), kNoSound));
    const Chunks chunks = findChunks(opened.get());
    return std::make_unique<WavStream>(std::move(opened), chunks);
}

Sound decodeWav(const fs::path& file) {
    SDL_AudioSpec layout;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    sdl::require(SDL_LoadWAV(file.c_str(), &layout, &bytes, &length), kNoSound);
    const sdl::Handle<Uint8, SDL_FreeWAV> owned(bytes);
    Conversion conversion(layout.format, layout.channels, layout.freq);
    if (!conversion.put(bytes, length))
        sdl::fail(kNoSound);

    Sound sound;
    std::array<std::int16_t, kReadBytes / sizeof(std::int16_t)> block{};
    while (const std::size_t frames = conversion.read(block, [] { return false; }))
        sound.samples.insert(sound.samples.end(), block.begin(),
                             block.begin() + static_cast<std::ptrdiff_t>(frames * kMixChannels));
    return sound;
}

} // namespace engine
