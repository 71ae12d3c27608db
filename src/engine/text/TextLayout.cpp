/*
 * Turns a text and its style into letters with pen positions, in points from the bottom left of
 * the content. Characters are first resolved to faces, then wrapped with widths in ems, so trying
 * a smaller font size takes another wrap but no new letters. Once the size is settled, the lines
 * are placed from the top down. Lines are spans into one vector of letters, which must stay alive
 * and unchanged while they are in use.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <limits>
#include <numeric>
#include <span>

namespace engine {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShrink = 0.2f;
/// In ems. It lets a text fit an area that was sized by measuring that same text.
constexpr float kRoundingSlack = 0.001f;

using Line = std::span<const Letter>;

struct Paragraphs {
    std::vector<Line> lines;
    bool splitsAWord = false;
};

bool isBlank(const Letter& letter) {
    return letter.code == U' ';
}

float widthOf(Line line) {
    return std::accumulate(line.begin(), line.end(), 0.0f,
                           [](float sum, const Letter& letter) { return sum + letter.advance; });
}

// Line breaks stay as letters without a face, a tab becomes a blank, and other characters below
// the blank are dropped, so a carriage return before a line break leaves no trace.
std::vector<Letter> lettersOf(std::string_view text, const TextStyle& style) {
    std::vector<Letter> letters;
    for (const char32_t code : decodeUtf8(text)) {
        if (code == U'\n')
            letters.push_back({nullptr, code});
        else if (code >= U' ' || code == U'\t')
            letters.push_back(fonts().letter(style.font, std::max(code, U' '), style.bold));
    }
    return letters;
}

/// Korean, like English, breaks at blanks; only a word wider than the line is split.
Paragraphs wrap(Line letters, float maxEms) {
    Paragraphs result;
    // The current line begins at start, and wordStart follows its latest blank. While wordStart is
    // not past start, the line has no place to break between words.
    std::size_t start = 0;
    std::size_t wordStart = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == U'\n') {
            result.lines.push_back(letters.subspan(start, i - start));
            start = wordStart = i + 1;
            width = 0;
            continue;
        }
        // Blanks add to the width but do not cause a break themselves; the next visible letter
        // does.
        width += letters[i].advance;
        if (isBlank(letters[i])) {
            wordStart = i + 1;
            continue;
        }
        // With room for 5 ems and letters of 1 em, "abc defg" overflows at the "e": the line
        // becomes "abc" without its blank, and the next starts at "d" with a width of 2. The check
        // repeats because the rest may still be too wide. Requiring i > start leaves at least one
        // letter on a line, so the loop ends even when a single letter is wider than the limit.
        while (width > maxEms + kRoundingSlack && i > start) {
            const bool betweenWords = wordStart > start;
            const std::size_t next = betweenWords ? wordStart : i;
            std::size_t end = next;
            while (end > start && isBlank(letters[end - 1]))
                --end;
            result.lines.push_back(letters.subspan(start, end - start));
            result.splitsAWord |= !betweenWords;
            start = next;
            width = widthOf(letters.subspan(start, i + 1 - start));
        }
    }
    // A text that ends in a line break gets an empty last line, while an empty text has no lines
    // and thus no height of its own.
    if (!letters.empty())
        result.lines.push_back(letters.subspan(start));
    return result;
}

Paragraphs wrap(Line letters, const TextStyle& style, float fontSize) {
    // The area's width takes precedence over the maximum line width. With neither, the limit is
    // infinite and only line breaks end a line.
    const float width = style.area.width > 0 ? style.area.width : style.maxLineWidth;
    return wrap(letters, width > 0 ? width / fontSize : std::numeric_limits<float>::infinity());
}

/// The leading above the first line and below the last holds no ink, so it may stick out.
bool overflows(const Paragraphs& text, Size area, float fontSize) {
    // The last line counts as 1 em instead of 1.2: two lines at size 20 need 44 points, not 48.
    const float inkHeight = (static_cast<float>(text.lines.size()) - 1) * kLineHeight + 1;
    return text.splitsAWord || (area.height > 0 && inkHeight * fontSize > area.height);
}

/// How much of the spare room goes before the text: both alignments count start, middle, end.
float shareOf(auto alignment) {
    // Relies on the enumerators' order: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout layOut(std::string_view text, const TextStyle& style) {
    // Written as a negation so that NaN is caught too; wrapping divides by this size.
    if (!(style.fontSize > 0))
        return {style.area};
    const std::vector<Letter> letters = lettersOf(text, style);

    float fontSize = style.fontSize;
    Paragraphs wrapped = wrap(letters, style, fontSize);
    // Each pass takes off 4 percent, and the floor is tested before the step, so the 40th pass is
    // the last, at about 0.195 of the style's size. Text that still overflows then is laid out as
    // it is.
    while (style.shrinkToFit && overflows(wrapped, style.area, fontSize) &&
           fontSize > style.fontSize * kSmallestShrink) {
        fontSize *= kShrinkStep;
        wrapped = wrap(letters, style, fontSize);
    }

    const float lineHeight = kLineHeight * fontSize;
    Size own{0, static_cast<float>(wrapped.lines.size()) * lineHeight};
    for (const Line line : wrapped.lines)
        own.width = std::max(own.width, widthOf(line) * fontSize);
    const Size size{style.area.width > 0 ? style.area.width : own.width,
                    style.area.height > 0 ? style.area.height : own.height};

    TextLayout layout{size, fontSize};
    // With y up, an area 100 high and text 48 high, Middle puts the top at 74. For size 20 and a
    // cap height of 0.7, the first baseline is 74 - (24 + 14) / 2 = 55, which leaves 5 points
    // above and below the capitals.
    const float top = size.height - (size.height - own.height) * shareOf(style.verticalAlign);
    // Capitals sit in the middle of their line, whatever the face says of its own ascent.
    float baseline = top - (lineHeight + fonts().capHeight(style.font) * fontSize) / 2;
    for (const Line line : wrapped.lines) {
        float x = (size.width - widthOf(line) * fontSize) * shareOf(style.align);
        for (const Letter& letter : line) {
            if (letter.face && !isBlank(letter))
                layout.letters.push_back({letter, {x, baseline + letter.rise * fontSize}});
            x += letter.advance * fontSize;
        }
        baseline -= lineHeight;
    }
    return layout;
}

} // namespace engine
