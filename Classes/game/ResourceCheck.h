// Resource and application update checks. (Foundation placeholder: no update host is asked.)
#pragma once

#include <string>

#include "Game.h"
#include "Singleton.h"
#include "system/Console.h"

class ResourceCheck : public Singleton<ResourceCheck> {
public:
    void Initial() {}
    void Release() {}

    void updateRes(const std::string& url) { m_lastUrl = url; }
    void updateBinRes(const std::string& url) { m_lastUrl = url; }
    bool checkVersion(const std::string& url) {
        m_lastUrl = url;
        return false;
    }
    bool checkBinVersion(const std::string& url) {
        m_lastUrl = url;
        return false;
    }
    bool firstRes() { return false; }
    void firstInit() {}

    // Delegate calls of the host: the first-run copy finished, and the copy's progress in percent.
    void onSuccess() { sys::ConsoleLog("ResourceCheck::onSuccess (placeholder)"); }
    void onProgress(int percent) { sys::ConsoleLog("ResourceCheck::onProgress %d (placeholder)", percent); }

    void setApkUpdate(bool on) { m_apkUpdate = on; }
    bool isApkUpdate() const { return m_apkUpdate; }
    const std::string& lastUrl() const { return m_lastUrl; }
    // The folder new resources are unpacked next to; searched before the packaged files.
    std::string getDownloadPath() const { return Game::sm_sdardPath + "download0"; }

private:
    std::string m_lastUrl;
    bool m_apkUpdate = false;
};
