// A horizontal gauge (life, rage) of a stretchable picture with one-pixel caps, whose length is a
// fraction of its full length.
#pragma once

#include "stage/Geometry.h"
#include "stage/Node.h"

namespace stage {
class NineSlice;
}

class StatusBar : public stage::Node {
public:
    // A full bar of the picture (a cached frame, else an image file); null without the picture.
    static StatusBar* createWith(const char* image);
    StatusBar();

    // Sets the shown fraction at once, held to 0..1; the bar shrinks towards its left end.
    void setLen(float ratio);
    // Swaps the picture and keeps the length; a missing picture changes nothing.
    void setFrame(const char* image);

    float getRatio() const { return m_ratio; }
    // The picture's size at creation; the full length is its width.
    stage::Size getFullSize() const { return m_fullSize; }
    stage::NineSlice* getBar() const { return m_bar.Get(); }

protected:
    ~StatusBar() override = default;
    void OnExit() override;

private:
    stage::Ptr<stage::NineSlice> m_bar;
    float m_ratio = 1.0f;
    stage::Size m_fullSize;
};
