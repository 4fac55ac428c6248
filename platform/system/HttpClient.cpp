// HTTP client: a queue of GETs performed by libcurl on one worker, answers delivered by the stage scheduler.
#include "HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

#include "stage/Object.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace sys {
namespace {

constexpr long kDefaultConnectTimeoutMs = 10000;
constexpr long kDefaultTimeoutMs = 60000;
constexpr std::size_t kDefaultMaxBodyBytes = 32u * 1024u * 1024u;

std::unique_ptr<HttpClient>& SharedSlot() {
    static std::unique_ptr<HttpClient> slot;
    return slot;
}

struct BodySink {
    std::vector<char>* body;
    std::size_t maxBytes;
    bool tooLarge = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t n = size * count;
    if (n > sink->maxBytes - sink->body->size()) {
        sink->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    sink->body->insert(sink->body->end(), data, data + n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

// The scheduler calls per-frame updates on a stage object; this one only forwards to the client.
class HttpClient::Pump final : public stage::Object {
public:
    const char* ClassName() const override { return "HttpClientPump"; }
};

HttpClient::HttpClient()
    : m_connectTimeoutMs(kDefaultConnectTimeoutMs),
      m_timeoutMs(kDefaultTimeoutMs),
      m_maxBodyBytes(kDefaultMaxBodyBytes) {
    // libcurl's global set-up is not thread-safe; do it once, here on the main thread.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) ConsoleWrite("HttpClient: libcurl could not be initialised");
    m_pump = new Pump();
}

HttpClient::~HttpClient() {
    Shutdown();
    m_pump->Release();
}

HttpClient& HttpClient::Shared() {
    // The stage's own static must be built first so that it is destroyed after the shared client,
    // whose shutdown still unschedules from it.
    stage::Stage::Shared();
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<HttpClient>();
    return *slot;
}

void HttpClient::ResetShared() {
    SharedSlot().reset();
}

void HttpClient::SetConnectTimeoutMs(long ms) {
    if (ms <= 0) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectTimeoutMs = ms;
}

void HttpClient::SetTimeoutMs(long ms) {
    if (ms <= 0) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timeoutMs = ms;
}

long HttpClient::ConnectTimeoutMs() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connectTimeoutMs;
}

long HttpClient::TimeoutMs() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timeoutMs;
}

void HttpClient::SetMaxBodyBytes(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_maxBodyBytes = bytes;
}

std::size_t HttpClient::Outstanding() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_outstanding;
}

void HttpClient::Get(const std::string& url, const std::string& tag, HttpCallback callback) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) {
            ConsoleWrite("HttpClient: request after shutdown refused, tag " + tag);
            return;
        }
        m_queue.push_back(
            Job{url, tag, std::move(callback), m_connectTimeoutMs, m_timeoutMs, m_maxBodyBytes});
        ++m_outstanding;
        if (!m_worker.joinable()) m_worker = std::thread(&HttpClient::WorkerLoop, this);
    }
    m_wake.notify_one();
    EnsurePumpScheduled();
}

void HttpClient::Shutdown() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_abort = true;
        m_queue.clear();
        m_finished.clear();
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    {
        // The worker drops the answer of a transfer that it finished after the stop.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outstanding = 0;
    }
    StopPump();
}

void HttpClient::EnsurePumpScheduled() {
    // Scheduling again replaces the pump's update, so a stage that was replaced gets it too.
    stage::Stage::Shared().GetScheduler().ScheduleUpdate(m_pump, 0, [this](float) { DeliverFinished(); });
}

void HttpClient::StopPump() {
    // Without a stage there is nothing to unschedule; do not build one for that.
    if (stage::Stage* stage = stage::Stage::Existing()) stage->GetScheduler().UnscheduleUpdate(m_pump);
}

void HttpClient::DeliverFinished() {
    std::vector<Finished> ready;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ready.swap(m_finished);
        m_outstanding -= ready.size();
    }
    for (Finished& done : ready) {
        if (done.callback) done.callback(done.response);
    }
    // Only the main thread adds requests, so nothing can become outstanding behind this check.
    if (Outstanding() == 0) StopPump();
}

void HttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        HttpResponse response = Perform(job);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) return;
        m_finished.push_back(Finished{std::move(job.callback), std::move(response)});
    }
}

HttpResponse HttpClient::Perform(const Job& job) {
    HttpResponse response;
    response.tag = job.tag;

    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "could not create a transfer";
        return response;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    BodySink sink{&response.body, job.maxBodyBytes};

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Addresses come from downloaded lists: never let one reach a file or another protocol.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.timeoutMs);
    // Time-outs must not use signals on a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_abort);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.responseCode);
    curl_easy_cleanup(curl);

    if (sink.tooLarge) {
        response.error = "body larger than " + std::to_string(job.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
    } else if (response.responseCode < 200 || response.responseCode > 299) {
        response.error = "HTTP status " + std::to_string(response.responseCode);
    } else {
        response.succeeded = true;
    }
    return response;
}

}  // namespace sys
