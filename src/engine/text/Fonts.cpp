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
    const Typeface* ownFace = open(own);
    for (const FontSource* source : {&own, &std::as_const(m_fallback)}) {
        Typeface* face = open(*source);
        if (const auto advance = face ? face->advance(code) : std::nullopt) {
            const float thickening = source->embolden ? kEmboldening : bold ? kBolding : 0;
            const float rise = ownFace && face != ownFace ? ownFace->footing() - face->footing() : 0;
            return Letter{face, code, *advance + thickening, thickening, rise};
        }
    }
    return std::nullopt;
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
