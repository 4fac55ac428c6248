// A node that shows one sprite frame, and the batch node whose sprites share one texture.
#pragma once

#include <string>

#include "FrameCache.h"
#include "Node.h"

namespace stage {

class Sprite : public Node {
public:
    // A sprite with no picture yet.
    static Sprite* Create();
    // The whole image of a file the catalog knows; null otherwise.
    static Sprite* CreateFromFile(const std::string& file);
    // A cached frame; null when no frame of that name is cached.
    static Sprite* CreateFromFrameName(const std::string& name);
    static Sprite* CreateFromFrame(SpriteFrame* frame);
    Sprite();

    // Each replaces the picture and the content size; false (picture kept) when the file or
    // frame is unknown, or when the sprite sits in a batch of another texture.
    bool SetFile(const std::string& file);
    bool SetFrameByName(const std::string& name);
    bool SetFrame(SpriteFrame* frame);

    SpriteFrame* Frame() const { return m_frame.Get(); }
    // The frame's name; a sprite made from a file shows a frame named after the file.
    std::string FrameName() const;
    Texture* GetTexture() const;

    bool FlipX() const { return m_flipX; }
    bool FlipY() const { return m_flipY; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    // Drawn in grey values instead of colours.
    bool IsGrey() const { return m_grey; }
    void SetGrey(bool grey) { m_grey = grey; }

protected:
    std::string Describe() const override;

private:
    Ptr<SpriteFrame> m_frame;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_grey = false;
};

// Draws its sprites in one go; it takes only sprites of its own texture as children.
class SpriteBatch : public Node {
public:
    static SpriteBatch* CreateFromFile(const std::string& file);
    static SpriteBatch* CreateWithTexture(Texture* texture);
    explicit SpriteBatch(Texture* texture);

    Texture* GetTexture() const { return m_texture.Get(); }

protected:
    bool Accepts(const Node& child) const override;

private:
    Ptr<Texture> m_texture;
};

}  // namespace stage
