// The library's calls into the Java host class: one wrapper per static method of the host.
#pragma once

#include <string>

std::string getSdcardPath();
void SDKLogin();
bool isFirstRun();
void copyFileToSDCard();
void callSetupAPK(const std::string& path);
std::string getUID();
std::string getUserName();
std::string GetPhoneMIEI();
void GetPlayerLevel(int level);
void buyGold(int price, const std::string& itemName, const std::string& roleId, const std::string& roleName,
             int zone, const std::string& billNumber, int itemId, int channel);
void SubmitExtendData(const std::string& userId, const std::string& roleName, int level, int serverId,
                      const std::string& serverName);
void CreatePlayer(int serverId, const std::string& serverName, const std::string& loginName);
void updateErrorDialog();
void playVideo(const std::string& name);
