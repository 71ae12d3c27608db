/*
 * Moves saving off the calling thread: submissions are merged into one pending batch, and a
 * background loop writes that batch with the mutex released, so submitting never waits for the
 * disk. Two counters, submitted and saved, show whether anything is outstanding. A refused batch
 * returns to the queue for another try, and a single condition variable wakes both the loop and
 * those who wait for it.
 */
#include "engine/store/SaveWriter.h"

#include "engine/base/Log.h"

#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kRetryInterval{500};
constexpr std::chrono::minutes kBackupInterval{1};

} // namespace

// The thread uses the other members at once, so `m_thread` has to stay the last one declared.
SaveWriter::SaveWriter(SaveFile& file) : m_file(file), m_thread([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SaveWriter::submit(Entries changes, bool durable) {
    {
        const std::lock_guard lock(m_mutex);
        // The queued values join the new ones, except where a key has been written again.
        changes.merge(m_queued);
        m_queued = std::move(changes);
        m_queuedDurable |= durable;
        // Counts submissions, not keys, so an empty durable one still wakes the writer.
        ++m_submitted;
    }
    m_changed.notify_all();
}

bool SaveWriter::waitUntilSaved() {
    std::unique_lock lock(m_mutex);
    // A failure ends the wait too, or the caller would block for as long as the disk refuses.
    m_changed.wait(lock, [this] { return m_saved == m_submitted || isFailing(); });
    return m_saved == m_submitted;
}

void SaveWriter::run() {
    Clock::time_point nextBackup;
    std::uint64_t backedUp = 0;

    std::unique_lock lock(m_mutex);
    for (bool lastRound = false; !lastRound;) {
        // After a failure the counters still differ, so the second wait returns at once and this
        // one alone paces the retries. New submissions do not shorten it; stopping does.
        if (isFailing())
            m_changed.wait_for(lock, kRetryInterval, [this] { return m_stopping; });
        m_changed.wait(lock, [this] { return m_stopping || m_saved != m_submitted; });
        // Read before the write: a stop that arrives during it gets a further round for whatever
        // was queued meanwhile.
        lastRound = m_stopping;

        if (m_saved != m_submitted)
            writeQueued(lock);
        if (backedUp != m_saved && !isFailing() && (lastRound || Clock::now() >= nextBackup)) {
            // Noted before the attempt, so a failed copy is not repeated until something newer has
            // been saved.
            backedUp = m_saved;
            nextBackup = Clock::now() + kBackupInterval;
            lock.unlock();
            tryBackUp();
            lock.lock();
        }
    }
    if (isFailing())
        log::error("the latest progress could not be saved");
}

void SaveWriter::writeQueued(std::unique_lock<std::mutex>& lock) {
    Entries changes = std::exchange(m_queued, {});
    const bool durable = std::exchange(m_queuedDurable, false);
    // Submissions made during the write stay outstanding: with 5 taken here and 7 reached by the
    // end, `m_saved` becomes 5 and another round follows.
    const std::uint64_t submitted = m_submitted;

    lock.unlock();
    const bool written = tryWrite(changes, durable);
    lock.lock();

    if (written) {
        m_saved = submitted;
    } else {
        // Merging keeps the values that were queued in the meantime.
        m_queued.merge(changes);
        m_queuedDurable |= durable;
    }
    m_changed.notify_all();
}

bool SaveWriter::tryWrite(const Entries& changes, bool durable) {
    try {
        m_file.write(changes, durable);
        if (m_trouble.exchange(Store::Trouble::None) != Store::Trouble::None)
            log::warning("saving works again");
        return true;
    } catch (const std::exception& error) {
        const Store::Trouble trouble = SaveFile::troubleOf(error);
        // Logs a change of cause, not each retry.
        if (m_trouble.exchange(trouble) != trouble)
            log::error("cannot save, and will keep trying: {}", error.what());
        return false;
    }
}

void SaveWriter::tryBackUp() {
    try {
        m_file.backUp();
    } catch (const std::exception& error) {
        log::warning("cannot renew the copy of the save: {}", error.what());
    }
}

} // namespace engine
