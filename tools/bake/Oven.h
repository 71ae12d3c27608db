#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// Where a bake reads its content and puts its assets.
class Oven {
public:
    Oven(std::filesystem::path content, std::filesystem::path out);

    const std::filesystem::path& content() const { return m_content; }
    const std::filesystem::path& out() const { return m_out; }

    /// A PNG, TMX or WAV of that file name anywhere in the content.
    std::optional<std::filesystem::path> handMade(const std::string& fileName) const;

    /// Writes an asset, given as "sound/coin.wav". A hand-made file of the same name wins over the bytes.
    void write(const std::filesystem::path& asset, std::string_view bytes) const;

private:
    std::filesystem::path m_content;
    std::filesystem::path m_out;
    std::map<std::string, std::filesystem::path> m_handMade;
};

/// Writes a file, making its folder if need be.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace bake
