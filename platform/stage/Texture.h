// Textures by file name, with use counts and the dropping of textures nobody uses.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "Geometry.h"
#include "Object.h"

namespace stage {

class AssetCatalog;

// A loaded image: its file name and size. Sprites and frames retain the textures they show.
class Texture final : public Object {
public:
    Texture(std::string file, Size size);
    const std::string& File() const { return m_file; }
    Size PixelSize() const { return m_size; }

private:
    std::string m_file;
    Size m_size;
};

class TextureRegistry {
public:
    explicit TextureRegistry(const AssetCatalog& assets) : m_assets(assets) {}
    TextureRegistry(const TextureRegistry&) = delete;
    TextureRegistry& operator=(const TextureRegistry&) = delete;

    // The cached texture of `file`, loading it when the catalog knows the file; null otherwise.
    Texture* Load(const std::string& file);
    Texture* Find(const std::string& file) const;
    // References held besides the registry's own; -1 for a file that is not loaded.
    int UseCount(const std::string& file) const;
    std::size_t Count() const { return m_textures.size(); }

    // Drops every texture that only the registry holds; returns how many went.
    std::size_t RemoveUnused();
    // How often RemoveUnused ran and how many textures it dropped in all.
    std::size_t RemoveUnusedCalls() const { return m_removeCalls; }
    std::size_t DroppedTotal() const { return m_dropped; }
    void Clear();

private:
    const AssetCatalog& m_assets;
    std::map<std::string, Ptr<Texture>> m_textures;
    std::size_t m_removeCalls = 0;
    std::size_t m_dropped = 0;
};

}  // namespace stage
