/*
 * Checks each layout's JSON and writes its text on unchanged under a new name, all in one folder.
 * The first mistake stops the bake with its file and, for bad JSON, its line.
 */
#include "bake/layouts/Layouts.h"

#include "bake/Source.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <set>

namespace bake {
namespace fs = std::filesystem;
namespace {

/// The game asks for this one layout by its own extension.
constexpr std::string_view kPauseLayout = "Glimmerkin_UI_Pause.json";

void checkJson(const fs::path& file, std::string_view text) {
    rapidjson::Document document;
    // The flag makes badly encoded text an error as well.
    if (!document.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size()).HasParseError())
        return;
    const auto line = 1 + std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n');
    throw Mistake(file, static_cast<int>(line), rapidjson::GetParseError_En(document.GetParseError()));
}

} // namespace

void bakeLayouts(const Oven& oven) {
    std::set<fs::path> names;
    for (const auto& file : filesUnder(oven.content() / "layouts", ".json")) {
        const std::string text = readFile(file);
        checkJson(file, text);
        fs::path name = file.filename();
        // Only the file name reaches the output, so layouts with equal names would overwrite each
        // other.
        if (!names.insert(name).second)
            throw Mistake(file, 0, "another layout has this name");
        if (name != kPauseLayout)
            name.replace_extension(".csb");
        oven.write("UI" / name, text);
    }
}

} // namespace bake
