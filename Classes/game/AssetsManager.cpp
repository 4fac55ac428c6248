// Update manager: libcurl checks and downloads, the worker thread and the per-frame message hand-over.
#include "AssetsManager.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "PackageUnpacker.h"
#include "main.h"
#include "stage/Stage.h"
#include "system/Console.h"
#include "system/FileUtils.h"
#include "system/KeyValueStore.h"

namespace {

// Checks a version file on the caller's thread, downloads a package or an APK on a worker thread,
// and reports to a delegate from the frame update. A check has to come first, because it fills in
// the version that the worker then receives in its own Job copy. The worker does not call the
// delegate: it queues messages in the Helper, whose update takes one per frame and does the store,
// search path and delegate work. Both sides share the cancel and working flags and the locked
// queue.
constexpr const char* kCurrentVersionKey = "current-version-code";
// The version whose package was downloaded but not yet reported as unpacked; while it equals the
// offered version, resourceWorker skips the download.
constexpr const char* kDownloadedVersionKey = "downloaded-version-code";
constexpr const char* kBinVersionKey = "BinVersion";

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;

// Covers the early exits of downloadTo; its normal path releases the handle and closes it by hand
// to see the result.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Options every transfer of the manager shares: http and https only (the host comes from a downloaded
// list), certificates verified, no signals on a worker.
void CommonOptions(CURL* curl, const std::string& url, long connectTimeoutMs, curl_xferinfo_callback progress,
                   void* progressData) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // With 0 or less, libcurl's own connect timeout stays in force.
    if (connectTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl calls the progress function only while NOPROGRESS is off, and cancelling a transfer
    // depends on that call.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, progressData);
}

// The version check's body, capped: a version file is a few bytes.
struct VersionSink {
    std::string text;
    bool tooLarge = false;
};

std::size_t WriteVersion(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<VersionSink*>(user);
    const std::size_t n = size * count;
    // The text never grows past the cap, so the subtraction cannot wrap. A chunk that would pass
    // the cap is refused whole.
    if (n > AssetsManager::kMaxVersionBody - sink->text.size()) {
        sink->tooLarge = true;
        return 0;  // stops the transfer with a write error
    }
    sink->text.append(data, n);
    return n;
}

// A non-zero return makes libcurl abort the transfer. The user pointer must be the address of the
// atomic cancel flag itself.
int CancelOnly(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A version text goes into a stored key and the next URLs: nothing that would change a URL's meaning.
bool IsVersionText(const std::string& text) {
    if (text.empty() || text.size() > AssetsManager::kMaxVersionLength) return false;
    // Read as unsigned, bytes from 0x80 up pass the control-character test; as negative chars they
    // would count as below 0x20. "1.2.3" is accepted, "1/2" and "1 2" are not.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f || IsSpace(static_cast<char>(c))) return false;
        if (c == '/' || c == '?' || c == '#' || c == '%') return false;
    }
    return true;
}

// libcurl also returns CURLE_OK for an HTTP error page, as no fail-on-error option is set. The
// status is therefore tested too: a fully received 404 counts as failed.
bool Succeeded(CURL* curl, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return code == CURLE_OK && status >= 200 && status <= 299;
}

}  // namespace

// ---- Helper ----

AssetsManager::Helper::Helper(AssetsManager* manager) : m_manager(manager) {
    TrackAs("AssetsManagerHelper");
}

// Called from the worker as well as the main thread, hence the lock. Messages leave in the order
// they came, which the download and success records rely on.
void AssetsManager::Helper::sendMessage(Message message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(std::move(message));
}

std::size_t AssetsManager::Helper::Pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.size();
}

void AssetsManager::Helper::Schedule() {
    // Scheduling again replaces the update, so a stage made since gets it too.
    stage::Stage::Shared().GetScheduler().ScheduleUpdate(this, 0, [this](float dt) { update(dt); });
}

void AssetsManager::Helper::Stop() {
    if (stage::Stage* stage = stage::Stage::Existing()) stage->GetScheduler().UnscheduleUpdate(this);
}

// Five queued messages take five frames. The lock covers only the queue and is gone before handle
// runs, because a callback that starts another check may send a message and would lock the same
// mutex again.
void AssetsManager::Helper::update(float) {
    Message message;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty()) return;
        message = std::move(m_messages.front());
        m_messages.pop_front();
    }
    // A delegate may release the manager (and so this helper) from its callback.
    Retain();
    handle(message);
    Release();
}

void AssetsManager::Helper::handle(const Message& message) {
    sys::KeyValueStore& store = sys::KeyValueStore::Shared();
    // Fetched before any callback. Since a callback may destroy the manager, each branch returns
    // right after it without touching m_manager again.
    AssetsManagerDelegateProtocol* delegate = m_manager->getDelegate();
    switch (message.kind) {
        case UPDATE_SUCCEED:
            store.SetString(kCurrentVersionKey, message.version);
            // The downloaded mark is overwritten because the package is deleted below; a mark left
            // in place would make a later update of that version skip the download and unpack a
            // missing file.
            store.SetString(kDownloadedVersionKey, "");
            store.Flush();
            [[fallthrough]];
        case ALL_SUCCEED:
            store.Flush();
            putFirstInSearchPaths(message.storage);
            // The result is ignored: after an APK download there may be no package to delete.
            std::remove((message.storage + kTempPackageName).c_str());
            if (delegate) delegate->onSuccess();
            return;
        case RECORD_DOWNLOADED:
            // Stored before the outcome of unpacking is handled, so when unpacking fails the next
            // update of this version starts from the package on disk.
            store.SetString(kDownloadedVersionKey, message.version);
            store.Flush();
            return;
        case PROGRESS:
            if (delegate) delegate->onProgress(message.value);
            return;
        case ERROR_CODE:
            if (delegate) delegate->onError(static_cast<ErrorCode>(message.value));
            return;
        case SETUP_APK:
            callSetupAPK(message.storage + kTempApkName);
            return;
    }
}

// ---- Manager ----

AssetsManager::AssetsManager(const std::string& packageUrl, const std::string& versionFileUrl,
                             const std::string& storagePath)
    : m_packageUrl(packageUrl), m_versionFileUrl(versionFileUrl), m_helper(new Helper(this)) {
    // libcurl's global set-up is not thread-safe; it happens here, on the main thread, once.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) sys::ConsoleLog("AssetsManager: libcurl could not be initialised");
    setStoragePath(storagePath);
    m_helper->Schedule();
}

// The order matters. The flag makes the transfer callbacks and the unpacker stop early, the join
// guarantees that no worker still uses the manager or the helper, and only then is the helper
// unscheduled and released. Destroying a std::thread that is still joinable would end the program.
AssetsManager::~AssetsManager() {
    m_cancel = true;
    joinWorker();
    m_helper->Stop();
    m_helper->Release();
}

// File names are appended to this path directly, so it has to end in a slash: "data/upd" becomes
// "data/upd/". An empty path stays empty.
void AssetsManager::setStoragePath(const std::string& path) {
    m_storagePath = path;
    if (!m_storagePath.empty() && m_storagePath.back() != '/') m_storagePath += '/';
}

// Applies from the next worker on; a running one keeps the values in its Job.
void AssetsManager::setLowSpeedLimit(long bytesPerSecond, long seconds) {
    m_lowSpeedBytes = bytesPerSecond;
    m_lowSpeedSeconds = seconds;
}

bool AssetsManager::isWorking() const {
    return m_working.load();
}

void AssetsManager::joinWorker() {
    if (m_worker.joinable()) m_worker.join();
}

void AssetsManager::putFirstInSearchPaths(const std::string& path) {
    // An empty path would make bare names resolve against the working folder.
    if (path.empty()) return;
    const std::string folder = path.back() == '/' ? path : path + '/';
    sys::FileUtils& files = sys::FileUtils::Shared();
    std::vector<std::string> paths = files.SearchPaths();
    // Removing the folder first keeps repeated calls from piling up duplicates: with b/ given, a/,
    // b/, c/ becomes b/, a/, c/.
    paths.erase(std::remove(paths.begin(), paths.end(), folder), paths.end());
    paths.insert(paths.begin(), folder);
    files.SetSearchPaths(paths);
}

// A new version leaves the state at idle here, so only the return value announces it. An unchanged
// version also queues NO_NEW_VERSION.
bool AssetsManager::checkUpdate() {
    return checkVersionFile("-------updata-------", kCurrentVersionKey, kStateIdle, true, false);
}

// An unchanged version queues no message here; the caller sees only false.
bool AssetsManager::checkBinUpdate() {
    return checkVersionFile("", kBinVersionKey, kStateNewBinVersion, false, true);
}

// Blocks until the request ends and returns true only for a valid version that differs from the
// stored one. The comparison is for equality, not order, so an older number on the server counts
// as new too. Errors are queued and reach the delegate in a later frame, not during this call.
bool AssetsManager::checkVersionFile(const char* logPrefix, const std::string& installedKey,
                                     int newVersionState, bool queueNoNewVersion, bool binCheck) {
    m_state = kStateIdle;
    if (m_versionFileUrl.empty()) return false;
    m_helper->Schedule();

    CurlHandle curl(curl_easy_init());
    if (!curl) {
        if (binCheck) {
            sys::ConsoleLog("can not init curl");
            m_state = kStateNoHttpClient;
        } else {
            sys::ConsoleLog("-------updata-------can not init curl");
        }
        return false;
    }
    // Cleared before the request, so a failed check does not leave the version of an earlier one
    // behind.
    m_version.clear();

    VersionSink sink;
    CommonOptions(curl.get(), m_versionFileUrl, static_cast<long>(m_connectionTimeout) * 1000, &CancelOnly,
                  &m_cancel);
    // The check blocks the main thread: bound the whole request, not only the connect.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, m_checkTimeoutMs);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteVersion);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(curl.get());
    const bool fetched = Succeeded(curl.get(), code) && !sink.tooLarge;

    // A version file ends with a line feed more often than not; trailing white space is not the version.
    std::string text = sink.text;
    while (!text.empty() && IsSpace(text.back())) text.pop_back();
    if (!fetched || !IsVersionText(text)) {
        if (fetched) sys::ConsoleLog("%sthe version file does not hold a version text", logPrefix);
        m_state = kStateNetworkError;
        sendError(NETWORK);
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        // Logs libcurl's code when the transfer itself failed, otherwise the HTTP status: 28 for a
        // timeout, 404 for a missing file.
        sys::ConsoleLog("%scan not get version file content, error code is %d", logPrefix,
                        code != CURLE_OK ? static_cast<int>(code) : static_cast<int>(status));
        return false;
    }
    m_version = text;

    if (m_version == sys::KeyValueStore::Shared().GetString(installedKey, "")) {
        // With nothing to install, the folder filled by an earlier update still has to lead the
        // search paths.
        putFirstInSearchPaths(m_storagePath);
        if (queueNoNewVersion) sendError(NO_NEW_VERSION);
        sys::ConsoleLog("there is not new version");
        return false;
    }
    sys::ConsoleLog("there is a new version: %s", m_version.c_str());
    m_state = newVersionState;
    return true;
}

// Copies all settings on the calling thread, so later setter calls do not race with the worker
// reading them.
AssetsManager::Job AssetsManager::makeJob() const {
    return Job{m_packageUrl,
               m_storagePath,
               m_version,
               m_downloadedVersion,
               static_cast<long>(m_connectionTimeout) * 1000,
               m_lowSpeedBytes,
               m_lowSpeedSeconds};
}

// Returns false while a worker runs, so at most one is active. The body returns its last message
// instead of sending it, which lets the working flag drop first; after a cancel that message is
// discarded.
bool AssetsManager::startWorker(std::optional<Helper::Message> (AssetsManager::*body)(const Job&)) {
    m_helper->Schedule();
    if (m_working) return false;
    // Assigning to a std::thread that is still joinable would end the program.
    joinWorker();  // a finished worker still has to be joined
    const Job job = makeJob();
    // Set before the thread exists; set inside it, a second call could get past the test above.
    m_working = true;
    m_worker = std::thread([this, job, body] {
        std::optional<Helper::Message> last = (this->*body)(job);
        // Not working any more before the last message goes out: its handler may start the next worker.
        m_working = false;
        if (last && !m_cancel) m_helper->sendMessage(std::move(*last));
    });
    return true;
}

void AssetsManager::update() {
    if (m_working) return;
    m_downloadedVersion = sys::KeyValueStore::Shared().GetString(kDownloadedVersionKey, "");
    startWorker(&AssetsManager::resourceWorker);
}

void AssetsManager::updateBin() {
    startWorker(&AssetsManager::binWorker);
}

// Downloads unless this version's package is already on disk, then unpacks it into the phone
// folder beside the storage folder. An empty result means cancelled, with nothing to report.
std::optional<AssetsManager::Helper::Message> AssetsManager::resourceWorker(const Job& job) {
    const std::string zip = job.storagePath + kTempPackageName;
    if (job.downloadedVersion != job.version) {
        ErrorCode error = NETWORK;
        if (!downloadTo(job, zip, error)) return ErrorMessage(error);
        // Queued before the final message, so the mark is written first and then overwritten on
        // success; the other order would leave it standing.
        m_helper->sendMessage({Helper::RECORD_DOWNLOADED, 0, job.version, job.storagePath});
    }
    if (m_cancel) return std::nullopt;
    if (!packageunpack::Unpack(zip, job.storagePath + "../phone/", &m_cancel)) {
        // Unpacking also fails when it is cancelled, and that is not an unpack error.
        if (m_cancel) return std::nullopt;
        return ErrorMessage(UNCOMPRESS);
    }
    return Helper::Message{Helper::UPDATE_SUCCEED, 0, job.version, job.storagePath};
}

// Keeps no downloaded mark, so each call fetches the APK again.
std::optional<AssetsManager::Helper::Message> AssetsManager::binWorker(const Job& job) {
    ErrorCode error = NETWORK;
    if (!downloadTo(job, job.storagePath + kTempApkName, error)) return ErrorMessage(error);
    // Sent ahead of the final message, so the set-up call runs at least one frame before
    // onSuccess.
    m_helper->sendMessage({Helper::SETUP_APK, 0, job.version, job.storagePath});
    sys::ConsoleLog(".................APK install success.......................");
    return Helper::Message{Helper::ALL_SUCCEED, 0, job.version, job.storagePath};
}

// What the download callbacks share with the worker.
struct AssetsManager::Transfer {
    AssetsManager* manager;
    std::FILE* file;
    // Starts at -1 so that 0 percent is reported too.
    int lastPercent = -1;  // progress is queued when the whole percent changes

    // Returning fewer bytes than were offered makes libcurl stop with a write error. That is how
    // both a cancel and a short write, such as on a full disk, end the download.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        if (transfer->manager->m_cancel) return 0;
        return std::fwrite(data, size, count, transfer->file) * size;
    }

    static int Progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* transfer = static_cast<Transfer*>(user);
        if (transfer->manager->m_cancel) return 1;
        // Without a known length there is no percentage to tell.
        if (total <= 0) return 0;
        // 512 of 2048 bytes give 25. Repeats of the same percent are dropped, as the helper
        // delivers only one message per frame.
        const int percent = static_cast<int>(std::min<curl_off_t>(now * 100 / total, 100));
        if (percent != transfer->lastPercent) {
            transfer->lastPercent = percent;
            transfer->manager->m_helper->sendMessage({Helper::PROGRESS, percent, {}, {}});
        }
        return 0;
    }
};

bool AssetsManager::downloadTo(const Job& job, const std::string& file, ErrorCode& error) {
    // Opening for writing empties an existing file at once, so an earlier package is lost even if
    // this download fails.
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        sys::ConsoleLog("can not create file %s", file.c_str());
        error = CREATE_FILE;
        return false;
    }
    error = NETWORK;
    CurlHandle curl(curl_easy_init());
    if (!curl) {
        sys::ConsoleLog("can not init curl");
        m_state = kStateNetworkError;
        return false;
    }
    Transfer transfer{this, out.get()};
    CommonOptions(curl.get(), job.packageUrl, job.connectTimeoutMs, &Transfer::Progress, &transfer);
    // A host that stops sending ends the download instead of holding the worker for ever.
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, job.lowSpeedBytes);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, job.lowSpeedSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer);
    const CURLcode code = curl_easy_perform(curl.get());
    const bool fetched = Succeeded(curl.get(), code);
    // fclose writes out the last buffered bytes and can fail, so its result decides too. release()
    // gives up ownership first, otherwise the file would be closed twice.
    const bool closed = std::fclose(out.release()) == 0;
    if (!fetched || !closed) {
        // A cancelled transfer ends here as well, but is neither logged nor recorded as a network
        // error.
        if (!m_cancel) {
            sys::ConsoleLog("error when download package %s, error code is %d", job.packageUrl.c_str(),
                            static_cast<int>(code));
            m_state = kStateNetworkError;
        }
        return false;
    }
    return true;
}

// Goes through the queue even on the main thread, so the delegate is not called from inside a
// check.
void AssetsManager::sendError(ErrorCode code) {
    m_helper->sendMessage(ErrorMessage(code));
}

AssetsManager::Helper::Message AssetsManager::ErrorMessage(ErrorCode code) {
    return Helper::Message{Helper::ERROR_CODE, code, {}, {}};
}
