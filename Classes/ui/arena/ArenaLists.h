// The list the arena screens rebuild on every refresh: a vertical table filled top-down.
#pragma once

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "stage/TablePane.h"

namespace arenaui {

// Removes the old list (with clean-up) and puts a new one of `size` at `at` on `view`, listed and
// listened to by `delegate`; `list` holds the new one, already reloaded.
inline void RebuildList(BaseView& view, TableViewExDelegate& delegate, stage::Ptr<stage::TablePane>& list,
                        stage::Size size, stage::Point at) {
    if (list) list->RemoveFromParent(true);
    list = stage::TablePane::Create(&delegate, size);
    list->SetAxis(stage::ScrollAxis::Vertical);
    list->SetPosition(at.x, at.y);
    list->SetTableListener(&delegate);
    list->SetFillOrder(stage::FillOrder::TopDown);
    view.AddChild(list.Get());
    list->Reload();
}

}  // namespace arenaui
