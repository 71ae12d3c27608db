#include "engine/text/Fonts.h"

#include "engine/base/Files.h"

#include <utility>

namespace engine {
namespace {

/// One dot of a sixteen-dot pixel face.
constexpr float kEmboldening = 1.0f / 16;
/// Slight, as heavier strokes would close the gaps of a Hangul syllable.
constexpr float kBolding = 1.0f / 40;

} // namespace

void Fonts::alias(std::string name, FontSource source) {
    m_aliases[std::move(name)] = std::move(source);
}

Letter Fonts::letter(std::string_view font, char32_t code, bool bold) {
    for (const FontSource* source : {&sourceOf(font), &std::as_const(m_fallback)}) {
        Typeface* face = open(*source);
        if (const auto advance = face ? face->advance(code) : std::nullopt) {
            const float thickening = source->embolden ? kEmboldening : bold ? kBolding : 0;
            return {face, code, *advance + thickening, thickening};
        }
    }
    return {nullptr, code};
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
