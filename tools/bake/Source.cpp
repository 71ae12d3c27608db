#include "bake/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace bake {
namespace fs = std::filesystem;
namespace {

template <class Number>
Number parse(const Line& line, std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: "12px" yields 12 but stops at "p", so it is refused, as is
    // a number too large for the type.
    if (error != std::errc{} || end != word.data() + word.size())
        line.fail(fmt::format("\"{}\" is not the number expected here", word));
    return value;
}

} // namespace

Mistake::Mistake(const fs::path& file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

std::vector<std::string> Line::words() const {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

int Line::toInt(std::string_view word) const {
    return parse<int>(*this, word);
}

double Line::toNumber(std::string_view word) const {
    return parse<double>(*this, word);
}

void Line::fail(std::string_view reason) const {
    throw Mistake(file, number, reason);
}

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Mistake(file, 0, "cannot be read");
    std::ostringstream bytes;
    // An empty file only sets the fail bit of this stream, and the result is an empty string.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<Line> readLines(const fs::path& file) {
    constexpr std::string_view kBlanks = " \t\r";
    std::vector<Line> lines;
    std::istringstream stream(readFile(file));
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Dropped lines count too, so numbers match what an editor shows.
        ++number;
        // On a blank line the search gives npos, and npos + 1 wraps to 0, which erases all of it.
        text.erase(text.find_last_not_of(kBlanks) + 1);
        text.erase(0, text.find_first_not_of(kBlanks));
        // "#" starts a comment only when it stands alone or before a blank, so a line that begins
        // with "#a" is kept.
        if (!text.empty() && text != "#" && !text.starts_with("# "))
            lines.push_back({file, number, text});
    }
    return lines;
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    // A missing folder counts as one without files.
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

} // namespace bake
