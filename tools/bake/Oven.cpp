/*
 * Maps the bare name of each hand-made file to its path, then lets that file's content replace the
 * baked bytes when an asset is written.
 */
#include "bake/Oven.h"

#include "bake/Source.h"

#include <fstream>

namespace bake {
namespace fs = std::filesystem;

Oven::Oven(fs::path content, fs::path out) : m_content(std::move(content)), m_out(std::move(out)) {
    // Folders do not tell names apart: "a/coin.wav" and "b/coin.wav" clash, because write looks up
    // an asset by file name alone.
    for (const char* extension : {".png", ".tmx", ".wav"})
        for (const auto& file : filesUnder(m_content, extension))
            if (!m_handMade.emplace(file.filename(), file).second)
                throw Mistake(file, 0, "another hand-made file has this name");
}

std::optional<fs::path> Oven::handMade(const std::string& fileName) const {
    const auto found = m_handMade.find(fileName);
    return found == m_handMade.end() ? std::nullopt : std::optional(found->second);
}

void Oven::write(const fs::path& asset, std::string_view bytes) const {
    if (const auto file = handMade(asset.filename()))
        writeFile(m_out / asset, readFile(*file));
    else
        writeFile(m_out / asset, bytes);
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has an empty parent path; absolute gives it a real folder.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here reports a full disk, which the destructor would swallow.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw Mistake(file, 0, "cannot be written");
}

} // namespace bake
