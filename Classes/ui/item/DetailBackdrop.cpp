// The full-window shade the item and equipment detail pop-ups lie on.
#include "DetailBackdrop.h"

#include "LoadPvrCczImage.h"
#include "stage/NineSlice.h"

void AddDetailBackdrop(stage::Node* popup, stage::Size window) {
    stage::NineSlice* backdrop = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite("ZV_equipInfo_BG.png");
    if (!backdrop) return;
    backdrop->SetPreferredSize(window);
    backdrop->SetPosition(stage::Point{window.width / 2, window.height / 2});
    popup->AddChild(backdrop);
}
