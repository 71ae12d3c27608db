#pragma once

#include "bake/Source.h"

#include <functional>
#include <map>

namespace bake {

/// One row of the language sheet.
struct Text {
    Line line;
    std::string english;
    std::string korean;
    /// Marked with "cue": the game stages something on this line.
    bool cued = false;
};

/// Every text of the game by its key.
using Story = std::map<std::string, Text, std::less<>>;

/// Merges every .txt file under the folder.
Story readStory(const std::filesystem::path& folder);

std::string languageCsv(const Story& story);

} // namespace bake
