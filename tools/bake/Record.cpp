/*
 * Gathers name, size and time of files into one sorted map, so that two bakes can be compared with
 * a plain ==. Names carry a prefix that keeps content, assets and the baker apart. The map is
 * saved as text, one file to a line, and load reads the same form back.
 */
#include "bake/Record.h"

#include "bake/Oven.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace bake {
namespace fs = std::filesystem;

Record Record::ofSources(const fs::path& baker, const fs::path& content) {
    Record record;
    record.addFile("baker", baker);
    record.addFolder("content/", content);
    return record;
}

std::optional<Record> Record::load(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream)
        return std::nullopt;
    Record record;
    Stamp stamp;
    std::string name;
    // The get takes the one blank after the time, and getline takes the rest, so "120 5000
    // content/my art.png" keeps the blank in its name.
    while (stream >> stamp.size >> stamp.time && stream.get() == ' ' && std::getline(stream, name))
        record.m_files[name] = stamp;
    // A bad number in mid-file stops the loop early, and then the entries read so far are dropped
    // too.
    if (!stream.eof())
        return std::nullopt;
    return record;
}

void Record::addAssets(const fs::path& out) {
    addFolder("assets/", out);
}

void Record::save(const fs::path& file) const {
    std::string text;
    for (const auto& [name, stamp] : m_files)
        text += fmt::format("{} {} {}\n", stamp.size, stamp.time, name);
    writeFile(file, text);
}

void Record::addFile(const std::string& name, const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    const auto time = fs::last_write_time(file, error);
    if (!error)
        m_files[name] = {size, time.time_since_epoch().count()};
}

void Record::addFolder(const std::string& prefix, const fs::path& folder) {
    std::error_code error;
    // The error code ends the walk where an exception would be thrown, so a missing folder adds
    // nothing.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file(error))
            addFile(prefix + entry->path().lexically_relative(folder).generic_string(), entry->path());
}

} // namespace bake
