// The engine's HTTP client: GET requests run by libcurl on one worker thread, answers handed back on the main
// thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sys {

// What a finished request reports to its callback.
struct HttpResponse {
    bool succeeded = false;  // transfer complete and a 2xx answer
    long responseCode = 0;   // the HTTP status, 0 when no answer arrived
    std::vector<char> body;  // the bytes received (also for a failed request)
    std::string error;       // why the request failed, "" when it succeeded
    std::string tag;         // the caller's tag, as given
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    HttpClient();
    // Shuts down: a transfer in progress is aborted, queued and undelivered answers are dropped.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process-wide client; ResetShared shuts it down (tests start clean).
    static HttpClient& Shared();
    static void ResetShared();

    // Time allowed to open the connection, and for the whole request; they apply to requests made after
    // the call. Values of 0 or less are refused (a request without a limit could hang for ever).
    void SetConnectTimeoutMs(long ms);
    void SetTimeoutMs(long ms);
    long ConnectTimeoutMs() const;
    long TimeoutMs() const;

    // A body larger than this fails the request instead of filling the memory.
    void SetMaxBodyBytes(std::size_t bytes);

    // Queues a GET of `url` (main thread). `callback` runs later on the main thread, from the stage
    // scheduler's frame step, exactly once unless the client shuts down first. Only http and https
    // are fetched; certificates are verified.
    void Get(const std::string& url, const std::string& tag, HttpCallback callback);

    // Requests queued, running, or finished but not yet delivered.
    std::size_t Outstanding() const;

    // Stops the worker and joins it; later Get calls are refused with a console line.
    void Shutdown();

    // Hands the finished answers to their callbacks; the scheduler calls it once per frame.
    void DeliverFinished();

private:
    struct Job {
        std::string url;
        std::string tag;
        HttpCallback callback;
        long connectTimeoutMs;
        long timeoutMs;
        std::size_t maxBodyBytes;
    };
    struct Finished {
        HttpCallback callback;
        HttpResponse response;
    };
    class Pump;

    void WorkerLoop();
    HttpResponse Perform(const Job& job);
    void EnsurePumpScheduled();
    void StopPump();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    std::vector<Finished> m_finished;
    std::size_t m_outstanding = 0;
    long m_connectTimeoutMs;
    long m_timeoutMs;
    std::size_t m_maxBodyBytes;
    bool m_stopping = false;
    std::atomic<bool> m_abort{false};  // read by the transfer's progress callback
    std::thread m_worker;

    Pump* m_pump = nullptr;  // scheduler target for DeliverFinished; one reference held here
};

}  // namespace sys
