// The persistent banner node.
#include "GlobalNode.h"

#include "Announcement.h"
#include "stage/Stage.h"

GlobalNode::GlobalNode() {
    TrackAs("GlobalNode");
}

GlobalNode* GlobalNode::getInstance() {
    if (sm_instance) return sm_instance;
    sm_instance = new GlobalNode();
    if (Announcement* banner = Announcement::create()) {
        banner->SetPosition(0.0f, 0.0f);
        // The banner is remembered only once it is a child, so playMessage and runAnnounce do
        // nothing when it could not be made or added.
        if (sm_instance->AddChild(banner)) sm_instance->m_banner = banner;
    }
    return sm_instance;
}

void GlobalNode::release() {
    GlobalNode* node = sm_instance;
    if (!node) return;
    // Cleared first, so a getInstance call from here on makes a fresh node instead of returning
    // the one being dropped.
    sm_instance = nullptr;
    if (stage::Stage* stage = stage::Stage::Existing()) {
        if (stage->NotificationNode() == node) stage->SetNotificationNode(nullptr);
    }
    node->Release();
}

void GlobalNode::playMessage() {
    if (m_banner) m_banner->playMessage();
}

void GlobalNode::runAnnounce(bool on) {
    if (m_banner) m_banner->run(on);
}
