// The node drawn above every scene: it survives scene changes and holds the announcement banner
// (and the loading overlay).
#pragma once

#include "stage/Node.h"

class Announcement;

class GlobalNode final : public stage::Node {
public:
    // The one node, made with its banner on first use.
    static GlobalNode* getInstance();
    // Takes the node off the stage and drops it (shut-down).
    static void release();
    static bool hasInstance() { return sm_instance != nullptr; }

    void playMessage();
    // Runs the banner's announcements, or stops them.
    void runAnnounce(bool on);

    Announcement* getBanner() const { return m_banner; }

    GlobalNode();

private:
    ~GlobalNode() override = default;

    static inline GlobalNode* sm_instance = nullptr;  // one reference, dropped by release()
    Announcement* m_banner = nullptr;                 // a child of this node, owned by it
};
