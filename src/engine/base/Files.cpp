/*
 * Resolves asset names against folders and search paths, reads whole files and reports what fails.
 * Reading and loading both go through find, and their failures meet in reportMissing, so a bad
 * asset yields a log line and an empty result rather than an exception.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Any ".." step is refused, even in a name like a/../b that would end up inside. A null character
// is refused because system calls would cut the path there.
bool staysInside(const fs::path& name) {
    return name.is_relative() && name.native().find('\0') == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](const fs::path& step) { return step == ".."; });
}

} // namespace

Files::Files(std::vector<fs::path> assetFolders) : m_assetFolders(std::move(assetFolders)) {}

void Files::addSearchPath(std::string subfolder) {
    if (std::ranges::find(m_searchPaths, subfolder) == m_searchPaths.end())
        m_searchPaths.push_back(std::move(subfolder));
}

std::optional<fs::path> Files::find(std::string_view name) const {
    if (!staysInside(name))
        return std::nullopt;
    // Folders take precedence over search paths: all subfolders of the first folder are tried
    // before the second folder.
    for (const fs::path& folder : m_assetFolders) {
        for (const std::string& subfolder : m_searchPaths) {
            fs::path candidate = folder / subfolder / name;
            if (std::error_code ignored; fs::is_regular_file(candidate, ignored))
                return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = find(name);
    auto bytes = path ? readFile(*path) : std::nullopt;
    if (!bytes)
        reportMissing(name, path ? "cannot be read" : "not found");
    return bytes;
}

void Files::load(std::string_view name, const std::function<void(std::string_view bytes)>& parse) {
    try {
        // Runtime errors thrown by parse are reported under the file's name; other exceptions pass
        // through to the caller.
        if (const auto bytes = read(name))
            parse(*bytes);
    } catch (const std::runtime_error& error) {
        reportMissing(name, error.what());
    }
}

void Files::reportMissing(std::string_view name, std::string_view reason) {
    // Each name is logged once, with the first reason given; this also keeps a failure repeated in
    // each frame from flooding the log.
    if (std::ranges::find(m_missing, name) != m_missing.end())
        return;
    m_missing.emplace_back(name);
    log::error("{}: {}", name, reason);
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after its size was taken makes the read fall short and fail. An empty
    // file succeeds and gives an empty string, which differs from nullopt.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

} // namespace engine
