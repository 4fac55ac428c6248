// Sprite frames by name, and the sheets that bring them in and take them out again.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Object.h"
#include "Texture.h"

namespace stage {

class AssetCatalog;

// A named rectangle of a texture; retains the texture.
class SpriteFrame final : public Object {
public:
    // Null for a null texture or a rectangle that leaves the texture.
    static SpriteFrame* Create(Texture* texture, Rect rect, const std::string& name = std::string());
    // The whole texture.
    static SpriteFrame* Create(Texture* texture, const std::string& name = std::string());
    SpriteFrame(Texture* texture, Rect rect, std::string name);

    const std::string& Name() const { return m_name; }
    Texture* GetTexture() const { return m_texture.Get(); }
    Rect TextureRect() const { return m_rect; }
    Size OriginalSize() const { return m_rect.size; }

private:
    Ptr<Texture> m_texture;
    Rect m_rect;
    std::string m_name;
};

class FrameCache {
public:
    FrameCache(const AssetCatalog& assets, TextureRegistry& textures) : m_assets(assets), m_textures(textures) {}
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    // Adds the frames the catalog lists for `sheetFile`, cut from `textureFile`. False (nothing
    // added) when either file is unknown; frames that leave the texture are skipped with a console
    // line. A frame name already cached is taken over by the newer sheet.
    bool AddSheet(const std::string& sheetFile, const std::string& textureFile);
    // Removes the frames that still belong to the sheet.
    void RemoveSheet(const std::string& sheetFile);
    bool HasSheet(const std::string& sheetFile) const { return m_sheets.count(sheetFile) != 0; }

    // A frame made by hand (from a whole texture, say); it belongs to no sheet.
    bool AddFrame(const std::string& name, SpriteFrame* frame);
    void RemoveFrame(const std::string& name) { m_frames.erase(name); }
    // With stand-ins on, a name no sheet brought gets a stand-in frame: the whole of an image of that
    // name (known to the catalog or not), so a missing frame shows as a box like a missing file.
    SpriteFrame* Find(const std::string& name) const;
    // For runs without art (play); off by default and after Clear.
    void SetStandIns(bool on) { m_standInsOn = on; }
    std::size_t Count() const { return m_frames.size(); }
    void Clear();

private:
    struct Entry {
        Ptr<SpriteFrame> frame;
        std::string sheet;  // empty for frames added by hand
    };

    const AssetCatalog& m_assets;
    TextureRegistry& m_textures;
    std::map<std::string, Entry> m_frames;
    std::map<std::string, std::vector<std::string>> m_sheets;  // sheet -> frame names it brought
    mutable std::map<std::string, Ptr<SpriteFrame>> m_standIns;  // made by the look-up
    bool m_standInsOn = false;
};

}  // namespace stage
