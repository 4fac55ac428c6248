// Frame animations from sprite sheets.
#include "battle/AnimationeEffects.h"

#include <string>
#include <vector>

#include "LoadPvrCczImage.h"
#include "stage/Animation.h"
#include "stage/Stage.h"

namespace {

// Builds animations out of a sheet's numbered pictures, "<sheet>_0.png" and onwards, loading the
// sheet when asked to or when its picture 0 cannot be found. The frames are looked up by name
// after that, so a failed load shows up as an empty list and a null result.
std::string FrameName(const char* sheet, int index) {
    return std::string(sheet) + "_" + std::to_string(index) + ".png";
}

}  // namespace

stage::Animation* AnimationeEffects::GainAnimationPvrCcz(const char* sheet, float delay, int load, int first,
                                                         int last) {
    if (!sheet || !*sheet) return nullptr;
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    // The test for load comes first, so a forced load skips the look-up.
    if (load == 1 || !loader->getSpriteFrameByName(FrameName(sheet, 0).c_str()))
        loader->loadPvrCcz(sheet, false);

    std::vector<stage::SpriteFrame*> frames;
    if (first == -1) {
        for (int i = 0; i < kMaxOpenFrames; ++i) {
            stage::SpriteFrame* frame = loader->getSpriteFrameByName(FrameName(sheet, i).c_str());
            // An open range ends at the first gap: pictures 0, 1 and 3 give two frames.
            if (!frame) break;
            frames.push_back(frame);
        }
    } else {
        // The end is exclusive: 2 to 5 takes pictures 2, 3 and 4.
        for (int i = first; i < last; ++i) {
            if (stage::SpriteFrame* frame = loader->getSpriteFrameByName(FrameName(sheet, i).c_str()))
                frames.push_back(frame);
        }
    }
    if (frames.empty()) return nullptr;
    return stage::Animation::Create(frames, delay);
}

stage::Size& winSizeOf(stage::Size& size) {
    size = stage::Stage::Shared().WindowSize();
    return size;
}
