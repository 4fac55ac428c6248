// Update checks and their results: the download folder, version checks, downloads and the delegate steps.
#include "ResourceCheck.h"

#include <dirent.h>
#include <errno.h>
#include <ftw.h>
#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "Game.h"
#include "MainGame.h"
#include "main.h"
#include "system/Console.h"
#include "system/FileUtils.h"
#include "system/KeyValueStore.h"

namespace {

constexpr const char* kCurrentVersionKey = "current-version-code";
constexpr const char* kDownloadedVersionKey = "downloaded-version-code";
// Stands in for an empty stored version when updateRes builds the package URL; getVersion answers
// "0.0.0" in the same case, so the two must not be swapped.
constexpr const char* kBaseResourceVersion = "0.9.0";
constexpr const char* kNoBinVersion = "0.0.0";

std::string Stored(const char* key) {
    return sys::KeyValueStore::Shared().GetString(key, "");
}

// The nftw callback of DeleteTree. It can remove folders too, because FTW_DEPTH hands over the
// contents before the folder that held them.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    if (std::remove(path) != 0) sys::ConsoleLog("can not delete %s, errno:%d", path, errno);
    return 0;  // go on: delete as much as possible
}

// Deletes a folder with everything below it; symbolic links are deleted, never followed.
void DeleteTree(const std::string& path) {
    // An empty path or one made only of slashes would start the walk at no folder or at the root,
    // so it ends here.
    if (path.find_first_not_of('/') == std::string::npos) {
        sys::ConsoleLog("refused to delete the folder \"%s\"", path.c_str());
        return;
    }
    ::nftw(path.c_str(), &RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// A whole non-negative integer that fits an int.
bool ParseNumber(const std::string& text, int& value) {
    // Nine digits give at most 999999999, so the sum below cannot overflow an int. Leading zeros
    // pass: "007" becomes 7.
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

ResourceCheck::~ResourceCheck() {
    Release();
}

void ResourceCheck::Initial() {
    // While this flag is 1, checkVersion returns the last result without a request; onSuccess
    // clears it once no newer application is found.
    m_apkUpdate = 1;
    m_assetsManager.reset();
    m_needUpdate = false;
    m_upToDate = false;
    m_progress = 0;
    createDownloadedDir();
    m_state = kStateInitial;
}

void ResourceCheck::Release() {
    m_assetsManager.reset();
}

void ResourceCheck::createDownloadedDir() {
    // The parts are joined without a separator: with counter 0 the path ends in "download0", after
    // one reset in "download1".
    m_pathToSave = Game::sm_sdardPath + "download" + std::to_string(m_folderCounter);
    sys::ConsoleLog("create path============>m_pathToSave:%s", m_pathToSave.c_str());
    if (DIR* dir = ::opendir(m_pathToSave.c_str())) {
        ::closedir(dir);
        return;
    }
    if (::mkdir(m_pathToSave.c_str(), 0777) != 0) {
        sys::ConsoleLog("create path m_pathToSave============>errno:%d", errno);
    }
}

// The order matters: the deletion needs the old path, then the counter moves on to a new one. The
// file cache is purged before the game loads its resources again, so that no lookup still points
// into the deleted folder.
void ResourceCheck::resetDownloadFolder() {
    DeleteTree(m_pathToSave);
    ++m_folderCounter;
    createDownloadedDir();
    sys::FileUtils::Shared().PurgeCache();
    if (Game* game = Game::GetSingletonPtr()) game->ReInitialWithNewRes();
}

// Makes the manager on first use, so after Release the next check or download gets a new one with
// this object as its delegate.
AssetsManager& ResourceCheck::manager() {
    if (!m_assetsManager) {
        m_assetsManager = std::make_unique<AssetsManager>("", "", "");
        m_assetsManager->setDelegate(this);
        m_assetsManager->setConnectionTimeout(5);
    }
    return *m_assetsManager;
}

bool ResourceCheck::firstRes() {
    m_needUpdate = true;
    m_state = kStateFirstRun;
    return true;
}

void ResourceCheck::firstInit() {
    copyFileToSDCard();
}

bool ResourceCheck::checkVersion(const std::string& url) {
    if (m_apkUpdate == 1) return m_needUpdate;
    // A second call during a running check starts nothing; its false means "no answer yet", not
    // "no new version".
    if (m_state == kStateChecking) return false;
    m_upToDate = false;
    m_state = kStateChecking;
    AssetsManager& assets = manager();
    m_needUpdate = false;
    // No update host (the chosen server is not listed): nothing to ask.
    assets.setVersionFileUrl(url.empty() ? "" : url + "version-" + Stored(kCurrentVersionKey) + ".txt");
    if (assets.checkUpdate()) m_needUpdate = true;
    if (assets.getState() == AssetsManager::kStateNetworkError) {
        m_state = AssetsManager::kStateNetworkError;
        // True here does not mean that m_needUpdate is set. Callers tell the cases apart by
        // getState, and updateRes does nothing while m_needUpdate is false.
        return true;
    }
    m_state = kStateChecked;
    return m_needUpdate;
}

bool ResourceCheck::checkBinVersion(const std::string& url) {
    if (m_state == kStateChecking) return false;
    m_upToDate = false;
    m_state = kStateChecking;
    AssetsManager& assets = manager();
    m_needUpdate = false;
    // The application file has an underscore and the built-in client version, as in
    // "version_1.11.0.txt"; the resource file has a hyphen and the stored version.
    assets.setVersionFileUrl(url.empty() ? "" : url + "version" + "_" + GAME_CLIENT_VERSION + ".txt");
    if (assets.checkBinUpdate()) m_needUpdate = true;
    // Keeps the manager's own state, where checkVersion replaces it with kStateChecked.
    m_state = assets.getState();
    if (m_state == AssetsManager::kStateNetworkError) return true;
    sys::ConsoleLog(
        "------------------------------------------------------------m_pAssetsManager->checkUpdate() "
        "m_needUpdate %d",
        m_needUpdate ? 1 : 0);
    return m_needUpdate;
}

void ResourceCheck::updateRes(const std::string& url) {
    if (!m_needUpdate) return;
    AssetsManager& assets = manager();
    assets.setStoragePath(storagePath());
    std::string version = Stored(kCurrentVersionKey);
    if (version.empty()) version = kBaseResourceVersion;
    // The package is named after the version installed now, not the one offered: with "1.2.3"
    // stored, the URL ends in "1.2.3--2N.zip".
    assets.setPackageUrl(url + version + kPackageSuffix + ".zip");
    assets.update();
}

void ResourceCheck::updateBinRes(const std::string& url) {
    if (!m_needUpdate) return;
    AssetsManager& assets = manager();
    assets.setStoragePath(storagePath());
    const std::string version = assets.getVersion().empty() ? kNoBinVersion : assets.getVersion();
    // Here the name carries the offered version: an offer of "1.12.0" is fetched as
    // "1.12.0--p.apk".
    assets.setPackageUrl(url + version + kApkSuffix + ".apk");
    assets.updateBin();
}

std::string ResourceCheck::getVersion() const {
    const std::string version = Stored(kCurrentVersionKey);
    return version.empty() ? "0.0.0" : version;
}

std::string ResourceCheck::getDownVersion() const {
    return m_assetsManager ? m_assetsManager->getVersion() : Stored(kCurrentVersionKey);
}

std::string ResourceCheck::getNewBinVersion() const {
    return m_assetsManager ? m_assetsManager->getVersion() : std::string(GAME_CLIENT_VERSION);
}

// Prefix "v" with "1.2.3" gives "v.1203": 1, 2, then 3 padded to two digits. With "1.2" or "1.2.x"
// the bare prefix comes back.
std::string ResourceCheck::combinationVersion(const std::string& prefix, const std::string& version) {
    // Starting with one empty part makes "1..3" three parts; ParseNumber then refuses the empty
    // middle one.
    std::vector<std::string> parts(1);
    for (char c : version) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    int numbers[3] = {0, 0, 0};
    if (parts.size() != 3) return prefix;
    for (int i = 0; i < 3; ++i) {
        if (!ParseNumber(parts[i], numbers[i])) return prefix;
    }
    char digits[40];
    std::snprintf(digits, sizeof digits, "%d%d%02d", numbers[0], numbers[1], numbers[2]);
    return prefix + "." + digits;
}

void ResourceCheck::onProgress(int percent) {
    m_progress = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

// Each finished download leads to the next check: the application first, then the resources. A
// resource download that succeeds comes back here, until a check finds nothing more.
void ResourceCheck::onSuccess() {
    sys::ConsoleLog("----------------------------------------ResourceCheck::onSuccess");
    sys::FileUtils::Shared().PurgeCache();
    Game* game = Game::GetSingletonPtr();
    if (!game) return;
    game->ReInitialWithNewRes();
    if (m_apkUpdate) {
        if (game->CheckBinVersion()) {
            game->CheckBinUpData();
            return;
        }
        // Cleared before the resource check, which would otherwise repeat its last result instead
        // of asking the host.
        m_apkUpdate = 0;
    }
    if (game->CheckVersion()) {
        // No download is started while the state still says that a check is running.
        if (m_state != kStateChecking) game->CheckUpData();
    } else {
        m_upToDate = true;
    }
}

void ResourceCheck::onError(AssetsManager::ErrorCode errorCode) {
    m_state = errorCode;
    sys::ConsoleLog("----------------------------------------ResourceCheck::onError %d",
                    static_cast<int>(errorCode));
    sys::KeyValueStore& store = sys::KeyValueStore::Shared();
    switch (errorCode) {
        case AssetsManager::CREATE_FILE: {
            if (m_folderReset) {
                updateErrorDialog();
                return;
            }
            // Once per process: a fresh download folder and one more try.
            m_folderReset = true;
            // Must come before the reset: storagePath still names the old folder here and the next
            // one afterwards.
            std::remove((storagePath() + AssetsManager::kTempPackageName).c_str());
            resetDownloadFolder();
            Game* game = Game::GetSingletonPtr();
            // If the retry fails with the same error, m_folderReset is already set and the dialog
            // appears instead of another reset.
            if (game && game->CheckVersion()) game->CheckUpData();
            return;
        }
        case AssetsManager::NETWORK:
        case AssetsManager::UNCOMPRESS:
            // Forget the package so that it is fetched again next time.
            store.SetString(kDownloadedVersionKey, "");
            store.Flush();
            std::remove((storagePath() + AssetsManager::kTempPackageName).c_str());
            return;
        case AssetsManager::NO_NEW_VERSION:
            // The logo's own decision may have entered the login state (or more) since the check.
            if (MainGame* mainGame = MainGame::GetSingletonPtr()) {
                // Only the logo state moves on; a game already past it would otherwise be thrown
                // back to the login.
                if (mainGame->GetGameMainProState() == MainGame::LOGO)
                    mainGame->SetGameMainProState(MainGame::LOGIN);
            }
            return;
    }
}
