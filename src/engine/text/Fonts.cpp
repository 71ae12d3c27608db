#include "engine/text/Fonts.h"

#include "engine/base/Files.h"

#include <utility>

namespace engine {
namespace {

/// One dot of a sixteen-dot pixel face.
constexpr float kEmboldening = 1.0f / 16;
/// Slight, as heavier strokes would close the gaps of a Hangul syllable.
constexpr float kBolding = 1.0f / 40;
/// Drawn for a character that no face has, so that it does not vanish unseen.
constexpr char32_t kReplacementMark = U'\uFFFD';

/// The letter that shows where a script's letters stand and how tall they are. A face may draw the letters of
/// one script higher, lower or smaller than those of another, as pixel faces do with the square ones.
struct Script {
    char32_t first, last, sample;
};
constexpr char32_t kCapital = U'H';
constexpr char32_t kHangul = U'가';
constexpr char32_t kKana = U'あ';
constexpr char32_t kHan = U'國';
constexpr Script kScripts[] = {
    {0x1100, 0x11FF, kHangul}, {0x2E80, 0x2FDF, kHan},    {0x3000, 0x303F, kHan}, {0x3040, 0x30FF, kKana},
    {0x3100, 0x312F, kHan},    {0x3130, 0x318F, kHangul}, {0x3190, 0x31EF, kHan}, {0x31F0, 0x31FF, kKana},
    {0x3200, 0x33FF, kHan},    {0x3400, 0x4DBF, kHan},    {0x4E00, 0x9FFF, kHan}, {0xA960, 0xA97F, kHangul},
    {0xAC00, 0xD7FF, kHangul}, {0xF900, 0xFAFF, kHan},    {0xFE30, 0xFE4F, kHan}, {0xFF00, 0xFF60, kHan},
    {0xFFE0, 0xFFE6, kHan},    {0x20000, 0x3FFFF, kHan},
};

/// Every other script stands on the line like the capitals.
char32_t sampleOf(char32_t code) {
    for (const Script& script : kScripts) {
        if (script.first <= code && code <= script.last)
            return script.sample;
    }
    return kCapital;
}

} // namespace

void Fonts::alias(std::string name, FontSource source) {
    m_aliases[std::move(name)] = std::move(source);
}

Letter Fonts::letter(std::string_view font, char32_t code, bool bold) {
    if (auto found = find(font, code, bold))
        return *found;
    if (auto mark = find(font, kReplacementMark, bold))
        return *mark;
    return find(font, U'?', bold).value_or(Letter{nullptr, code});
}

std::optional<Letter> Fonts::find(std::string_view font, char32_t code, bool bold) {
    const FontSource& own = sourceOf(font);
    Typeface* ownFace = open(own);
    for (const FontSource* source : {&own, &std::as_const(m_fallback)}) {
        Typeface* face = open(*source);
        if (const auto advance = face ? face->advance(code) : std::nullopt) {
            const float thickening = source->embolden ? kEmboldening : bold ? kBolding : 0;
            const Fit fit = ownFace && face != ownFace ? fitOf(*ownFace, *face, code) : Fit{};
            return Letter{face, code, *advance * fit.scale + thickening, thickening, fit.rise, fit.scale};
        }
    }
    return std::nullopt;
}

Fonts::Fit Fonts::fitOf(Typeface& own, Typeface& fallback, char32_t code) {
    const char32_t sample = sampleOf(code);
    const auto [entry, isNew] = m_fits.try_emplace({&own, &fallback, sample});
    if (!isNew)
        return entry->second;

    const Extent ownCapital{own.footing(), own.capHeight()};
    const Extent theirCapital{fallback.footing(), fallback.capHeight()};
    const Extent theirs = fallback.extent(sample).value_or(theirCapital);
    // The font's own letter of that script, else its own square letters for a square script that it lacks,
    // else the fallback's letter sized as its capitals are and stood on the line.
    std::optional<Extent> ours = own.extent(sample);
    if (!ours && sample != kCapital)
        ours = own.extent(kHangul);
    if (!ours) {
        const float capitals = theirCapital.height() > 0 ? ownCapital.height() / theirCapital.height() : 1;
        ours = Extent{own.footing(), own.footing() + theirs.height() * capitals};
    }
    const float scale = theirs.height() > 0 && ours->height() > 0 ? ours->height() / theirs.height() : 1;
    entry->second = {ours->bottom - theirs.bottom * scale, scale};
    return entry->second;
}

float Fonts::capHeight(std::string_view font) {
    const Typeface* face = open(sourceOf(font));
    return face ? face->capHeight() : 0;
}

const FontSource& Fonts::sourceOf(std::string_view font) const {
    const auto found = m_aliases.find(font);
    return found == m_aliases.end() ? m_default : found->second;
}

Typeface* Fonts::open(const FontSource& source) {
    if (source.file.empty())
        return nullptr;
    const auto [entry, isNew] = m_faces.try_emplace(source.file.native());
    if (isNew) {
        entry->second = Typeface::open(source.file);
        if (!entry->second)
            files().reportMissing(source.file.native(), "not an installed font");
    }
    return entry->second.get();
}

} // namespace engine
