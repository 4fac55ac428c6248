// Resource and application update: the download folder, the version checks and downloads, and what
// happens on the main thread when the update manager reports.
#pragma once

#include <memory>
#include <string>

#include "AssetsManager.h"
#include "Singleton.h"

class ResourceCheck : public Singleton<ResourceCheck>, public AssetsManager::AssetsManagerDelegateProtocol {
public:
    // States besides the manager's and the error codes 0..3.
    static constexpr int kStateInitial = -2;
    static constexpr int kStateChecked = -1;
    static constexpr int kStateFirstRun = -3;
    static constexpr int kStateChecking = -6;

    static constexpr const char* kPackageSuffix = "--2N";
    static constexpr const char* kApkSuffix = "--p";

    ResourceCheck() = default;
    ~ResourceCheck() override;

    // Application-check flag 1, no manager, progress 0, the download folder made, state -2.
    void Initial();
    // Deletes the manager (a running download is cancelled and joined).
    void Release();

    // First run: an update is needed and the packaged resources are copied (state -3).
    bool firstRes();
    // Asks the host to copy the packaged first-run resources to external storage.
    void firstInit();

    // Resource check under the update URL: true when new resources exist or the host was unreachable;
    // while the application-check flag is 1 the last result, unasked.
    bool checkVersion(const std::string& url);
    // Application check under the update URL: true when a newer application exists or the host was
    // unreachable.
    bool checkBinVersion(const std::string& url);
    // Start the resource or application download when the last check found something.
    void updateRes(const std::string& url);
    void updateBinRes(const std::string& url);

    // "current-version-code", or "0.0.0" when empty.
    std::string getVersion() const;
    // The version the last check offered (the stored current version when nothing was checked).
    std::string getDownVersion() const;
    // The application version the last check offered ("1.11.0" when nothing was checked).
    std::string getNewBinVersion() const;
    int getProgress() const { return m_progress; }
    int getState() const { return m_state; }
    bool isNeedUpdate() const { return m_needUpdate; }
    // A finished update found no further resource version.
    bool isUpToDate() const { return m_upToDate; }

    // Test seams: the update screen's tests script the updater's status and finished flag.
    void setState(int state) { m_state = state; }
    void setUpToDate(bool upToDate) { m_upToDate = upToDate; }

    // The application-check flag.
    int getApkUpdate() const { return m_apkUpdate; }
    void setApkUpdate(int flag) { m_apkUpdate = flag; }
    bool isApkUpdate() const { return m_apkUpdate != 0; }

    // The download folder (external-storage path + "download" + counter), without a trailing '/'.
    const std::string& getDownloadPath() const { return m_pathToSave; }
    AssetsManager* getAssetsManager() const { return m_assetsManager.get(); }

    // `prefix`, then "." and a, b and c as "%d%d%02d" when `version` is exactly three integers a.b.c.
    static std::string combinationVersion(const std::string& prefix, const std::string& version);

    // Delegate operations (main thread; the host's first-run reports call the last two too).
    void onError(AssetsManager::ErrorCode errorCode) override;
    void onProgress(int percent) override;
    void onSuccess() override;

private:
    AssetsManager& manager();
    // Opens the download folder of the current counter, making it when missing.
    void createDownloadedDir();
    // Deletes the download folder with everything in it and makes the next one.
    void resetDownloadFolder();
    std::string storagePath() const { return m_pathToSave + "/"; }

    std::string m_pathToSave;
    int m_folderCounter = 0;     // counts up each time the folder is made again
    bool m_folderReset = false;  // the one reset after a create-file error has been spent
    std::unique_ptr<AssetsManager> m_assetsManager;
    bool m_needUpdate = false;
    bool m_upToDate = false;
    int m_apkUpdate = 1;
    int m_state = kStateInitial;
    int m_progress = 0;
};
