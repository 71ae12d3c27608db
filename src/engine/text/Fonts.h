#pragma once

#include "engine/base/StringMap.h"
#include "engine/text/GlyphCache.h"

#include <map>
#include <tuple>

namespace engine {

struct FontSource {
    std::filesystem::path file;
    /// For a face that is too thin as it comes.
    bool embolden = false;
};

/// A character and the face that draws it.
struct Letter {
    /// Null only for a line break.
    Typeface* face = nullptr;
    /// The replacement mark when no face has the character.
    char32_t code = 0;
    /// In ems, like the thickening, which it includes.
    float advance = 0;
    float thickening = 0;
    /// How far up the glyph goes from the pen, so that a fallback's letter stands where the font's own do.
    float rise = 0;
    /// The share of the font's size at which the face draws it, so that a fallback's letter is as large as
    /// the font's own.
    float scale = 1;
};

/// Resolves the font names of labels to font files, which are opened when first needed.
class Fonts {
public:
    void alias(std::string name, FontSource source);
    /// For every name without an alias.
    void setDefault(FontSource source) { m_default = std::move(source); }
    /// For the characters that a font lacks.
    void setFallback(FontSource source) { m_fallback = std::move(source); }

    /// From the font, else from the fallback, else the replacement mark of either.
    Letter letter(std::string_view font, char32_t code, bool bold);
    /// In ems.
    float capHeight(std::string_view font);

    GlyphCache& glyphs() { return m_glyphs; }

private:
    /// How the fallback's letters of one script are lifted and sized to stand among a font's own.
    struct Fit {
        float rise = 0;
        float scale = 1;
    };
    using FitKey = std::tuple<const Typeface*, const Typeface*, char32_t>;

    const FontSource& sourceOf(std::string_view font) const;
    std::optional<Letter> find(std::string_view font, char32_t code, bool bold);
    Typeface* open(const FontSource& source);
    Fit fitOf(Typeface& own, Typeface& fallback, char32_t code);

    StringMap<FontSource> m_aliases;
    FontSource m_default;
    FontSource m_fallback;
    StringMap<std::unique_ptr<Typeface>> m_faces;
    std::map<FitKey, Fit> m_fits;
    GlyphCache m_glyphs;
};

Fonts& fonts();

} // namespace engine
