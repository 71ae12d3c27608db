/*
 * A single worker thread carries out queued requests one after another with transfer(), while
 * handlers run on the thread that calls deliver(). send() appends a handler and a job together and
 * the worker answers in queue order, so the first handler belongs to the first answer and no id is
 * needed. The mutex guards jobs and answers but not handlers.
 */
#include "engine/net/Http.h"

#include "engine/net/Transfer.h"

#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>

namespace engine {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Http::State {
    struct Job {
        HttpRequest request;
        Clock::time_point sentAt;
    };

    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
            // A copy, because the job stays queued until its answer is stored: awaitAnswers()
            // takes an empty queue to mean that nothing is under way.
            const Job job = jobs.front();
            lock.unlock();
            // Time spent queued counts: of 20 s, a job that waited 15 s has 5 s left.
            const auto waited = std::chrono::duration_cast<milliseconds>(Clock::now() - job.sentAt);
            HttpResponse answer = transfer(job.request, timeout - waited, stop);
            lock.lock();
            jobs.pop_front();
            answers.push_back(std::move(answer));
            changed.notify_all();
        }
    }

    milliseconds timeout;
    /// One for each answer and then each job. They may hold nodes, so only the main thread touches them.
    std::deque<Handler> handlers;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    std::vector<HttpResponse> answers;
    // Declared last and so destroyed first: the jthread asks for a stop and joins while the
    // members above still exist.
    std::jthread worker;
};

Http::Http(milliseconds timeout) : m_state(std::make_unique<State>()) {
    m_state->timeout = timeout;
    m_state->worker =
        std::jthread([state = m_state.get()](const std::stop_token& stop) { state->work(stop); });
}

Http::~Http() = default;

void Http::send(HttpRequest request, Handler handler) {
    m_state->handlers.push_back(std::move(handler));
    const std::lock_guard lock(m_state->mutex);
    m_state->jobs.push_back({std::move(request), Clock::now()});
    m_state->changed.notify_all();
}

void Http::deliver() {
    std::unique_lock lock(m_state->mutex);
    // Taken out under the lock but handled without it, so that a handler may call send() without a
    // deadlock.
    const auto answers = std::exchange(m_state->answers, {});
    lock.unlock();

    for (const HttpResponse& answer : answers) {
        const Handler handler = std::move(m_state->handlers.front());
        m_state->handlers.pop_front();
        if (handler)
            handler(answer);
    }
}

void Http::awaitAnswers(milliseconds patience) {
    std::unique_lock lock(m_state->mutex);
    const auto& jobs = m_state->jobs;
    if (!jobs.empty())
        m_state->changed.wait_until(lock, jobs.back().sentAt + patience, [&] { return jobs.empty(); });
}

} // namespace engine
