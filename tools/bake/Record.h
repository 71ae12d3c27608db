#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace bake {

/// The size and time of every file that a bake read and made, and of the baker itself. While they are all as
/// recorded, the assets are what the content makes, and baking again would change nothing.
class Record {
public:
    /// Of the baker and the content as they are now, and of no assets yet.
    static Record ofSources(const std::filesystem::path& baker, const std::filesystem::path& content);
    /// Nothing when the file is missing or cannot be read.
    static std::optional<Record> load(const std::filesystem::path& file);

    /// Adds every file in the folder as it is now.
    void addAssets(const std::filesystem::path& out);
    void save(const std::filesystem::path& file) const;

    bool operator==(const Record&) const = default;

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t time = 0;
        bool operator==(const Stamp&) const = default;
    };

    void addFile(const std::string& name, const std::filesystem::path& file);
    void addFolder(const std::string& prefix, const std::filesystem::path& folder);

    std::map<std::string, Stamp> m_files;
};

} // namespace bake
