#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A mistake in the content. Its message reads "file:line: reason".
struct Mistake : std::runtime_error {
    Mistake(const std::filesystem::path& file, int line, std::string_view reason);
};

/// One line of a content file, which knows where it came from.
struct Line {
    std::filesystem::path file;
    int number = 0;
    std::string text;

    /// Split at blanks; "double quotes" keep a name with blanks in one piece.
    std::vector<std::string> words() const;
    int toInt(std::string_view word) const;
    double toNumber(std::string_view word) const;
    [[noreturn]] void fail(std::string_view reason) const;
};

std::string readFile(const std::filesystem::path& file);

/// The file's lines, trimmed, without the empty ones and those that begin with "# ".
std::vector<Line> readLines(const std::filesystem::path& file);

/// Every file with that extension under the folder, sorted so that a bake never depends on the disk's order.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder,
                                              std::string_view extension);

} // namespace bake
