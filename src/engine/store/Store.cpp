/*
 * Answers reads from a map in memory and collects each frame's changes beside it, so neither
 * getters nor setters touch the disk. Setters update both maps; `commit` empties the second into
 * the writer, whose thread does the saving. A flush is a mere request until the next `commit`
 * turns it into a durable submission.
 */
#include "engine/store/Store.h"

#include "engine/store/SaveWriter.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

std::optional<double> toNumber(double number) {
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// The whole text has to be a number: "12" gives 12, while "12px" and an empty text give nothing.
// An infinity that parses is turned down by the other overload.
std::optional<double> toNumber(const std::string& text) {
    if (text == "true" || text == "false")
        return text == "true";
    double number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    return parsed.ec == std::errc() && parsed.ptr == end ? toNumber(number) : std::nullopt;
}

// Goes through double, which holds every int exactly, and checks the range before the cast, since
// casting a value out of range is undefined. For an int, "2.7" gives 2 and 3e9 gives the fallback.
template <class Number>
Number readAs(const Store::Value* value, Number fallback) {
    using Limits = std::numeric_limits<Number>;
    if (!value)
        return fallback;
    const auto number = std::visit([](const auto& content) { return toNumber(content); }, *value);
    const bool fits = number && *number >= Limits::lowest() && *number <= Limits::max();
    return fits ? static_cast<Number>(*number) : fallback;
}

} // namespace

// The order of members matters. `file` fills `entries` as it is constructed, and `writer` works on
// `file`; in destruction the writer goes first, joining its thread while the file is still open.
struct Store::State {
    explicit State(const std::filesystem::path& folder) : file(folder, entries), writer(file) {}

    const Value* find(std::string_view key) const {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }

    Entries entries;
    Entries changes;
    bool flushWanted = false;
    // Outlives a plain commit, so that a later flush knows there are writes not yet made durable.
    bool changedSinceFlush = false;
    SaveFile file;
    SaveWriter writer;
};

Store::Store(const std::filesystem::path& folder) : m_state(std::make_unique<State>(folder)) {}

Store::~Store() {
    // Hands over the last changes before the state, and with it the writer, is destroyed.
    commit();
}

bool Store::getBool(std::string_view key, bool fallback) const {
    // Any number but zero counts as true, and so does the text "true", which reads as 1.
    return getDouble(key, fallback) != 0;
}

int Store::getInt(std::string_view key, int fallback) const {
    return readAs(m_state->find(key), fallback);
}

float Store::getFloat(std::string_view key, float fallback) const {
    return readAs(m_state->find(key), fallback);
}

double Store::getDouble(std::string_view key, double fallback) const {
    return readAs(m_state->find(key), fallback);
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const Value* value = m_state->find(key);
    if (!value)
        return std::string(fallback);
    return std::visit([](const auto& content) { return fmt::to_string(content); }, *value);
}

std::optional<Store::Value> Store::get(std::string_view key) const {
    const Value* value = m_state->find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Store::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Store::setInt(std::string_view key, int value) {
    set(key, value);
}

void Store::setFloat(std::string_view key, float value) {
    set(key, double{value});
}

void Store::setDouble(std::string_view key, double value) {
    set(key, value);
}

void Store::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Store::set(std::string_view key, Value value) {
    // Variants are equal only if their types match too, so an int 1 over a stored `true` is still
    // written. An unchanged value costs no transaction.
    if (const Value* current = m_state->find(key); current && *current == value)
        return;
    m_state->entries[std::string(key)] = value;
    m_state->changes[std::string(key)] = std::move(value);
    m_state->changedSinceFlush = true;
}

void Store::flush() {
    m_state->flushWanted = true;
}

void Store::commit() {
    // The second flag is cleared only when a flush was asked for. After a set and a plain commit,
    // a flush with no new changes still submits an empty durable batch, which syncs the earlier
    // write; a second flush after that submits nothing.
    const bool durable =
        std::exchange(m_state->flushWanted, false) && std::exchange(m_state->changedSinceFlush, false);
    if (durable || !m_state->changes.empty())
        m_state->writer.submit(std::exchange(m_state->changes, {}), durable);
}

bool Store::waitUntilSaved() {
    return m_state->writer.waitUntilSaved();
}

Store::Recovery Store::recovery() const {
    return m_state->file.recovery();
}

bool Store::isFailing() const {
    return m_state->writer.isFailing();
}

Store::Trouble Store::trouble() const {
    return m_state->writer.trouble();
}

} // namespace engine
