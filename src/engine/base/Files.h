#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds assets by name under the asset folders. A name can never lead out of them.
class Files {
public:
    /// An earlier folder hides the files of a later one.
    explicit Files(std::vector<std::filesystem::path> assetFolders);

    void addSearchPath(std::string subfolder);
    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }

    /// The whole file; nothing, after `reportMissing`, when it cannot be read.
    std::optional<std::string> read(std::string_view name);

    /// Hands the whole file to `parse`. A `std::runtime_error` from it is reported as the file's fault.
    void load(std::string_view name, const std::function<void(std::string_view bytes)>& parse);

    /// Logs, once for each name, that something the game needs is absent or unusable.
    void reportMissing(std::string_view name, std::string_view reason = "not found");
    const std::vector<std::string>& missing() const { return m_missing; }

private:
    std::vector<std::filesystem::path> m_assetFolders;
    std::vector<std::string> m_searchPaths{""};
    std::vector<std::string> m_missing;
};

Files& files();

/// The whole of any file, asset or not.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace engine
