// The announcement banner at the top of the window. (Placeholder until the banner lands: it only
// keeps whether it is stopped.)
#pragma once

#include "BaseView.h"

class Announcement final : public BaseView {
public:
    static Announcement* create() { return BaseView::Make<Announcement>(); }
    Announcement() { TrackAs("Announcement"); }

    // With on the banner may play; off stops it, so nothing plays.
    void run(bool on) { m_busy = !on; }
    void playMessage() {}
    // A message is scrolling, or the banner is stopped.
    bool isBusy() const { return m_busy; }

    bool init() { return true; }

private:
    bool m_busy = false;
};
