// The announcement banner at the top of the window: server announcements and a ten-minute random tip
// scroll through a clipped strip in colour-coded segments, and each one shown is filed in the chat.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BaseView.h"
#include "stage/Geometry.h"

class Notice;

namespace stage {
class ClipNode;
class Layer;
}  // namespace stage

class Announcement final : public BaseView {
public:
    static constexpr const char* kFont = "Arial-BoldMT";
    static constexpr float kFontSize = 24.0f;
    static constexpr float kTipInterval = 600.0f;
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kScrollSeconds = 12.0f;
    static constexpr float kStripWidth = 0.845f;   // of the window, from its right edge
    static constexpr float kStripHeight = 0.031f;  // of the window, from its top edge
    static constexpr int kTipKind = 14;            // "Announcement.tab" rows that serve as tips
    static constexpr int kSenderNameText = 1201;
    static constexpr std::uint64_t kSenderGuid = 1;

    // Draws the numbers the random tip is picked with; the default is seeded with the time.
    using RandomSource = std::function<std::uint32_t()>;

    static Announcement* create() { return BaseView::Make<Announcement>(); }
    Announcement();

    bool init();

    // Stops the tip schedule; on: schedules the tip, lets the banner play and plays the next queued
    // announcement; off: stops and clears the strip, so nothing plays.
    void run(bool on);
    // Starts the first queued announcement unless one is scrolling or the banner is stopped.
    void playMessage();
    // Lays the notice out in the strip and starts its scroll; false when it cannot be shown.
    bool runMessage(Notice* notice);
    // The scroll has ended: clears the strip and plays the next queued announcement.
    void moveDone();
    // Queues a random tip of "Announcement.tab" and plays.
    void clientMsg(float elapsed);

    void setRandomSource(RandomSource source);

    // A message is scrolling, or the banner is stopped.
    bool isBusy() const { return m_busy; }
    int getMessageWidth() const { return m_width; }
    stage::Layer* getStrip() const { return m_strip.Get(); }
    stage::ClipNode* getClip() const { return m_clip.Get(); }

    // The colour of a segment code; other codes keep the label's default.
    static bool SegmentColor(int code, stage::Color3& out);

private:
    ~Announcement() override = default;

    void clearStrip();
    // Files the announcement's text, without separators, as a system chat message.
    static void fileInChat(const Notice& notice);

    stage::Ptr<stage::ClipNode> m_clip;
    stage::Ptr<stage::Layer> m_strip;  // a child of the clip node; holds the segment labels
    bool m_busy = false;
    int m_width = 0;
    RandomSource m_random;
};
