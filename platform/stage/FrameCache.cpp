// Sprite frames and the frame cache.
#include "FrameCache.h"

#include "AssetCatalog.h"
#include "system/Console.h"

namespace stage {

SpriteFrame* SpriteFrame::Create(Texture* texture, Rect rect, const std::string& name) {
    if (!texture) return nullptr;
    const Size full = texture->PixelSize();
    if (rect.MinX() < 0 || rect.MinY() < 0 || rect.size.width < 0 || rect.size.height < 0 ||
        rect.MaxX() > full.width || rect.MaxY() > full.height) {
        sys::ConsoleLog("stage: frame \"%s\" leaves its texture \"%s\"", name.c_str(), texture->File().c_str());
        return nullptr;
    }
    return stage::Create<SpriteFrame>(texture, rect, name);
}

SpriteFrame* SpriteFrame::Create(Texture* texture, const std::string& name) {
    if (!texture) return nullptr;
    return Create(texture, Rect{Point{}, texture->PixelSize()}, name);
}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, std::string name)
    : m_texture(texture), m_rect(rect), m_name(std::move(name)) {
    TrackAs("SpriteFrame");
}

bool FrameCache::AddSheet(const std::string& sheetFile, const std::string& textureFile) {
    const std::optional<std::vector<SheetFrame>> listed = m_assets.SheetFrames(sheetFile);
    if (!listed) {
        sys::ConsoleLog("stage: no sheet \"%s\"", sheetFile.c_str());
        return false;
    }
    Texture* texture = m_textures.Load(textureFile);
    if (!texture) return false;
    // Reached only once the listing and the texture are there, so a failed reload keeps the old
    // frames. Without this step, names the sheet no longer lists would stay cached.
    RemoveSheet(sheetFile);
    std::vector<std::string>& names = m_sheets[sheetFile];
    for (const SheetFrame& entry : *listed) {
        SpriteFrame* frame = SpriteFrame::Create(texture, entry.rect, entry.name);
        if (!frame) continue;
        // Overwrites a frame of the same name; the older sheet's list still holds the name, which
        // RemoveSheet allows for.
        m_frames[entry.name] = Entry{Ptr<SpriteFrame>(frame), sheetFile};
        names.push_back(entry.name);
    }
    return true;
}

void FrameCache::RemoveSheet(const std::string& sheetFile) {
    auto sheet = m_sheets.find(sheetFile);
    if (sheet == m_sheets.end()) return;
    for (const std::string& name : sheet->second) {
        auto it = m_frames.find(name);
        // If sheets A and B both bring "coin", the later B owns it, and removing A must leave it
        // alone.
        if (it != m_frames.end() && it->second.sheet == sheetFile) m_frames.erase(it);
    }
    m_sheets.erase(sheet);
}

bool FrameCache::AddFrame(const std::string& name, SpriteFrame* frame) {
    if (name.empty() || !frame) {
        sys::ConsoleLog("stage: AddFrame refused \"%s\"", name.c_str());
        return false;
    }
    m_frames[name] = Entry{Ptr<SpriteFrame>(frame), std::string()};
    return true;
}

SpriteFrame* FrameCache::Find(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it != m_frames.end()) return it->second.frame.Get();
    if (!m_standInsOn || name.empty()) return nullptr;
    auto standIn = m_standIns.find(name);
    if (standIn != m_standIns.end()) return standIn->second.Get();
    SpriteFrame* frame = SpriteFrame::Create(m_textures.Load(name), name);
    if (frame) m_standIns[name] = frame;
    return frame;
}

void FrameCache::Clear() {
    m_frames.clear();
    m_standIns.clear();
    m_standInsOn = false;
    m_sheets.clear();
}

}  // namespace stage
