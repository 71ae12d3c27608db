// Fitting text to the room there is.

#include "engine/text/Utf8.h"
#include "game/core/GameManager.h"

#include <cstdlib>

namespace zorp {
namespace {

/// The whole characters within the first bytes, and a sign that there was more.
std::string cutShort(std::string_view text, std::size_t bytes) {
    return wellFormedUtf8(text.substr(0, bytes)) + "...";
}

} // namespace

void GameManager::setFontName(Label* label, std::string_view font, float size) {
    label->setFont(font);
    // Any other name is a system font's, which keeps the size that the label has.
    if (font.ends_with(".ttf") || font.ends_with(".otf"))
        label->setFontSize(size);
}

void GameManager::makeLabelEllipsis(Label* label, float maxWidth) {
    const std::string text = label->text();
    for (std::size_t bytes = text.size(); bytes > 0 && label->width() > maxWidth;)
        label->setText(cutShort(text, --bytes));
}

std::string GameManager::getTimeLeftInStringHMS(int seconds) {
    if (seconds >= kSecondsPerDay)
        return getTimeLeftInString(seconds);
    return fmt::format("{1:02}{0}{2:02}{0}{3:02}", seconds % 2 == 0 ? ':' : ' ', seconds / kSecondsPerHour,
                       seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string GameManager::getShortenedKoreanString(std::string_view text, int maxBytes) {
    return std::ssize(text) <= maxBytes ? "" : cutShort(text, std::max(maxBytes, 0));
}

long GameManager::strToLong(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

} // namespace zorp
