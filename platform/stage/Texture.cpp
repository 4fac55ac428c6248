// Texture registry.
#include "Texture.h"

#include "AssetCatalog.h"
#include "system/Console.h"

namespace stage {

// Caches textures by file name so that repeated loads share one object. Load and Find hand out
// plain pointers without a reference for the caller, who must retain what it keeps. The map's Ptr
// holds the registry's own reference, which UseCount subtracts and RemoveUnused looks for.
Texture::Texture(std::string file, Size size) : m_file(std::move(file)), m_size(size) { TrackAs("Texture"); }

Texture* TextureRegistry::Load(const std::string& file) {
    if (Texture* cached = Find(file)) return cached;
    const std::optional<Size> size = m_assets.ImageSize(file);
    if (!size) {
        sys::ConsoleLog("stage: no image \"%s\"", file.c_str());
        return nullptr;
    }
    Texture* texture = new Texture(file, *size);
    m_textures[file] = texture;  // the registry's reference
    // Gives up the creation reference; otherwise RemoveUnused would never see a count of 1.
    texture->Release();
    return texture;
}

Texture* TextureRegistry::Find(const std::string& file) const {
    auto it = m_textures.find(file);
    return it == m_textures.end() ? nullptr : it->second.Get();
}

int TextureRegistry::UseCount(const std::string& file) const {
    const Texture* texture = Find(file);
    return texture ? texture->RefCount() - 1 : -1;
}

std::size_t TextureRegistry::RemoveUnused() {
    ++m_removeCalls;
    std::size_t dropped = 0;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->RefCount() == 1) {
            // erase returns the next position, as the erased iterator is no longer valid.
            it = m_textures.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    m_dropped += dropped;
    return dropped;
}

void TextureRegistry::Clear() { m_textures.clear(); }

}  // namespace stage
