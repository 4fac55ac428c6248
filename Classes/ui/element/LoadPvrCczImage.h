// Sprite sheets in and out of the frame cache, the common sheets, and sprites made by frame name.
#pragma once

#include <string>
#include <vector>

#include "Singleton.h"

namespace stage {
class NineSlice;
class Sprite;
class SpriteFrame;
class Texture;
}  // namespace stage

class LoadPvrCczImage : public Singleton<LoadPvrCczImage> {
public:
    // The sheets every part of the game uses, loaded by Initial and kept for the whole run.
    static constexpr int kCommonSheetCount = 11;
    static const char* const kCommonSheets[kCommonSheetCount];

    // Loads the common sheets (the first view to finish entering the main scene asks for it).
    void Initial();

    // Adds the frames of "<name>.plist" cut from "<name>.pvr.ccz" (or ".png"); with `release` the
    // sheet goes again at the next scene change.
    void loadPvrCcz(const char* name, bool release);
    void loadPng(const char* name, bool release);
    // Takes the sheet's frames out of the frame cache.
    void removePvrCcz(const char* name);
    // Removes every sheet loaded with the release mark since the last scene change.
    void releaseSpreiteFrame();

    // The cached frame, or null (logged).
    stage::SpriteFrame* getSpriteFrameByName(const char* name);
    // The cached texture, else the texture loaded from the file (logged); null when neither exists.
    stage::Texture* getTexture2D(const char* file);
    stage::Texture* addImage(const char* file);

    // Names shorter than 5 characters give null without a look-up (screens pass "", "-1" or "0" for
    // no picture). A cached frame of that name wins over an image file of the same name.
    stage::Sprite* CreateSprite(const char* name);
    stage::NineSlice* CreatScale9Sprite(const char* name);

    void removeUnUsedTextureCache();
    // Registers a skeletal-animation file with the skeleton catalogue.
    void LoadArmature(const char* file);
    // Gives up one LoadArmature of the file; the last one takes it out of the catalogue.
    void RemoveArmature(const char* file);

    bool m_firstLoad = false;    // set by the scene set-up; cleared by the preload of the common sheets
    bool m_sceneSwitch = false;  // set by every scene change; cleared by the first view that enters after it
    bool m_pvrPremultipliedAlpha = false;

    const std::vector<std::string>& sheetsToRelease() const { return m_releaseSheets; }

private:
    void load(const char* name, const char* textureExtension, bool release);

    std::vector<std::string> m_releaseSheets;  // no duplicates
};
