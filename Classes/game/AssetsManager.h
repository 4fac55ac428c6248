// The update manager: version checks on the main thread, package downloads and unpacking on a worker,
// results handed to the main thread one message per frame.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "stage/Object.h"

class AssetsManager {
public:
    enum ErrorCode {
        CREATE_FILE = 0,     // the package file could not be created
        NETWORK = 1,         // a version file or a package could not be fetched
        NO_NEW_VERSION = 2,  // the version file names the installed version
        UNCOMPRESS = 3,      // unpacking failed
    };

    // Manager states.
    static constexpr int kStateIdle = -2;
    static constexpr int kStateNetworkError = 1;
    static constexpr int kStateNewBinVersion = -4;
    static constexpr int kStateNoHttpClient = -5;

    // Longest version text taken from a version file, and the cap on the body read for it.
    static constexpr std::size_t kMaxVersionLength = 32;
    static constexpr std::size_t kMaxVersionBody = 256;

    static constexpr const char* kTempPackageName = "gravelux-update-temp-package.zip";
    static constexpr const char* kTempApkName = "gravelux-update-temp-apk-package.zip";

    // Receives the results on the main thread.
    class AssetsManagerDelegateProtocol {
    public:
        virtual ~AssetsManagerDelegateProtocol() = default;
        virtual void onError(ErrorCode errorCode) = 0;
        virtual void onProgress(int percent) = 0;
        virtual void onSuccess() = 0;
    };

    // The message list between the workers and the main thread, polled once per frame by the stage
    // scheduler; it handles one message per frame, oldest first.
    class Helper final : public stage::Object {
    public:
        enum Kind {
            UPDATE_SUCCEED = 0,     // resources installed: store the version, then as ALL_SUCCEED
            RECORD_DOWNLOADED = 1,  // the package is downloaded: remember its version
            PROGRESS = 2,           // download progress in percent
            ERROR_CODE = 3,         // an ErrorCode
            SETUP_APK = 4,          // hand the application package to the host's installer
            ALL_SUCCEED = 5,        // search path first, temporary package deleted, delegate told
        };
        struct Message {
            Kind kind;
            int value = 0;        // percent or error code
            std::string version;  // the version text the worker worked on
            std::string storage;  // the storage path the worker wrote to
        };

        // `manager` owns this helper and outlives its scheduling.
        explicit Helper(AssetsManager* manager);
        const char* ClassName() const override { return "AssetsManagerHelper"; }

        // Any thread.
        void sendMessage(Message message);
        // Main thread: (re)schedules the per-frame poll on the current stage; Stop takes it off.
        void Schedule();
        void Stop();
        // Main thread: handles the oldest message, if any.
        void update(float dt);
        std::size_t Pending() const;

    private:
        ~Helper() override = default;
        void handle(const Message& message);

        AssetsManager* m_manager;  // the owner
        mutable std::mutex m_mutex;
        std::deque<Message> m_messages;
    };

    AssetsManager(const std::string& packageUrl = "", const std::string& versionFileUrl = "",
                  const std::string& storagePath = "");
    // Cancels a running worker and joins it; undelivered messages are dropped.
    virtual ~AssetsManager();
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    // Downloads the application package on a worker (ignored while a worker runs).
    virtual void updateBin();
    // Application version check, blocking: true when the file names a version other than "BinVersion".
    virtual bool checkBinUpdate();
    // Resource version check, blocking: true when the file names a version other than
    // "current-version-code"; the same version queues NO_NEW_VERSION.
    virtual bool checkUpdate();
    // Downloads (unless already downloaded) and unpacks the resource package on a worker (ignored while
    // a worker runs).
    virtual void update();

    const std::string& getPackageUrl() const { return m_packageUrl; }
    void setPackageUrl(const std::string& url) { m_packageUrl = url; }
    const std::string& getStoragePath() const { return m_storagePath; }
    // Kept with a trailing '/'.
    void setStoragePath(const std::string& path);
    const std::string& getVersionFileUrl() const { return m_versionFileUrl; }
    void setVersionFileUrl(const std::string& url) { m_versionFileUrl = url; }
    // The version text read by the last check.
    const std::string& getVersion() const { return m_version; }
    const std::string& getDownloadedVersion() const { return m_downloadedVersion; }
    int getState() const { return m_state.load(); }

    void setDelegate(AssetsManagerDelegateProtocol* delegate) { m_delegate = delegate; }
    AssetsManagerDelegateProtocol* getDelegate() const { return m_delegate; }

    // Seconds allowed to connect; 0: no limit of its own.
    void setConnectionTimeout(unsigned seconds) { m_connectionTimeout = seconds; }
    unsigned getConnectionTimeout() const { return m_connectionTimeout; }
    // Whole-request limit of the checks (they block the main thread), 10 s unless set.
    void setCheckTimeoutMs(long ms) { m_checkTimeoutMs = ms; }
    // A download slower than `bytesPerSecond` for `seconds` is abandoned (1 KiB for 30 s unless set).
    void setLowSpeedLimit(long bytesPerSecond, long seconds);

    // True while a worker runs.
    bool isWorking() const;
    // Main thread: waits for the worker to end (tests, shutdown).
    void joinWorker();
    Helper* getHelper() const { return m_helper; }

    // Puts `path` first in the file search paths (moved there when it is already listed).
    static void putFirstInSearchPaths(const std::string& path);

private:
    struct Transfer;

    // What a worker needs, copied on the main thread when it starts.
    struct Job {
        std::string packageUrl;
        std::string storagePath;
        std::string version;
        std::string downloadedVersion;
        long connectTimeoutMs;
        long lowSpeedBytes;
        long lowSpeedSeconds;
    };

    bool checkVersionFile(const char* logPrefix, const std::string& installedKey, int newVersionState,
                          bool queueNoNewVersion, bool binCheck);
    // A worker body returns its last message, which goes out once the manager counts as idle again;
    // nothing after a cancel.
    bool startWorker(std::optional<Helper::Message> (AssetsManager::*body)(const Job&));
    Job makeJob() const;
    std::optional<Helper::Message> resourceWorker(const Job& job);
    std::optional<Helper::Message> binWorker(const Job& job);
    // Downloads the package into `file`; false with CREATE_FILE or NETWORK in `error` on failure.
    bool downloadTo(const Job& job, const std::string& file, ErrorCode& error);
    void sendError(ErrorCode code);
    static Helper::Message ErrorMessage(ErrorCode code);

    std::atomic<int> m_state{kStateIdle};
    std::string m_storagePath;
    std::string m_version;
    std::string m_packageUrl;
    std::string m_versionFileUrl;
    std::string m_downloadedVersion;
    Helper* m_helper;  // one reference held here
    std::thread m_worker;
    std::atomic<bool> m_working{false};
    std::atomic<bool> m_cancel{false};  // read by the transfer callbacks and the unpacker
    unsigned m_connectionTimeout = 0;
    long m_checkTimeoutMs = 10000;
    long m_lowSpeedBytes = 1024;
    long m_lowSpeedSeconds = 30;
    AssetsManagerDelegateProtocol* m_delegate = nullptr;  // not owned
};
