// The championship screens' shared pieces: store look-ups, texts, names, the fight and header rows,
// the replay press and the sync confirmation.
#include "arena/MasterClientShared.h"

#include <utility>

#include "BaseView.h"
#include "DataPool.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MasterClientData.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TableViewExDelegate.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

namespace masterui {

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::SpriteFrom;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

constexpr int kNameWithServerText = 25018;
constexpr int kNoNameText = 24029;
// The arguments passed to these three differ: the first gets the stage, the second two player
// counts, and all end with hours, minutes and seconds. Text and call must change together.
constexpr int kGroupStageText = 25021, kKnockOutText = 25022, kChampionText = 25023;
constexpr int kWinnerText = 24013, kReplayText = 24014;
constexpr int kSyncText = 25019, kSyncTitleText = 13727;
constexpr int kNoGemsGeneralText = 14;

constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kYellow{255, 255, 0};
constexpr stage::Color3 kHeaderColour{109, 248, 203};

}  // namespace

MasterClientData* Store() {
    DataPool* pool = Pool();
    return pool ? pool->getMasterClientData() : nullptr;
}

const ActivityGlogalState* GlobalState() {
    const MasterClientData* store = Store();
    return store ? store->getGlobalState() : nullptr;
}

DBRecord DesireRow() {
    return TableRowByKey(kDesireTable, 1);
}

// The guid is tested before the name is used, so a slot without a valid player shows text 24029
// whatever the name holds.
std::string NameWithServer(const std::string& name, X_GUID guid) {
    if (!guid.IsValid()) return UiText(kNoNameText);
    const auto server = static_cast<int>(UtilTools::decodeGuid(guid.Value(), nullptr, nullptr, nullptr, nullptr));
    return TextFormat::Format(UiText(kNameWithServerText).c_str(), name, server);
}

// Splits a count of seconds: 3725 gives 1, 2 and 5.
std::string Clock(int textId, int t) {
    return TextFormat::Format(UiText(textId).c_str(), t / 3600, t % 3600 / 60, t % 60);
}

std::string StageCountdown(int stage, int t) {
    const int h = t / 3600, m = t % 3600 / 60, s = t % 60;
    if (stage >= 1 && stage <= 8) return TextFormat::Format(UiText(kGroupStageText).c_str(), stage, h, m, s);
    if (stage >= 9 && stage <= 11) {
        // The range test above keeps the shift between 0 and 2; stage 10 shifts 8 by 1, giving 4
        // and 2.
        const int from = 8 >> (stage - 9);  // 8, 4, 2 players to half as many
        return TextFormat::Format(UiText(kKnockOutText).c_str(), from, from / 2, h, m, s);
    }
    if (stage == 12) return TextFormat::Format(UiText(kChampionText).c_str(), h, m, s);
    return std::string();
}

// `source` serves twice, as the supplier of cells and as the table's listener. With a null `view`
// the table is returned without a parent.
stage::TablePane* NewTable(stage::Node* view, TableViewExDelegate* source, stage::Size size, stage::Point at) {
    stage::TablePane* table = stage::TablePane::Create(source, size);
    table->SetAxis(stage::ScrollAxis::Vertical);
    table->SetFillOrder(stage::FillOrder::TopDown);
    table->SetTableListener(source);
    table->SetPosition(at);
    if (view) view->AddChild(table);
    return table;
}

// The origin is converted when called, so take the rectangle after the table has its place; moving
// the table later does not update a rectangle already handed out.
stage::Rect TableClip(const stage::TablePane* table) {
    return table ? stage::Rect{table->ToWorldSpace({0, 0}), table->ViewSize()} : stage::Rect{};
}

stage::TableCell* FreshCell(stage::TablePane* table) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (!cell) return stage::TableCell::Create();
    // A recycled cell still carries the row it showed before, and without this the new row would
    // be added over it.
    cell->RemoveAllChildren(true);
    return cell;
}

void RefreshBar(MainNavgView* bar) {
    if (!bar) return;
    bar->m_enabled = true;
    bar->onDataUpdate(true);
}

void Say(stage::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ApplyFont(stage::Node* node) {
    if (!node) return;
    if (auto* label = dynamic_cast<stage::TextLabel*>(node)) label->SetFontName(kFont);
    // Labels are descended into as well, so text nested below a label gets the font too.
    for (const auto& child : node->Children()) ApplyFont(child.Get());
}

bool ShowPicture(stage::Sprite* sprite, const std::string& name) {
    // Tries the name as a sprite frame first and as a file only if that fails; false means neither
    // worked or there is no sprite.
    return sprite && (sprite->SetFrameByName(name) || sprite->SetFile(name));
}

stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    return label;
}

stage::Node* Stretched(const char* picture, stage::Size size) {
    LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr();
    stage::NineSlice* nine = sheets ? sheets->CreatScale9Sprite(picture) : nullptr;
    if (!nine) nine = stage::NineSlice::CreateFromFile(picture);
    if (!nine) {
        // Returning a node here rather than null lets HeaderRow and FightRow anchor, place and
        // fill the result without a test; the row keeps its layout.
        stage::Node* node = stage::Node::Create();
        node->SetContentSize(size);
        return node;
    }
    nine->SetPreferredSize(size);
    return nine;
}

// Both strings are left untouched when the row is missing, so look at the result before using
// them.
bool HeroPictures(int heroId, std::string& portrait, std::string& frame) {
    const DBRecord row = TableRowByKey(kHeroTable, heroId);
    if (!row) return false;
    portrait = std::string("zhfx_") + row.GetText(kHeroArtColumn, "");
    // The frame names count from one less than the table's quality: quality 4 gives
    // "ZV_Public_HeroIcon_3.png".
    frame = TextFormat::Format("ZV_Public_HeroIcon_%d.png", row.GetInt(kHeroQualityColumn, 0) - 1);
    return true;
}

stage::Node* HeaderRow(const std::string& text) {
    const stage::Size window = Window();
    // The cell is 8 units taller than the backdrop, which is placed at y 8, so the backdrops of
    // neighbouring rows do not touch. FightRow uses the same sizes.
    const stage::Size cell{0.95f * window.width, 0.13f * window.height + 8};
    stage::Node* node = stage::Node::Create();
    node->SetContentSize(cell);
    const stage::Size backSize{0.95f * window.width, 0.13f * window.height};
    stage::Node* back = Stretched("ZV_match_title_bg.png", backSize);
    back->SetAnchor({0.5f, 0});
    back->SetPosition(cell.width / 2, 8);
    node->AddChild(back);
    const stage::Size barSize{backSize.width * 0.9f, backSize.height * 0.4f};
    stage::Node* bar = Stretched("ZV_ND_textBG3.png", barSize);
    bar->SetAnchor({0.5f, 0.5f});
    bar->SetPosition(backSize.width / 2, 0.45f * backSize.height);
    back->AddChild(bar);
    stage::TextLabel* label = Label(text, 24, {barSize.width / 2, barSize.height / 2});
    label->SetColor(kHeaderColour);
    bar->AddChild(label);
    return node;
}

stage::Node* FightRow(const FightSides& fight, int row, stage::Rect clip, std::function<void(stage::Node*)> replay) {
    const stage::Size window = Window();
    const stage::Size cell{0.95f * window.width, 0.13f * window.height + 8};
    stage::Node* node = stage::Node::Create();
    node->SetContentSize(cell);
    const stage::Size backSize{0.95f * window.width, 0.13f * window.height};
    stage::Node* back = Stretched("ZV_Dialog_Bg.png", backSize);
    back->SetAnchor({0.5f, 0});
    back->SetPosition(cell.width / 2, 8);
    node->AddChild(back);

    const stage::Size barSize{backSize.width * 0.9f, 0.16f * window.height * 0.3f};
    stage::Node* bar = Stretched("ZV_ND_textBG3.png", barSize);
    bar->SetAnchor({0.5f, 0});
    bar->SetPosition(backSize.width / 2, backSize.height / 2);
    back->AddChild(bar);
    const float mid = barSize.height / 2;
    static const struct {
        const char* picture;
        float share;
    } kMarks[] = {{"ZV_win.png", 0.07f}, {"ZV_fail.png", 0.93f}};
    for (const auto& m : kMarks)
        if (stage::Sprite* mark = SpriteFrom(m.picture)) {
            mark->SetPosition(m.share * barSize.width, mid);
            bar->AddChild(mark);
        }
    // Stays 0 without the versus picture, and the names then close up to 5 units from the middle.
    // With a picture 60 wide on a bar 800 wide, the winner ends at 365 and the loser starts at
    // 435.
    float vsHalf = 0;
    if (stage::Sprite* vs = SpriteFrom("ZV_vs.png")) {
        vs->SetPosition(barSize.width / 2, mid);
        vsHalf = vs->ContentSize().width / 2;
        bar->AddChild(vs);
    }
    // Any `winner` other than 1 puts B on the winning side, including the default 0, so set it
    // before building a row.
    const bool aWon = fight.winner == 1;
    const std::string& winnerName = aWon ? fight.nameA : fight.nameB;
    const X_GUID winnerGuid = aWon ? fight.guidA : fight.guidB;
    const std::string& loserName = aWon ? fight.nameB : fight.nameA;
    const X_GUID loserGuid = aWon ? fight.guidB : fight.guidA;
    bar->AddChild(Label(NameWithServer(winnerName, winnerGuid), 24, {barSize.width / 2 - vsHalf - 5, mid}, {1, 0.5f}));
    bar->AddChild(Label(NameWithServer(loserName, loserGuid), 24, {barSize.width / 2 + vsHalf + 5, mid}, {0, 0.5f}));

    stage::TextLabel* line = Label(TextFormat::Format(UiText(kWinnerText).c_str(), winnerName), 20,
                                   {0.2f * backSize.width, 0.3f * backSize.height}, {0, 0.5f});
    line->SetColor(kYellow);
    back->AddChild(line);

    if (fight.guidA.IsValid() && fight.guidB.IsValid()) {
        stage::MenuButton* button = stage::MenuButton::CreateFromFrames(
            "ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", "ZV_Public_Btn_Common_Gray.png");
        // Frames first, then files, and last a button without pictures, so the calls below have a
        // button to work on.
        if (!button)
            button = stage::MenuButton::CreateFromFiles("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png",
                                                        "ZV_Public_Btn_Common_Gray.png");
        if (!button) button = stage::MenuButton::Create();
        const stage::Point at{0.87f * backSize.width, 0.36f * backSize.height};
        button->SetPosition(at);
        button->SetScale(0.8f);
        // One handler can serve the whole list, because the tag of the pressed button names its
        // row.
        button->SetTag(row);
        button->SetSelectorName("onFightRecordPressed");
        button->SetHandler(std::move(replay));
        MenuPEx* menu = MenuPEx::create(clip);
        // With the menu at the backdrop's origin, `at` means the same point for the button and for
        // the caption.
        menu->SetPosition(0, 0);
        menu->AddChild(button);
        back->AddChild(menu);
        // A sibling added after the menu, so it is drawn over the button and does not take its 0.8
        // scale.
        stage::TextLabel* caption = Label(UiText(kReplayText), 22, at);
        caption->SetColor(kWhite);
        back->AddChild(caption);
    }
    return node;
}

void SendReplay(int recordId) {
    // Stored before the request leaves, so it is in place when the answer comes. A missing pool or
    // sound system does not stop the request.
    if (DataPool* pool = Pool()) pool->battleSource = kReplaySource;
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(false);
    SendLogicPacket::ASKMasterClientShowBattle(recordId);
    Click();
}

void AskSync(BaseView* view, ModalDialogDelegate* delegate) {
    Click();
    const DBRecord row = DesireRow();
    const int cost = row.GetInt(kSyncCostColumn, 0);
    const PlayerData* player = campaignui::OwnPlayer();
    const unsigned gems = player ? player->GetGem() : 0u;
    // Having exactly the cost is enough: 50 gems at a cost of 50 go on to the dialog.
    if (gems < static_cast<unsigned>(cost)) {
        const std::string tip = UtilTools::GET_TEXT_FROM_LANG(kNoGemsGeneralText, 0);
        if (!tip.empty()) Tip(tip);
        return;
    }
    if (!view) return;
    ModalDialogView* dialog = ModalDialogView::createDialog(TextFormat::Format(UiText(kSyncText).c_str(), cost),
                                                            UiText(kSyncTitleText), delegate,
                                                            DIALOG_MODEL_CONFIRM_CANCEL, false);
    if (!dialog) return;
    // The user value is what AnswerSync compares, so this line ties the answer to the question.
    dialog->setUserValue(kSyncDialogTag);
    dialog->SetTag(kSyncDialogTag);
    view->AddChild(dialog, kSyncDialogZ);
}

void AnswerSync(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    // Button 0 alone sends, and only from a dialog with the sync value. The gems are not counted
    // again here.
    if (button == 0 && dialog->getUserValue() == kSyncDialogTag) SendLogicPacket::ASKMasterClientSyncData();
    dialog->closeDialogView();
    Click();
}

}  // namespace masterui
