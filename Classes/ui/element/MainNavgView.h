// The bottom navigation bar that layouts embed. (Placeholder until the bars land: an empty view.)
#pragma once

#include "BaseView.h"

class MainNavgView final : public BaseView {
public:
    // Posted by the chat handler when a message arrives; the bar observes it.
    static constexpr const char* CHAT_RECEIVE_MESSAGE = "CHAT_RECEIVE_MESSAGE";

    static MainNavgView* create() { return BaseView::Make<MainNavgView>(); }
    MainNavgView() { TrackAs("MainNavgView"); }
};
