/*
 * Lays out pictures for people to look over. Each picture becomes a card, the cards of one .art
 * file are broken into rows like words in a paragraph, and the rows are stacked on one sheet.
 * Sizes are worked out before each canvas is made, since an Image clips what falls outside it.
 */
#include "bake/art/ContactSheet.h"

#include "bake/art/Lettering.h"

#include <algorithm>
#include <span>

namespace bake {
namespace fs = std::filesystem;
namespace {

constexpr int kSheetWidth = 1400;
constexpr int kGap = 10;
constexpr int kZoom = 4;
constexpr int kLargestZoomedSide = 540;
constexpr int kCaptionSize = 14;
constexpr Colour kPaper{58, 60, 78, 255};
constexpr Colour kSnow{226, 238, 250, 255};
constexpr Colour kStone{118, 122, 146, 255};
constexpr Colour kCaption{255, 255, 255, 255};
constexpr Colour kPartCaption{160, 168, 196, 255};

/// A picture over its name. It stands half on snow and half on stone, since it has to read on both.
Image card(const Picture& picture) {
    const int longerSide = std::max(picture.image.width(), picture.image.height());
    // Whole factors keep the pixels square: a longer side of 16 is shown 4 times as large, one of
    // 200 twice, and one of 600 gets 0 from the division and is clamped to 1. The gallery refuses
    // pictures without pixels, so the side is not 0.
    const Image shown = picture.image.scaled(std::clamp(kLargestZoomedSide / longerSide, 1, kZoom));
    const Image caption =
        letter(picture.name, kCaptionSize, picture.kind == Picture::Kind::Part ? kPartCaption : kCaption);

    // The 2 extra rows part the caption from the picture.
    Image card(std::max(shown.width(), caption.width()), shown.height() + caption.height() + 2);
    card.fill(0, 0, shown.width(), shown.height(), kStone);
    card.fill(0, 0, shown.width(), shown.height() / 2, kSnow);
    card.blit(shown, 0, 0);
    card.blit(caption, 0, card.height() - caption.height());
    return card;
}

/// Cards side by side, their captions on one line.
Image row(std::span<const Image> cards) {
    const int height = std::ranges::max(cards, {}, &Image::height).height();
    // Left transparent, so that the sheet's paper shows between the cards.
    Image row(kSheetWidth, height);
    int x = kGap;
    for (const Image& card : cards) {
        // Aligned at the bottom, where the captions are.
        row.blit(card, x, height - card.height());
        x += card.width() + kGap;
    }
    return row;
}

Image sheet(const std::vector<Image>& cards) {
    std::vector<Image> rows;
    int height = kGap;
    for (auto next = cards.begin(); next != cards.end();) {
        const auto first = next;
        int width = kGap;
        // Takes one card before it tests the width, so a card wider than the sheet still gets a
        // row, cut off at the right, and the outer loop moves on. It also means that row is not
        // handed an empty span.
        do
            width += next->width() + kGap;
        while (++next != cards.end() && width + next->width() <= kSheetWidth);
        height += rows.emplace_back(row({first, next})).height() + kGap;
    }

    Image sheet(kSheetWidth, height, kPaper);
    int y = kGap;
    for (const Image& row : rows) {
        sheet.blit(row, 0, y);
        y += row.height() + kGap;
    }
    return sheet;
}

} // namespace

void writeContactSheets(const Oven& oven, const Gallery& gallery, const fs::path& folder) {
    std::map<fs::path, std::vector<Image>> cardsByFile;
    for (const Picture& picture : gallery.pictures())
        cardsByFile[picture.heading.file].push_back(card(picture));

    for (const auto& [file, cards] : cardsByFile) {
        std::string name = file.lexically_relative(oven.content() / "art").replace_extension(".png");
        // Keeps all sheets in one folder; a slash left in the name would make a subfolder.
        std::ranges::replace(name, '/', '-');
        writeFile(folder / name, sheet(cards).toPng());
    }
}

} // namespace bake
