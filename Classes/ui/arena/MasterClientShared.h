// What the championship screens share: the store and its global state, the entry-limit row, the
// stage countdown texts, the names with their server, the fight row of the lists, the touch layer,
// the replay press, the sync confirmation and the hand-over between the sign-up and main screens.
#pragma once

#include <functional>
#include <string>

#include "DBRecord.h"
#include "XGuid.h"
#include "arena/TouchLayer.h"
#include "stage/Geometry.h"

class BaseView;
class MainNavgView;
class TableViewExDelegate;
class MasterClientData;
class ModalDialogDelegate;
class ModalDialogView;
struct ActivityGlogalState;

namespace stage {
class MenuButton;
class Node;
class Sprite;
class TableCell;
class TablePane;
class TextLabel;
}  // namespace stage

// The tournament's touch layer, under the championship's own name (its live count is its own).
class MasterClientTouchLayer final : public TouchLayer {
public:
    template <class T>
    static MasterClientTouchLayer* create(T* target, bool (T::*began)(const stage::TouchEvent&)) {
        MasterClientTouchLayer* layer = stage::Create<MasterClientTouchLayer>();
        layer->setTarget(target, began);
        return layer;
    }
    MasterClientTouchLayer() { TrackAs("MasterClientTouchLayer"); }

private:
    ~MasterClientTouchLayer() override = default;
};

namespace masterui {

constexpr const char* kFont = "Microsoft YaHei";
constexpr int kDesireTable = 76;  // "MasterDesire.tab", row 1
constexpr int kHeroTable = 1;     // "HeroAttr.tab"
constexpr int kHeroQualityColumn = 5, kHeroArtColumn = 50;
constexpr int kMinLevelColumn = 5, kMinVipColumn = 6, kMinPowerColumn = 7, kStakesColumn = 8, kSyncCostColumn = 9;
constexpr int kReplaySource = 15;  // the battle end's way back to the championship
constexpr int kSyncDialogTag = 100, kSyncDialogZ = 100;
constexpr int kFirstKnockOutSlot = 9;

// Null while the data pool or its championship store is missing.
MasterClientData* Store();
// The store's global state; null before the first global-info answer.
const ActivityGlogalState* GlobalState();
// Table 76's row 1 (a null view without it).
DBRecord DesireRow();

// The player as text 25018 with the name and the server number (the guid's top 16 bits); text
// 24029 when the guid is not valid.
std::string NameWithServer(const std::string& name, X_GUID guid);
// The countdown line of the main screen for a stage (empty outside 1..12).
std::string StageCountdown(int stage, int seconds);
// Hours, minutes and seconds of a countdown that may have run below zero.
std::string Clock(int textId, int seconds);

// A fight of two players and who won it (1: A).
struct FightSides {
    X_GUID guidA, guidB;
    std::string nameA, nameB;
    int winner = 0;
};
// The fight row of the lists: backdrop, name bar with the win, loss and versus marks, the winner
// left, the winner line, and a replay button (tag `row`) in a menu clipped to `clip` when both
// players are valid.
stage::Node* FightRow(const FightSides& fight, int row, stage::Rect clip, std::function<void(stage::Node*)> replay);
// A header row's frame: the title backdrop with its bar, the label at the bar's centre.
stage::Node* HeaderRow(const std::string& text);
// Sets the battle source, clears the enter sound and asks the fight's record.
void SendReplay(int recordId);

// The sync press of the sign-up and main screens: a gem tip, or the confirmation on `view`.
void AskSync(BaseView* view, ModalDialogDelegate* delegate);
// Their dialog answer: confirm on the sync dialog sends the sync; every answer closes the dialog.
void AnswerSync(int button, ModalDialogView* dialog);

// The lists' vertical table of `size` at `at` on `view`, filled from the top; the caller keeps it and
// then loads it (its rows read the table's place for their buttons).
stage::TablePane* NewTable(stage::Node* view, TableViewExDelegate* source, stage::Size size, stage::Point at);
// The table's rectangle in world points: row buttons take touches only inside it (empty without one).
stage::Rect TableClip(const stage::TablePane* table);
// A recycled cell emptied, or a new one.
stage::TableCell* FreshCell(stage::TablePane* table);
// The embedded navigation bar takes presses again and redraws its badges.
void RefreshBar(MainNavgView* bar);

// Small view helpers.
void Say(stage::TextLabel* label, const std::string& text);
void ApplyFont(stage::Node* node);  // every label of the tree
bool ShowPicture(stage::Sprite* sprite, const std::string& name);
stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor = {0.5f, 0.5f});
// A stretched picture of the size; a plain node of that size when the picture is missing.
stage::Node* Stretched(const char* picture, stage::Size size);
// The portrait and quality frame names of a hero row; false without the row.
bool HeroPictures(int heroId, std::string& portrait, std::string& frame);

}  // namespace masterui
