// The top status bar that layouts embed. (Placeholder until the bars land: an empty view.)
#pragma once

#include "BaseView.h"

class MainStatusView final : public BaseView {
public:
    static MainStatusView* create() { return BaseView::Make<MainStatusView>(); }
    MainStatusView() { TrackAs("MainStatusView"); }
};
