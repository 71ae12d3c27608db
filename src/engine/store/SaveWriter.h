#pragma once

#include "engine/store/SaveFile.h"

#include <atomic>
#include <condition_variable>
#include <thread>

namespace engine {

/// Writes to a save file on a thread of its own. Frames that arrive while the disk is busy share the next
/// transaction, so the file always holds the state at the end of some frame.
class SaveWriter {
public:
    explicit SaveWriter(SaveFile& file);
    /// Writes what is left.
    ~SaveWriter();

    void submit(Entries changes, bool durable);
    /// False when the disk refuses.
    bool waitUntilSaved();
    bool isFailing() const { return m_trouble != Store::Trouble::None; }
    /// Why the last write failed; `Store::Trouble::None` when it worked.
    Store::Trouble trouble() const { return m_trouble; }

private:
    void run();
    void writeQueued(std::unique_lock<std::mutex>& lock);
    bool tryWrite(const Entries& changes, bool durable);
    void tryBackUp();

    SaveFile& m_file;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Entries m_queued;
    bool m_queuedDurable = false;
    std::uint64_t m_submitted = 0;
    std::uint64_t m_saved = 0;
    bool m_stopping = false;
    std::atomic<Store::Trouble> m_trouble = Store::Trouble::None;
    std::thread m_thread;
};

} // namespace engine
