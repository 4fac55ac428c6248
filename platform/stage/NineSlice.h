// A picture stretched to any size with its borders kept (insets), drawn from a file or a frame.
#pragma once

#include <string>

#include "FrameCache.h"
#include "Node.h"

namespace stage {

class NineSlice : public Node {
public:
    struct Insets {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    // Null when the file or frame is unknown.
    static NineSlice* CreateFromFile(const std::string& file);
    static NineSlice* CreateFromFrameName(const std::string& name);
    static NineSlice* CreateFromFrame(SpriteFrame* frame);
    explicit NineSlice(SpriteFrame* frame);

    SpriteFrame* Frame() const { return m_frame.Get(); }
    // Swaps the picture; the drawn size and the insets stay. False (nothing changes) for null.
    bool SetFrame(SpriteFrame* frame);
    Size OriginalSize() const { return m_frame->OriginalSize(); }
    // A third of the picture on each side until set.
    Insets GetInsets() const { return m_insets; }
    void SetInsets(Insets insets) { m_insets = insets; }
    // The drawn size; the content size follows it.
    Size PreferredSize() const { return ContentSize(); }
    void SetPreferredSize(Size size) { SetContentSize(size); }

protected:
    std::string Describe() const override;

private:
    Ptr<SpriteFrame> m_frame;
    Insets m_insets;
};

}  // namespace stage
