/*
 * Runs real CMake and Ninja builds in a temporary folder and compares the baked assets before and
 * after something disturbs them. The fixture copies the content, writes a small project around the
 * bake rules and configures it, after which a test only has to call build(). Results are judged by
 * snapshots of names and content hashes, and by modification time where bytes cannot show whether
 * a bake took place. The steps of the test share one folder, so each must leave the assets as the
 * next expects them.
 */
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

namespace fs = std::filesystem;
constexpr auto kLanguageSheet = "pinecragSheet/language-Table 1.csv";
/// Each file's name and a hash of its bytes.
using Snapshot = std::map<std::string, std::size_t>;

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

Snapshot snapshot(const fs::path& folder) {
    Snapshot files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), folder).string()] =
                    std::hash<std::string>()(contentsOf(entry.path()));
    return files;
}

/// The names of the files that are not the same in both.
std::vector<std::string> differences(const Snapshot& one, const Snapshot& other) {
    // The algorithm needs sorted input, which a map provides. A file whose bytes differ comes out
    // twice in a row, once with each hash: {a:1, b:2} against {b:3, c:4} gives a, b, b, c, and the
    // check below reduces that to a, b, c.
    std::vector<std::pair<std::string, std::size_t>> different;
    std::ranges::set_symmetric_difference(one, other, std::back_inserter(different));
    std::vector<std::string> names;
    for (const auto& file : different)
        if (names.empty() || names.back() != file.first)
            names.push_back(file.first);
    return names;
}

/// A build of the assets alone, by the game's own rules, from a copy of the content.
class AssetBuild : public testing::Test {
protected:
    AssetBuild() {
        fs::copy(ZORP_CONTENT_DIR, content(), fs::copy_options::recursive);
        // NONE enables no language, so configuring looks for no compiler, and the IMPORTED target
        // points at a bake program that must already be built.
        m_folder.write("project/CMakeLists.txt", fmt::format(R"(
            cmake_minimum_required(VERSION 3.22)
            project(Assets NONE)
            add_executable(zorpvale-bake IMPORTED)
            set_target_properties(zorpvale-bake PROPERTIES IMPORTED_LOCATION "{}")
            include("{}")
            zorp_bake_assets(assets zorpvale-bake "{}" "{}")
            )",
                                                             ZORP_BAKE_PROGRAM, ZORP_BAKE_RULES,
                                                             content().string(), assets().string()));
        // A fatal assertion cannot be used in a constructor, so a failed configure is recorded and
        // the test still goes on.
        EXPECT_EQ(run(fmt::format("-G Ninja -S '{0}/project' -B '{0}/build'", m_folder.path().string())), 0);
    }

    fs::path content() const { return m_folder.path() / "content"; }
    fs::path assets() const { return m_folder.path() / "build/assets"; }

    int build() const { return run(fmt::format("--build '{}/build'", m_folder.path().string())); }

    int run(const std::string& arguments) const {
        const int status = std::system(
            fmt::format("'{}' {} >'{}/log' 2>&1", ZORP_CMAKE_PROGRAM, arguments, m_folder.path().string())
                .c_str());
        if (status != 0)
            ADD_FAILURE() << contentsOf(m_folder.path() / "log");
        return status;
    }

    TempFolder m_folder;
};

TEST_F(AssetBuild, WhatIsMissingOrStaleIsBakedAgain) {
    ASSERT_EQ(build(), 0);
    const Snapshot baked = snapshot(assets());
    // Guards begin() and rbegin() below, which need at least one file, and rules out comparing two
    // nearly empty folders.
    ASSERT_GT(baked.size(), 100U);
    const fs::path oneFile = assets() / baked.begin()->first;
    const fs::path oneFolder = assets() / fs::path(baked.rbegin()->first).begin()->string();

    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"all deleted", [&] { fs::remove_all(assets()); }},
        {"one file deleted", [&] { fs::remove(oneFile); }},
        {"one folder deleted", [&] { fs::remove_all(oneFolder); }},
        {"an old copy put back",
         [&] {
             // Writing stamps the file with the present time, so the earlier time is read first
             // and put back less one hour. The temporary stream is closed at its semicolon, before
             // the time is set.
             const auto madeAt = fs::last_write_time(oneFile);
             std::ofstream(oneFile, std::ios::binary) << "an older bake";
             fs::last_write_time(oneFile, madeAt - std::chrono::hours(1));
         }},
        {"a stray file", [&] { std::ofstream(assets() / "stray.png") << "left by an older bake"; }},
    };
    for (const auto& [mishap, cause] : mishaps) {
        cause();
        ASSERT_EQ(build(), 0) << mishap;
        EXPECT_THAT(differences(snapshot(assets()), baked), testing::IsEmpty()) << mishap;
    }

    // A second bake to the same bytes would not show in a snapshot, but it would change this time.
    const auto bakedAt = fs::last_write_time(oneFile);
    ASSERT_EQ(build(), 0);
    EXPECT_EQ(fs::last_write_time(oneFile), bakedAt) << "nothing had changed, so nothing is baked";

    std::ofstream(content() / "story/screens.txt", std::ios::app) << "a new text | Newly written | 새 글\n";
    ASSERT_EQ(build(), 0);
    EXPECT_THAT(differences(snapshot(assets()), baked), testing::ElementsAre(kLanguageSheet));
    EXPECT_THAT(contentsOf(assets() / kLanguageSheet), testing::HasSubstr("Newly written"));
}

} // namespace
} // namespace bake
