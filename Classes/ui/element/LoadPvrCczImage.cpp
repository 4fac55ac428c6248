// Sprite-sheet loader over the stage's frame cache, textures and skeleton catalogue.
#include "LoadPvrCczImage.h"

#include <algorithm>
#include <cstring>

#include "GameLog.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

// Names carry no extension, since load adds ".plist" and the texture's ending. The list must match
// kCommonSheetCount: an extra name does not compile, and a missing one leaves a null that
// loadPvrCcz skips.
const char* const LoadPvrCczImage::kCommonSheets[kCommonSheetCount] = {
    "heroIcon_zhf", "AA_itemIcon", "public_Icon", "mainPage", "Neweff",     "chat_bubble",
    "ZV_scene",     "zhfx_1",      "zhfx_2",      "icon",     "BattleImage"};

namespace {

// Shorter names mean "no picture" to the screens.
constexpr std::size_t kMinNameLength = 5;

// Null is tested before strlen, which needs a real string. "-1" fails with 2 characters, while
// "a.png" just passes with 5.
bool Named(const char* name) {
    return name && std::strlen(name) >= kMinNameLength;
}

}  // namespace

// The sheets are loaded without the release mark, so releaseSpreiteFrame does not take them out at
// a scene change.
void LoadPvrCczImage::Initial() {
    m_pvrPremultipliedAlpha = true;
    for (const char* sheet : kCommonSheets) loadPvrCcz(sheet, false);
}

// The name must not be null, as it goes straight into a std::string. Both public loaders check
// that first.
void LoadPvrCczImage::load(const char* name, const char* textureExtension, bool release) {
    const std::string sheet(name);
    stage::Stage::Shared().SpriteFrames().AddSheet(sheet + ".plist", sheet + textureExtension);
    // A later load without the mark does not take a sheet off this list, so once marked it still
    // goes at the next release.
    if (release && std::find(m_releaseSheets.begin(), m_releaseSheets.end(), sheet) == m_releaseSheets.end())
        m_releaseSheets.push_back(sheet);
}

void LoadPvrCczImage::loadPvrCcz(const char* name, bool release) {
    if (!name || !*name) return;
    GAME_LOG(2, "load pvrCcz [%s], reslease[%d]", name, release ? 1 : 0);
    load(name, ".pvr.ccz", release);
}

void LoadPvrCczImage::loadPng(const char* name, bool release) {
    if (!name || !*name) return;
    GAME_LOG(2, "load png [%s], reslease[%d]", name, release ? 1 : 0);
    load(name, ".png", release);
}

// The release list is left alone on purpose of order: releaseSpreiteFrame walks that list while
// calling this method, and erasing from it here would break the loop.
void LoadPvrCczImage::removePvrCcz(const char* name) {
    if (!name) return;
    stage::Stage::Shared().SpriteFrames().RemoveSheet(std::string(name) + ".plist");
}

void LoadPvrCczImage::releaseSpreiteFrame() {
    for (const std::string& sheet : m_releaseSheets) removePvrCcz(sheet.c_str());
    m_releaseSheets.clear();
}

// Looks in the frame cache only, with no minimum name length and no fall-back to an image file,
// unlike CreateSprite.
stage::SpriteFrame* LoadPvrCczImage::getSpriteFrameByName(const char* name) {
    stage::SpriteFrame* frame = name ? stage::Stage::Shared().SpriteFrames().Find(name) : nullptr;
    if (!frame) GAME_LOG(3, "No preload resources [%s]", name ? name : "");
    return frame;
}

// A miss in the cache is logged before the file is loaded, so the log line appears even when the
// load then succeeds.
stage::Texture* LoadPvrCczImage::getTexture2D(const char* file) {
    if (!file) return nullptr;
    if (stage::Texture* texture = stage::Stage::Shared().Textures().Find(file)) return texture;
    GAME_LOG(3, "No preload resources [%s]", file);
    return addImage(file);
}

stage::Texture* LoadPvrCczImage::addImage(const char* file) {
    return file ? stage::Stage::Shared().Textures().Load(file) : nullptr;
}

stage::Sprite* LoadPvrCczImage::CreateSprite(const char* name) {
    if (!Named(name)) return nullptr;
    // The frame cache is asked first. Only when it has no such frame is the name used as an image
    // file's name, so a sheet has to be loaded before its frames are wanted here.
    if (stage::SpriteFrame* frame = stage::Stage::Shared().SpriteFrames().Find(name))
        return stage::Sprite::CreateFromFrame(frame);
    return stage::Sprite::CreateFromFile(name);
}

stage::NineSlice* LoadPvrCczImage::CreatScale9Sprite(const char* name) {
    if (!Named(name)) return nullptr;
    if (stage::SpriteFrame* frame = stage::Stage::Shared().SpriteFrames().Find(name))
        return stage::NineSlice::CreateFromFrame(frame);
    return stage::NineSlice::CreateFromFile(name);
}

void LoadPvrCczImage::removeUnUsedTextureCache() {
    stage::Stage::Shared().Textures().RemoveUnused();
}

void LoadPvrCczImage::LoadArmature(const char* file) {
    if (file && *file) stage::Stage::Shared().Skeletons().AddFile(file);
}

void LoadPvrCczImage::RemoveArmature(const char* file) {
    if (file && *file) stage::Stage::Shared().Skeletons().RemoveFile(file);
}
