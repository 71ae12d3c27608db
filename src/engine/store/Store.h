#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Saved progress: a typed map in memory over one file. All writes of a frame reach the disk together or not
/// at all, and the disk never stalls a frame.
///
/// A getter converts between the number types (and reads a number in a text); a value that cannot be read as
/// the type asked for gives the fallback.
class Store {
public:
    using Value = std::variant<bool, int, double, std::string>;

    /// What had to be done about a damaged file.
    enum class Recovery { NotNeeded, LastGoodCopy, StartedOver };
    /// Why the last write was refused. A full disk stands for every refusal of the disk itself, whose
    /// errors tell a full disk from a failing one too seldom to say which.
    enum class Trouble { None, DiskFull, ReadOnlyFile, ReadOnlyFolder, Locked, Damaged };

    /// Throws when the folder cannot be written or another instance is using it.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<Value> get(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void set(std::string_view key, Value value);

    /// Makes this frame's writes survive a power cut, and not only a killed process.
    void flush();
    /// Hands the frame's writes to the disk as one transaction. The engine calls this after every frame.
    void commit();
    /// Blocks until all that was committed is on the disk; false when the disk refuses it.
    bool waitUntilSaved();

    Recovery recovery() const;
    /// The last write failed. Nothing is dropped: it is tried again until it succeeds.
    bool isFailing() const;
    /// `Trouble::None` while saving works.
    Trouble trouble() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Store& store();

} // namespace engine
