/*
 * Splits script lines into speaker and text, and makes the parts of the bubble that they are shown
 * in. The parsers return nothing when their mark is missing, so a caller can try one after
 * another.
 */
#include "game/town/Speech.h"

#include "game/core/Numbers.h"

namespace zorp {

std::optional<Line> parseLine(std::string_view line) {
    // The hero's tag is tried first, since "adin>Hi" would also pass the general split below and
    // come out with a speaker "adin" instead of byHero.
    if (auto text = textTagged(line, "adin>"))
        return Line{.byHero = true, .speaker = {}, .text = std::move(*text)};
    const auto mark = line.find('>');
    if (mark == line.npos)
        return std::nullopt;
    return Line{.speaker = std::string(line.substr(0, mark)), .text = std::string(line.substr(mark + 1))};
}

std::optional<std::string> textTagged(std::string_view line, std::string_view tag) {
    if (line.find(tag) == line.npos)
        return std::nullopt;
    return std::string(line.substr(tag.size()));
}

std::optional<int> endingNamedIn(std::string_view systemText) {
    constexpr std::string_view kWord = "ending";
    const auto at = systemText.find(kWord);
    if (at == systemText.npos)
        return std::nullopt;
    return toInt(systemText.substr(at + kWord.size()));
}

bool cutYell(std::string& text) {
    const auto at = text.find("(yell)");
    if (at == text.npos)
        return false;
    // Whatever follows the marker goes too: "Stop(yell)" leaves "Stop".
    text.resize(at);
    return true;
}

ImageView* makeBubble() {
    auto* bubble = make<ImageView>("talkBoxFrame.png");
    bubble->setNineSlice(Insets::all(3));
    bubble->setCascading(false);
    return bubble;
}

Sprite* makeBubbleTail() {
    return make<Sprite>("talkBoxPointer.png");
}

Size wrapForBubble(Label* label, float width) {
    constexpr float kPadding = 10;
    // The limit is turned into the label's own units: at a scale of 0.5, a width of 90 wraps at
    // 180. The padding comes on top, so the bubble can be wider than the given width.
    label->setMaxLineWidth(width / label->scale());
    const Size shown = label->contentSize() * label->scale();
    return {shown.width + kPadding, shown.height + kPadding};
}

} // namespace zorp
