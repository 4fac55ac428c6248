// The activities screen: strip, gold lottery, stamina gifts, the activity panel and its rewards; the
// controller that shows and refreshes it.
#include "shop/NewActivityUIView.h"

#include <algorithm>
#include <cstdio>

#include "CommonItemIcon.h"
#include "CommonPopView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "LuckyData.h"
#include "MainNavgView.h"
#include "MenuEx.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "NewActivityData.h"
#include "NewGoodsData.h"
#include "PlayerData.h"
#include "RewardIcon.h"
#include "ScrollViewEx.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "SystemTimer.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "battle/AnimationeEffects.h"
#include "campaign/CampaignLookups.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Actions.h"
#include "stage/Animation.h"
#include "stage/Layer.h"
#include "stage/Stage.h"
#include "stage/TablePane.h"

namespace {

using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

// Passed to assignMember with each bound name in BindMember; the log calls use kLogFile instead.
constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_NewActivityUIView";
constexpr const char* kLogFile = "Q_NewActivityUIView";
constexpr const char* kFont = activityui::kFont;
constexpr const char* kTickKey = "NewActivityUIView::onupdata";
constexpr const char* kGlowSheet = "yesEquipEff";
constexpr const char* kRoundSheet = "Round";
constexpr const char* kCoinArmature = "jinbihuangdong";
constexpr const char* kGiftArmature = "buchongtili";
// The constructor loads these files. The second and third carry the names under kCoinArmature and
// kGiftArmature, by which the panels later create their skeletons, so a renamed file has to be
// matched there.
constexpr const char* const kArmatureFiles[] = {"jinbichanggui/jinbichanggui.ExportJson",
                                                "jinbihuangdong/jinbihuangdong.ExportJson",
                                                "buchongtili/buchongtili.ExportJson"};
// The order is normal, selected, disabled, as addRowButton passes them. The same names are tried
// first as sheet frames and then as files.
constexpr const char* kButtonFrames[] = {"ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png",
                                         "ZV_Public_Btn_Common_Gray.png"};
constexpr const char* kRowBack = "ZV_CommonOneBg.png";
constexpr int kRowMenuPriority = 9;
constexpr int kCaptionZ = 100;
// DrawFigures reports this with a limit of 0 when there is no VIP data. 30 used against 0 allowed
// satisfies used >= limit, so the draw branch is closed.
constexpr int kUsedWithoutPlayer = 30;
// Values of HuoDongSingle::state. The stamina gifts treat every other value as a gift whose time
// is past.
constexpr std::uint8_t kRunning = 1, kNotYetRunning = 0;
// A stepState that, like 0, makes a past stamina gift read as over rather than as claimed.
constexpr int kStepOver = -2;

constexpr stage::Color3 kGrey{166, 166, 166};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kOrange{255, 127, 0};
constexpr stage::Color3 kYellow{255, 255, 0};
constexpr stage::Color3 kGreen{0, 255, 0};
constexpr stage::Color3 kBlue{30, 144, 255};
constexpr stage::Color3 kPurple{225, 0, 225};

// Position sets of a step's rewards (four) and of an exchange's rewards (three).
const std::vector<float> kSetA = {0.15f, 0.32f, 0.49f, 0.66f};
const std::vector<float> kSetB = {0.45f, 0.65f, 0.85f};

// Null without a data pool, so callers have to check the result.
NewActivityData* Activities() {
    DataPool* pool = Pool();
    return pool ? pool->getNewActivityData() : nullptr;
}

NewGoodsData* Goods() {
    DataPool* pool = Pool();
    return pool ? pool->getNewGoodsData() : nullptr;
}

// One line for each step of an activity, in the store's order; the position in this list is the
// step number used by the rows. Without a store the list is empty. Callers ask again at each use
// and keep no line in a member.
std::vector<HuoDongSingle*> LinesOf(int tableId) {
    const NewActivityData* store = Activities();
    return store ? store->getHuoDongWithTableId(tableId) : std::vector<HuoDongSingle*>{};
}

// The stamina gifts have their state read from the first line alone. Null means that the store
// holds no line for the id.
HuoDongSingle* FirstOf(int tableId) {
    const std::vector<HuoDongSingle*> lines = LinesOf(tableId);
    return lines.empty() ? nullptr : lines.front();
}

// Creates the label unattached; the caller has to add it to a node.
stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor,
                        stage::Color3 colour = kWhite) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    label->SetColor(colour);
    return label;
}

// Accepts null, because a layout member may not have been bound. The font is set again with the
// text, so labels coming from the layout end up in the screen's own font.
void SetText(stage::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetFontName(kFont);
    label->SetText(text);
}

void Show(stage::Node* node, bool visible) {
    if (node) node->SetVisible(visible);
}

// The looked-up text is itself the format string, so the text entry has to hold the placeholder
// for the value.
std::string Formatted(int text, long long value) {
    return TextFormat::Format(UiText(text).c_str(), value);
}

// Null when the sheets or the sprite are not available. Callers differ in how they cope: the
// activity header falls back to a plain node of the same size, while a table row simply goes
// without a background.
stage::NineSlice* Backing(stage::Size size) {
    LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr();
    stage::NineSlice* nine = sheets ? sheets->CreatScale9Sprite(kRowBack) : nullptr;
    if (nine) nine->SetPreferredSize(size);
    return nine;
}

}  // namespace

// Integer division drops the milliseconds, so 3,661,999 gives 01:01:01. From 25 hours on, whole
// days are split off: 90,061,000 ms is 90,061 s or 25 h, which reads as 1, the day word, then
// 01:01:01. The day word is part of the bounded output, so an overlong one is cut at the buffer's
// end instead of running past it.
std::string ConvertMillisecondToTime3String(long long milliseconds, const std::string& dayWord) {
    const long long s = milliseconds / 1000;
    const long long h = s / 3600;
    char text[64];
    // Hours up to 24 still read as hours.
    if (h < 25)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, s % 3600 / 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%lld%s %02lld:%02lld:%02lld", h / 24, dayWord.c_str(), h % 24,
                      s % 3600 / 60, s % 60);
    return text;
}

// --- Reward icons --------------------------------------------------------------------------------

namespace activityui {

namespace {

// The ids must stay 0, 1 and 2: AddReward takes exactly that range as currency, and
// CheckItemIsEnough and loadActAwardItem use the same numbers for badges, gold and gems.
const std::vector<rewardicon::Currency> kCurrencies = {
    {0, "AA_item_xunzhang.png", NewActivityUIView::kBadgeText},
    {1, "AA_item_jingbitubiao.png", NewActivityUIView::kGoldText},
    {2, "AA_item_zhuanshitubiao.png", NewActivityUIView::kGemText},
};
constexpr float kFrameScale = 0.55f;

}  // namespace

// Splits a cell such as "10|20|30" into 10, 20 and 30. A missing row gives an empty list, which
// StepValue then turns into -1.
std::vector<int> ListOf(const DBRecord& row, int column) {
    std::vector<int> values;
    if (row) UtilTools::ConvertStringToIntVector(row.GetText(column, ""), values, "|");
    return values;
}

// Picks the entry of one step from a column that holds a value per step. With "100|200", step 1
// gives 200 and step 2 gives -1. AddReward refuses -1, so a column that is too short leaves the
// reward out instead of reading beyond the list.
int StepValue(const DBRecord& row, int column, int step) {
    const std::vector<int> values = ListOf(row, column);
    return step >= 0 && static_cast<std::size_t>(step) < values.size() ? values[static_cast<std::size_t>(step)] : -1;
}

// Draws one reward as picture, frame and caption centred on a point. The result tells whether a
// position was used up; addSingleAwardItem moves to its next position only on true.
bool AddReward(stage::Node& row, int id, int count, stage::Point at, bool white) {
    if (id == -1 || count == -1) return false;
    const bool currency = id >= 0 && id <= 2;
    // Ids 3 to 10000 name nothing a row can draw.
    if (!currency && id < kFirstItemId) return false;
    // An item id gets an empty currency list, so it can only be resolved as an item.
    const rewardicon::Reward reward =
        rewardicon::Resolve(id, count, currency ? kCurrencies : std::vector<rewardicon::Currency>{});
    // An id that resolves to nothing is logged and leaves the position free for the next reward.
    if (!reward.found) {
        GAME_LOG(1, "activity reward %d: no item, not shown", id);
        return false;
    }
    std::string frameName;
    GameHelper::getItemFrameColor(reward.quality, frameName);
    stage::Sprite* frame = SpriteFrom(frameName);
    stage::Sprite* picture = SpriteFrom(reward.picture);
    // A missing picture does not stop the reward: frame and caption are still added, and the
    // position counts as used.
    if (!picture) GAME_LOG(0, "goodIcon NULL");
    // Grey marks something the player cannot pay, such as the price of an exchange. Currencies
    // stay white even then, and the caption's colour does not depend on this flag.
    const stage::Color3 colour = currency || white ? kWhite : kGrey;
    if (picture) {
        picture->SetPosition(at);
        picture->SetScale(kFrameScale);
        picture->SetColor(colour);
        row.AddChild(picture);
    }
    // Stays 0 without a frame, and the caption then hangs from the reward's centre.
    float frameHeight = 0.0f;
    if (frame) {
        frame->SetPosition(at);
        frame->SetScale(kFrameScale);
        frame->SetColor(colour);
        row.AddChild(frame);
        frameHeight = frame->ContentSize().height;
    }
    // The anchor puts the caption's top edge at this point. For a frame 100 high that is 100 *
    // 0.65 * 0.55 = 35.75 below the centre, which is just under the scaled frame's lower edge at
    // 27.5.
    stage::TextLabel* caption = Label(reward.caption, 16, {at.x, at.y - frameHeight * 0.65f * kFrameScale},
                                      {0.5f, 1.0f}, kOrange);
    caption->SetVAlign(stage::VAlign::Top);
    // Replaces the orange for items; currencies keep it.
    if (!currency) GameHelper::setFontColor(caption, reward.quality);
    row.AddChild(caption);
    return true;
}

}  // namespace activityui

// --- NewActivityUIView ---------------------------------------------------------------------------

NewActivityUIView::NewActivityUIView() {
    // The armature files are loaded here so that they are available before any panel creates a
    // skeleton from them. The glow sheet loaded alongside is given back in the destructor, so the
    // two calls have to stay paired.
    TrackAs("NewActivityUIView");
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) {
        for (const char* file : kArmatureFiles) sheets->LoadArmature(file);
        sheets->loadPvrCcz(kGlowSheet, false);
    }
}

NewActivityUIView::~NewActivityUIView() {
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->removePvrCcz(kGlowSheet);
}

// A failed base init ends here, before the Round sheet is loaded.
bool NewActivityUIView::init() {
    if (!BaseView::init()) return false;
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->loadPvrCcz(kRoundSheet, true);
    return true;
}

// Maps selector names from the layout to handlers, so the strings must match the layout file
// exactly. An unknown name yields an empty handler. The claim buttons in the table rows are
// missing here because addRowButton attaches their handler directly.
stage::MenuButton::Handler NewActivityUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonZhaocai") return [this](stage::Node* sender) { onButtonZhaocai(sender); };
    if (selector == "onButtonGetPointTime") return [this](stage::Node* sender) { onButtonGetPointTime(sender); };
    return {};
}

// Ties the names used in the layout to the members. A name that is not listed returns false. A
// member whose name does not occur in the layout stays null, which is why the other methods check
// the nodes before using them.
bool NewActivityUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainVavg") return assignMember(mMainVavg, node, "mMainVavg", f);
    if (name == "zhaocaiNode") return assignMember(zhaocaiNode, node, "zhaocaiNode", f);
    if (name == "effNode") return assignMember(effNode, node, "effNode", f);
    if (name == "zhaocaiBtnTxt") return assignMember(zhaocaiBtnTxt, node, "zhaocaiBtnTxt", f);
    if (name == "shengyuNum") return assignMember(shengyuNum, node, "shengyuNum", f);
    if (name == "shengyuTxt") return assignMember(shengyuTxt, node, "shengyuTxt", f);
    if (name == "costGemTxt") return assignMember(costGemTxt, node, "costGemTxt", f);
    if (name == "getGoldTxt") return assignMember(getGoldTxt, node, "getGoldTxt", f);
    if (name == "buytimeTxt") return assignMember(buytimeTxt, node, "buytimeTxt", f);
    if (name == "ccsprite9") return assignMember(ccsprite9, node, "ccsprite9", f);
    if (name == "getPointNode") return assignMember(getPointNode, node, "getPointNode", f);
    if (name == "pointEffNode") return assignMember(pointEffNode, node, "pointEffNode", f);
    if (name == "btnPointTime") return assignMember(btnPointTime, node, "btnPointTime", f);
    if (name == "btnPointTime1") return assignMember(btnPointTime1, node, "btnPointTime1", f);
    if (name == "btnTimeTxt") return assignMember(btnTimeTxt, node, "btnTimeTxt", f);
    if (name == "btnTimeTxt1") return assignMember(btnTimeTxt1, node, "btnTimeTxt1", f);
    if (name == "pointDecTxt") return assignMember(pointDecTxt, node, "pointDecTxt", f);
    if (name == "pointDecTxt1") return assignMember(pointDecTxt1, node, "pointDecTxt1", f);
    if (name == "pointNumTxt") return assignMember(pointNumTxt, node, "pointNumTxt", f);
    if (name == "pointTimeTxt") return assignMember(pointTimeTxt, node, "pointTimeTxt", f);
    if (name == "pointTime1Txt") return assignMember(pointTime1Txt, node, "pointTime1Txt", f);
    if (name == "pointBg") return assignMember(pointBg, node, "pointBg", f);
    if (name == "otherNode") return assignMember(otherNode, node, "otherNode", f);
    if (name == "otherActTit") return assignMember(otherActTit, node, "otherActTit", f);
    if (name == "topNode") return assignMember(topNode, node, "topNode", f);
    return false;
}

// Has to run after BindMember has filled the members, since initUI writes to them. The update with
// false refreshes the navigation bar alone; the panel's figures come with the first full update.
void NewActivityUIView::LayoutLoaded() {
    initUI();
    onDataUpdate(false);
}

// Starts the one-second tick that rewrites the countdown. OnExit stops it under the same key, so
// it runs only while the view is on stage.
void NewActivityUIView::OnEnter() {
    BaseView::OnEnter();
    Schedule(kTickKey, [this](float dt) { onupdata(dt); }, 1.0f);
}

void NewActivityUIView::OnExit() {
    Unschedule(kTickKey);
    BaseView::OnExit();
}

void NewActivityUIView::initUI() {
    // Puts topNode just above pointBg among its siblings. The strip takes its own z from
    // topNode's, so this has to come before loadActivityIcon at the end of the method.
    if (topNode && pointBg && topNode->Parent()) topNode->Parent()->ReorderChild(topNode.Get(), pointBg->LocalZ() + 1);
    // All three panels are moved to the same origin and take turns. The lottery is the one left
    // visible, matching the icon that loadActivityIcon lights up.
    for (stage::Node* node : {otherNode.Get(), getPointNode.Get(), zhaocaiNode.Get()}) {
        if (!node) continue;
        node->SetPosition(0, 0);
        node->SetVisible(node == zhaocaiNode.Get());
    }
    SetText(zhaocaiBtnTxt.Get(), UiText(kDrawCaptionText));
    SetText(shengyuTxt.Get(), UiText(kLeftText));
    SetText(costGemTxt.Get(), UiText(kCostText));
    SetText(getGoldTxt.Get(), UiText(kGetText));
    SetText(buytimeTxt.Get(), UiText(kNoDrawsText));
    SetText(pointDecTxt.Get(), UiText(kGiftDescText));
    SetText(pointDecTxt1.Get(), UiText(kGiftDesc1Text));
    SetText(pointNumTxt.Get(), "8");
    SetText(pointTimeTxt.Get(), UiText(kGiftTimeText));
    SetText(pointTime1Txt.Get(), UiText(kGiftTime1Text));
    SetText(btnTimeTxt.Get(), UiText(kClaimText));
    SetText(btnTimeTxt1.Get(), UiText(kClaimText));
    for (stage::TextLabel* label : {shengyuNum.Get(), otherActTit.Get()})
        if (label) label->SetFontName(kFont);
    Show(buytimeTxt.Get(), false);
    // The backing follows the visibility of its text. updataZhaocai later switches the two
    // together once the draws are used up.
    Show(ccsprite9.Get(), buytimeTxt ? buytimeTxt->IsVisible() : false);
    loadActivityIcon();
}

// Builds the icon strip anew. m_icons and m_iconTableIds run in parallel: slot 0 is the lottery,
// slot 1 the stamina gifts, and slots from 2 on belong to the store's activities with the same
// index. Each icon's tag holds the type that onButtonChangeActivity passes on.
void NewActivityUIView::loadActivityIcon() {
    // The badge and the glow are children of the old strip's layer, so their pointers are cleared
    // together with it.
    if (m_strip) m_strip->RemoveFromParent(true);
    m_strip = nullptr;
    m_badge = nullptr;
    m_glow = nullptr;
    const NewActivityData* store = Activities();
    const std::vector<int> tableIds = store ? store->getAllHuoDongTableId() : std::vector<int>{};
    const std::vector<int> types = store ? store->getAllHuoDongType() : std::vector<int>{};
    // With an empty store the two fixed icons still appear.
    const std::size_t n = tableIds.empty() ? 2 : tableIds.size();
    m_icons.assign(n, nullptr);
    // Slots start with table id -1. The lottery keeps it, and so does a slot whose icon could not
    // be made.
    m_iconTableIds.assign(n, -1);

    stage::Layer* layer = stage::Layer::Create();
    CommonItemIcon* lottery = CommonItemIcon::creatItem(4, "ZV_huodong_duihuanjinbi.png", "", 0, 1, true, false, 0);
    if (lottery) {
        lottery->setSelector(this, &NewActivityUIView::onButtonChangeActivity);
        lottery->SetAnchor({0, 0});
        lottery->SetPosition(0, 0);
        // The type that updataActivityByType takes for the lottery.
        lottery->SetTag(-1);
        lottery->SetScale(kIconScale);
        layer->AddChild(lottery);
        m_icons[0] = lottery;
        const stage::Size size = lottery->ContentSize();
        // The badge is a child of the layer and not of the icon, so the icon's scale has to be
        // worked into its position by hand. An icon 100 wide puts it at 80 * kIconScale.
        m_badge = MessageTipView::create(1, {{size.width * 0.8f * kIconScale, size.height * 0.8f * kIconScale}});
        if (m_badge) layer->AddChild(m_badge.Get(), 10);
    }
    if (n > 1) {
        if (CommonItemIcon* stamina = CommonItemIcon::creatItem(4, "ZV_huodong_tili.png", "", 0, 1, false, false, 0)) {
            stamina->setSelector(this, &NewActivityUIView::onButtonChangeActivity);
            stamina->SetAnchor({0, 0});
            stamina->SetPosition(kIconStep, 0);
            // Tag 0 and table id 0 together mark the stamina page. The id is not above 0, so a tap
            // looks up no title and no VIP level.
            stamina->SetTag(0);
            stamina->SetScale(kIconScale);
            layer->AddChild(stamina);
            m_icons[1] = stamina;
            m_iconTableIds[1] = 0;
            // Decided while the strip is being built; claiming the gift does not by itself remove
            // the glow.
            if (isShowPointEff()) {
                const stage::Size size = stamina->ContentSize();
                stage::Sprite* glow = SpriteFrom(std::string(kGlowSheet) + "_0.png");
                if (!glow) {
                    GameLog::shareGameLog()->WriteLog(0, kLogFile, "loadActivityIcon", __LINE__, "eff");
                } else {
                    glow->SetScale(0.85f);
                    glow->SetPosition(stamina->Position().x + size.width * 0.5f, size.height * 0.5f);
                    layer->AddChild(glow, 100);
                    m_glow = glow;
                    // Without the animation the glow remains as a still picture.
                    stage::Animation* frames = AnimationeEffects::GainAnimationPvrCcz(kGlowSheet, 0.1f, 0, -1, -1);
                    if (frames) {
                        frames->SetRestoreOriginalFrame(true);
                        glow->RunAction(stage::act::Forever(stage::act::Animate(frames)));
                    } else {
                        GameLog::shareGameLog()->WriteLog(0, kLogFile, "loadActivityIcon", __LINE__, "animation");
                    }
                }
            }
        }
    }
    // The store's first two ids get no icon, because slots 0 and 1 are taken by the fixed ones. A
    // skipped entry leaves a gap: the position is derived from i, and the slot's icon stays null,
    // so indices still match the store's list.
    for (std::size_t i = 2; i < n; ++i) {
        const DBRecord row = TableRowByKey(kActivityTable, tableIds[i]);
        if (!row) continue;
        CommonItemIcon* icon = CommonItemIcon::creatItem(4, row.GetText(kIconCol, ""), "", 0, 1, false, false, 0);
        if (!icon) continue;
        icon->setSelector(this, &NewActivityUIView::onButtonChangeActivity);
        icon->SetAnchor({0, 0});
        icon->SetPosition(static_cast<float>(i) * kIconStep, 0);
        icon->SetTag(i < types.size() ? types[i] : 0);
        icon->SetScale(kIconScale);
        layer->AddChild(icon);
        m_icons[i] = icon;
        m_iconTableIds[i] = tableIds[i];
    }

    // The layer must be as wide as all slots, gaps included, for the strip to scroll to the last
    // icon. With 6 slots that is 6 * kIconStep.
    const stage::Size window = Window();
    layer->SetAnchor({0, 0});
    layer->SetPosition(0, 0);
    layer->SetContentSize({kIconStep * static_cast<float>(n), 0.2f * window.height});
    m_strip = ScrollViewEx::create({0.8f * window.width, 0.2f * window.height}, layer);
    m_strip->SetAxis(stage::ScrollAxis::Horizontal);
    m_strip->SetPosition(0.1f * window.width, 0.835f * window.height);
    m_strip->SetOffset(m_strip->MaxOffset());
    AddChild(m_strip.Get(), (topNode ? topNode->LocalZ() : 0) + 1);
    if (lottery) lottery->set3Color(kWhite);
}

// Switches to the tapped activity. The current type and table id have to be set before the panel
// is built, because Lines() and the row loaders read them instead of taking parameters.
void NewActivityUIView::onButtonChangeActivity(stage::Node* sender) {
    // The search does two jobs: its index gives the table id, and a match proves that the sender
    // is a CommonItemIcon, on which the cast further down relies.
    const auto at = std::find_if(m_icons.begin(), m_icons.end(),
                                 [sender](const stage::Ptr<CommonItemIcon>& icon) { return icon.Get() == sender; });
    if (!sender || at == m_icons.end()) return;
    const int type = sender->Tag();
    const int tableId = m_iconTableIds[static_cast<std::size_t>(at - m_icons.begin())];
    // Both values are compared because different activities can share a type. A repeated tap on
    // the open one does nothing.
    if (type == currentType && tableId == currentTableId) return;
    for (const auto& icon : m_icons)
        if (icon) icon->set3Color(kGrey);
    static_cast<CommonItemIcon*>(sender)->set3Color(kWhite);
    currentType = type;
    currentTableId = tableId;
    // Holds for activities from the store alone; the lottery has -1 and the stamina gifts have 0.
    if (tableId > 0) {
        const std::vector<HuoDongSingle*> lines = Lines();
        const DBRecord row = TableRowByKey(kActivityTable, tableId);
        if (!lines.empty() && row) SetText(otherActTit.Get(), row.GetText(kTitleCol, ""));
        const PlayerData* player = OwnPlayer();
        const VIPData* vip = player ? player->getVIPData() : nullptr;
        // Only a tip: the panel opens all the same, the server refuses what the level does not allow.
        if (!lines.empty() && vip && vip->getVipLvl() < lines.front()->vipLevel)
            campaignui::Tip(Formatted(kVipTipText, lines.front()->vipLevel));
    }
    updataActivityByType(type);
}

// Type 0 is the stamina page and -1 the lottery; the rest share the activity panel, where the type
// picks the row layout. The 0 passed to the lottery lets its coin animation play.
void NewActivityUIView::updataActivityByType(int type) {
    if (type == 0)
        updataGetPoint();
    else if (type == -1)
        updataZhaocai(0);
    else
        updataOtherActivity();
}

// Without full, nothing but the navigation bar is refreshed. With it, the open panel is rebuilt
// from the current data, including a new reward table, and the lottery badge is recounted.
void NewActivityUIView::onDataUpdate(bool full) {
    if (mMainVavg) {
        mMainVavg->onDataUpdate(full);
        mMainVavg->m_enabled = true;
    }
    if (!full) return;
    updataActivityByType(currentType);
    updateTipNum();
}

std::vector<HuoDongSingle*> NewActivityUIView::Lines() const {
    return LinesOf(currentTableId);
}

// Gives the allowed and the used number of lottery draws. The limit comes from the table row of
// the player's VIP level, the used number from the VIP data. The button, the panel and the badge
// all read their numbers here, so they agree.
void NewActivityUIView::DrawFigures(int& limit, int& used) const {
    const PlayerData* player = OwnPlayer();
    const VIPData* vip = player ? player->getVIPData() : nullptr;
    // Every own player record holds its VIP data: without one there is no player to draw for.
    if (!vip) {
        limit = 0;
        used = kUsedWithoutPlayer;
        return;
    }
    limit = TableRowByKey(kVipTable, vip->getVipLvl()).GetInt(kVipLotteryColumn, 0);
    used = vip->getLockeyTimes();
}

// --- Gold lottery --------------------------------------------------------------------------------

void NewActivityUIView::updataZhaocai(int stillCoin) {
    // Each of the three panel methods hides the other two panels first, which keeps a single one
    // visible.
    Show(otherNode.Get(), false);
    Show(getPointNode.Get(), false);
    Show(zhaocaiNode.Get(), true);
    // These three point into the holder that is removed below, so they are cleared before the
    // early return.
    m_goldLabel = nullptr;
    m_gemLabel = nullptr;
    m_coin = nullptr;
    if (!zhaocaiNode) return;
    // Everything created at run time hangs under one tagged holder. Removing it clears the
    // previous build in one step and leaves the nodes of the layout alone.
    zhaocaiNode->RemoveChildByTag(kHolderTag);
    stage::Node* holder = stage::Node::Create();
    holder->SetPosition(0, 0);
    zhaocaiNode->AddChild(holder, 0, kHolderTag);
    const stage::Size window = Window();
    const stage::Point middle{0.5f * window.width, 0.5f * window.height};
    if (stage::Skeleton* coins = stage::Skeleton::Create(kCoinArmature)) {
        coins->PlayIndex(1);
        coins->SetPosition(middle);
        holder->AddChild(coins);
    }
    // A second skeleton of the same armature, kept in m_coin so that the draw button can stop it.
    if (stage::Skeleton* coin = stage::Skeleton::Create(kCoinArmature)) {
        // onTip passes 1 after a draw, and the coin is then created without starting its
        // animation.
        if (stillCoin == 0) coin->PlayIndex(0);
        coin->SetPosition(middle);
        holder->AddChild(coin);
        m_coin = coin;
    }

    int limit = 0, used = 0;
    DrawFigures(limit, used);
    m_drawsUsed = used;
    Show(buytimeTxt.Get(), used >= limit);
    Show(ccsprite9.Get(), used >= limit);

    // Places an icon beside a caption and the amount after it. For a caption at x 200 and an
    // unscaled icon 40 wide, the icon's position is 220 and the amount starts at 260. Without the
    // icon the amount takes the caption's own position; without the caption nothing is made and
    // null is returned.
    const auto amountBeside = [holder](stage::TextLabel* caption, const char* iconName, const std::string& amount) {
        if (!caption) return static_cast<stage::TextLabel*>(nullptr);
        stage::Sprite* icon = SpriteFrom(iconName);
        stage::Point labelAt = caption->Position();
        if (icon) {
            icon->SetPosition(caption->Position().x + icon->ContentSize().width * 0.5f, caption->Position().y);
            holder->AddChild(icon);
            labelAt = {icon->Position().x + icon->ContentSize().width * icon->ScaleX(), icon->Position().y};
        }
        stage::TextLabel* label = Label(amount, 24, labelAt, {0.0f, 0.5f});
        holder->AddChild(label);
        return label;
    };
    // The shown price rises by one after every eight draws: 0 to 7 used give 1, 8 gives 2, 17
    // gives 3. The request to the server carries no price, so this is for display.
    m_gemLabel = amountBeside(costGemTxt.Get(), "ZV_MStatusSp_Gem.png", std::to_string(used / 8 + 1));
    const PlayerData* player = OwnPlayer();
    const long long level = player ? player->GetLevel() : 0;
    // Integer division applies inside the formula, so the order of operations matters. Level 7
    // gives 49 / 20 = 2, then 7 * 102 + 9900 = 10614; level 20 gives 20 * 120 + 9900 = 12300.
    // Without a player the level is 0 and the result 9900.
    m_goldLabel = amountBeside(getGoldTxt.Get(), "ZV_MStatusSp_Gold.png",
                               std::to_string(level * (level * level / 20 + 100) + 9900));
    if (shengyuNum) shengyuNum->SetText(TextFormat::Format("%d/%d", limit - used, limit));
}

// Reads the figures again at the tap instead of relying on those of the last panel build. With
// draws left it sends a request, otherwise it offers the recharge dialog.
void NewActivityUIView::onButtonZhaocai(stage::Node*) {
    int limit = 0, used = m_drawsUsed;
    DrawFigures(limit, used);
    m_drawsUsed = used;
    if (used < limit) {
        // The gold comes only with the server's answer; a second tap before it would pay again.
        if (m_drawGate.Pass()) {
            SendLogicPacket::ASKLuckyLottery();
            // The coin stands still while the answer is awaited; onTip rebuilds the panel when it
            // arrives.
            if (m_coin) m_coin->StopAllActions();
        }
    } else if (ModalDialogView* dialog = ModalDialogView::createDialog(
                   UiText(kRechargeText), UiText(kRechargeTitleText), this, UiText(kConfirmText),
                   UiText(kCancelText), true, DIALOG_MODEL_CONFIRM_CANCEL, false)) {
        // dialogDidClick recognises the recharge dialog by this tag. The dialog is attached to
        // zhaocaiNode and not to the holder, so rebuilding the panel does not take it away.
        dialog->SetTag(kRechargeDialogTag);
        if (zhaocaiNode) zhaocaiNode->AddChild(dialog);
    }
    Click();
}

// Whatever was pressed, the dialog is closed at the end. Button 0 of the recharge dialog also
// opens the store.
void NewActivityUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    if (dialog->Tag() == kRechargeDialogTag && button == 0) {
        // Set before the event is pushed, so the value is in place by the time the store handles
        // it.
        SecretStoreUIView::s_beginType = 3;
        Push(GAME_EVENT_SECRETSTORE_SHOW);
    }
    dialog->closeDialogView();
}

// Shows the result of a draw. The panel is rebuilt first, so the used draws and the price are
// current even if there is no lottery data to report.
void NewActivityUIView::onTip() {
    updataZhaocai(1);
    const DataPool* pool = Pool();
    const LuckyData* lucky = pool ? pool->getLuckyData() : nullptr;
    if (!lucky) return;
    // The cast comes before the multiplication, so the product is computed in 64 bits.
    campaignui::Tip(Formatted(kWonText, static_cast<long long>(lucky->getGold()) * lucky->getBaoji()));
    char name[64];
    // The multiplier selects the picture: 2 looks for ZV_niuDan_crit2.png. If there is none for
    // the value, the effect is left out and the tip alone is shown.
    std::snprintf(name, sizeof name, "ZV_niuDan_crit%d.png", lucky->getBaoji());
    stage::Sprite* crit = SpriteFrom(name);
    if (!crit || !zhaocaiNode) return;
    const stage::Size window = Window();
    crit->SetPosition(0.5f * window.width, 0.6f * window.height);
    zhaocaiNode->AddChild(crit, 99);
    namespace act = stage::act;
    // The steps add up to one second, after which the sprite removes itself. That matters because
    // it hangs on zhaocaiNode, outside the holder that a rebuild clears.
    crit->RunAction(act::Sequence({act::ScaleTo(0.3f, 2.5f), act::ScaleTo(0.2f, 1.7f), act::ScaleTo(0.2f, 3.5f),
                                   act::FadeOut(0.1f), act::Delay(0.2f), act::RemoveSelf()}));
}

void NewActivityUIView::updateTipNum() {
    int limit = 0, used = 0;
    DrawFigures(limit, used);
    // Without a player DrawFigures returns 0 allowed and 30 used, which would put -30 on the
    // badge. Zeroing both makes it 0.
    if (!OwnPlayer()) limit = used = 0;
    if (m_badge) m_badge->setTipNum(0, limit - used);
}

// --- Stamina gifts -------------------------------------------------------------------------------

void NewActivityUIView::updataGetPoint() {
    // Shows the two stamina gifts and sets m_firstGift and m_secondGift, at most one of them to 1.
    // These flags decide which gift onButtonGetPointTime asks for.
    Show(zhaocaiNode.Get(), false);
    Show(otherNode.Get(), false);
    Show(getPointNode.Get(), true);
    const auto button = [](stage::MenuButton* b, bool enabled) {
        if (b) b->SetEnabled(enabled);
    };
    // The caption of a gift whose time is past: over if stepState is 0 or kStepOver, claimed for
    // other values.
    const auto over = [](const HuoDongSingle& e) {
        return UiText(e.stepState == 0 || e.stepState == kStepOver ? kOverText : kClaimedText);
    };
    if (currentType == 0) {
        if (const HuoDongSingle* e = FirstOf(kFirstGift)) {
            // While the first gift runs, the second is shown as not open without consulting its
            // own line. The claim button works only at stepState 0, which here means not yet
            // claimed.
            if (e->state == kRunning) {
                m_firstGift = 1;
                m_secondGift = 0;
                SetText(btnTimeTxt1.Get(), UiText(kNotOpenText));
                button(btnPointTime1.Get(), false);
                SetText(btnTimeTxt.Get(), UiText(e->stepState == 0 ? kClaimText : kClaimedText));
                button(btnPointTime.Get(), e->stepState == 0);
            } else if (e->state == kNotYetRunning) {
                // The first gift has not begun, so the second is closed as well and neither can be
                // asked for.
                m_firstGift = m_secondGift = 0;
                SetText(btnTimeTxt.Get(), UiText(kNotOpenText));
                SetText(btnTimeTxt1.Get(), UiText(kNotOpenText));
                button(btnPointTime.Get(), false);
                button(btnPointTime1.Get(), false);
            } else {
                // The first gift is over; from here the second gift's own line decides about the
                // second button.
                SetText(btnTimeTxt.Get(), over(*e));
                button(btnPointTime.Get(), false);
                m_firstGift = 0;
                if (const HuoDongSingle* f = FirstOf(kSecondGift)) {
                    if (f->state == kRunning) {
                        m_secondGift = 1;
                        SetText(btnTimeTxt1.Get(), UiText(f->stepState == 0 ? kClaimText : kClaimedText));
                        button(btnPointTime1.Get(), f->stepState == 0);
                    } else if (f->state == kNotYetRunning) {
                        SetText(btnTimeTxt1.Get(), UiText(kNotOpenText));
                        button(btnPointTime1.Get(), false);
                        m_secondGift = 0;
                    } else {
                        SetText(btnTimeTxt1.Get(), over(*f));
                        button(btnPointTime1.Get(), false);
                        m_secondGift = 0;
                    }
                } else {
                    m_firstGift = m_secondGift = 0;
                }
            }
        }
    }
    // The gift's pictures are replaced under a tagged holder in the same way as in the lottery
    // panel.
    if (!pointEffNode) return;
    pointEffNode->RemoveChildByTag(kHolderTag);
    stage::Node* holder = stage::Node::Create();
    holder->SetPosition(0, 0);
    pointEffNode->AddChild(holder, 0, kHolderTag);
    const stage::Size window = Window();
    if (stage::Sprite* chicken = SpriteFrom("ZV_Chicken.png")) {
        chicken->SetScale(0.9f);
        chicken->SetPosition(0.525f * window.width, 0.28f * window.height);
        // The chicken stands for a gift that can be taken now: it is visible if the running gift
        // has stepState 0, and hidden once claimed or when none is running.
        const HuoDongSingle* named = m_firstGift ? FirstOf(kFirstGift) : m_secondGift ? FirstOf(kSecondGift) : nullptr;
        chicken->SetVisible(named && named->stepState == 0);
        holder->AddChild(chicken);
    }
    if (stage::Skeleton* armature = stage::Skeleton::Create(kGiftArmature)) {
        armature->SetScale(0.75f);
        armature->PlayIndex(0);
        armature->SetPosition(0.5f * window.width, 0.4f * window.height);
        holder->AddChild(armature, 1);
    }
}

// The first gift goes before the second, following the flags of the last panel build. With neither
// set, the tap just makes its click. A gift has a single step, so the step sent is 0.
void NewActivityUIView::onButtonGetPointTime(stage::Node*) {
    if (m_firstGift)
        SendLogicPacket::ASKActivityAward(kFirstGift, 0);
    else if (m_secondGift)
        SendLogicPacket::ASKActivityAward(kSecondGift, 0);
    Click();
}

// True if a gift is running and still unclaimed. A running first gift settles the question alone:
// once it is claimed the answer is false, and the second gift is not looked at.
bool NewActivityUIView::isShowPointEff() const {
    const HuoDongSingle* first = FirstOf(kFirstGift);
    const HuoDongSingle* e = first && first->state == kRunning ? first : nullptr;
    if (!e) {
        const HuoDongSingle* second = FirstOf(kSecondGift);
        if (second && second->state == kRunning) e = second;
    }
    return e && e->stepState == 0;
}

// --- Activity panel ------------------------------------------------------------------------------

void NewActivityUIView::updataOtherActivity() {
    Show(getPointNode.Get(), false);
    Show(zhaocaiNode.Get(), false);
    Show(otherNode.Get(), true);
    // The header is built on its own because it also has to appear for an activity without rows.
    updataActivityDecById();
    // The table is created afresh for each activity, since its rows depend on currentType and
    // currentTableId.
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    if (!otherNode) return;
    const stage::Size window = Window();
    m_table = TableViewEx::create(this, {0.98f * window.width, 0.475f * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetPosition(0.01f * window.width, 0.135f * window.height);
    m_table->SetTableListener(this);
    otherNode->AddChild(m_table.Get());
    // Comes last: loading the rows calls back into this view for their number, size and content.
    m_table->Reload();
}

void NewActivityUIView::updataActivityDecById() {
    // The label belongs to the header removed below. Clearing the pointer first makes onupdata
    // skip its work until a new countdown exists.
    m_countdown = nullptr;
    if (!otherNode) return;
    otherNode->RemoveChildByTag(kHeaderTag);
    const stage::Size window = Window();
    const stage::Size box{window.width, 0.175f * window.height};
    stage::Node* header = Backing({0.98f * window.width, 0.175f * window.height});
    if (!header) {
        header = stage::Node::Create();
        header->SetAnchor({0.5f, 0.5f});
        header->SetContentSize({0.98f * window.width, 0.175f * window.height});
    }
    header->SetPosition(0.5f * window.width, 0.695f * window.height);
    otherNode->AddChild(header, 0, kHeaderTag);

    stage::TextLabel* title = Label(UiText(kHeaderText), 18, {0.05f * box.width, 0.75f * box.height}, {0.0f, 0.5f});
    header->AddChild(title);
    if (stage::Sprite* line = SpriteFrom("ZV_Public_Line_Yellow.png")) {
        line->SetPosition(0.5f * box.width, title->Position().y - title->ContentSize().height * 1.2f);
        header->AddChild(line);
    }
    const DBRecord row = TableRowByKey(kActivityTable, currentTableId);
    // The fixed box makes a long description wrap inside the header.
    stage::TextLabel* desc = stage::TextLabel::Create(row ? row.GetText(kDescCol, "") : "", kFont, 18,
                                                      {0.9f * box.width, 0.65f * box.height}, stage::HAlign::Left,
                                                      stage::VAlign::Top);
    desc->SetAnchor({0.0f, 0.5f});
    desc->SetPosition(0.05f * box.width, 0.25f * box.height);
    header->AddChild(desc);

    // An activity the store no longer holds shows its header without figures.
    const std::vector<HuoDongSingle*> lines = Lines();
    if (lines.empty()) return;
    const HuoDongSingle& first = *lines.front();
    // Shows the time left at once; the tick then rewrites the same label from the same line.
    m_countdown = Label(ConvertMillisecondToTime3String(first.leftTimeMs, UiText(kDayWordText)), 20,
                        {0.55f * box.width, 0.75f * box.height}, {0.0f, 0.5f}, kYellow);
    header->AddChild(m_countdown.Get());
    const int value = getCostNum(first.actType, first.actId, getDayAct());
    // A cell of "-1", or a missing row, means that the activity has no progress line. Otherwise
    // the cell is the format string for the progress value.
    const std::string format = row ? row.GetText(kProgressCol, "-1") : "-1";
    if (format != "-1")
        header->AddChild(Label(TextFormat::Format(format.c_str(), value), 18, {title->Position().x, 0.15f * box.height},
                               {0.0f, 0.5f}, kYellow));
}

// Gives the number of days that getCostNum adds up for the current activity. Without lines or a
// timer it is 0.
int NewActivityUIView::getDayAct() const {
    const std::vector<HuoDongSingle*> lines = Lines();
    SystemTimer* timer = SystemTimer::GetSingletonPtr();
    if (lines.empty() || !timer) return 0;
    const HuoDongSingle& first = *lines.front();
    // Dividing by 10000 cuts the last four digits off both times, so they reach the day comparison
    // in the same form.
    int days = SystemTimer::GetDifferenceDays(first.beginTime / 10000, timer->GetCurrentHourMinute() / 10000);
    // This activity counts the current day too: a difference of 0 becomes 1, so the first day's
    // value is already included, and a difference of 2 sums the values 0, 1 and 2.
    if (first.actType == 3 && first.actId == 4) ++days;
    // A longer run is capped, so a difference of 9 still gives 7 and the sum stays within the
    // record.
    return std::min(days, 7);
}

// Finds the player's progress for the header by activity type and id. Combinations without a
// counter give 0.
int NewActivityUIView::getCostNum(int type, int id, int days) const {
    const NewActivityData* store = Activities();
    if (!store) return 0;
    // Both helpers return 0 for a missing record or a position outside it, so the cases below need
    // no checks of their own.
    const auto record = [store](int r, int at) {
        const GemRecord* values = store->getRecord(r);
        return values && at >= 0 && at < GemRecord::kValueCount ? values->m_values[at] : 0;
    };
    const auto times = [store](int r, int at) {
        const _RECRUIT_TIMES* values = store->getRecordTime(r);
        return values && at >= 0 && at < _RECRUIT_TIMES::kValueCount ? values->m_values[at] : 0;
    };
    if (type == 1) return record(1, 0);
    if (type == 3) {
        if (id == 3) return record(0, 0);
        if (id != 4) return 0;
        int sum = 0;
        // Days are at most 7, the record's size; a negative count sums nothing.
        for (int i = 0; i < std::min(days, GemRecord::kValueCount); ++i) sum += record(0, i);
        return sum;
    }
    if (type == 5 && id >= 0 && id <= 7) {
        // Ids come in pairs that alternate between record 0 and 1; the lower four ids read
        // positions 1 and 2, the upper four positions 4 and 5. Id 2 gives record 1, position 1; id
        // 5 gives 5 / 2 = 2, so record 0, position 5.
        const int r = (id / 2) % 2;
        const int at = (id < 4 ? 1 : 4) + id % 2;
        return times(r, at);
    }
    return 0;
}

// Tells whether the player can pay a price. Ids 0 to 2 are compared with the player's badges, gold
// and gems, other ids with the bag. Id -1, which StepValue gives for a missing entry, counts as
// not affordable, and so does missing player or bag data.
bool NewActivityUIView::CheckItemIsEnough(int id, int count) {
    if (id == -1) return false;
    const PlayerData* player = OwnPlayer();
    if (id == 0) return player && static_cast<long long>(player->getBadge()) >= count;
    if (id == 1) return player && player->GetGold() >= count;
    if (id == 2) return player && static_cast<long long>(player->GetGem()) >= count;
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    return bag && bag->getItemNumByTableId(id) >= count;
}

// Collects the rewards of one step. The kinds column lists which kinds the activity gives, and
// each kind has its own columns with one entry per step. With kinds "1|2", gold "100|200" and gems
// "5|10", step 1 yields 200 of id 1 and 10 of id 2.
void NewActivityUIView::loadActAwardItem(stage::Node* row, int step, const std::vector<float>& positionSet,
                                         bool white) {
    const DBRecord table = TableRowByKey(kActivityTable, currentTableId);
    if (!row || !table) return;
    std::vector<int> ids, counts;
    for (int kind : activityui::ListOf(table, kKindsCol)) {
        int id = -1, count = -1;
        if (kind == 1) {
            id = 1;
            count = activityui::StepValue(table, kGoldCol, step);
        } else if (kind == 2) {
            id = 2;
            count = activityui::StepValue(table, kGemCol, step);
        } else if (kind == 5) {
            id = activityui::StepValue(table, kItemId5Col, step);
            count = activityui::StepValue(table, kItemCount5Col, step);
        } else if (kind == 9) {
            id = activityui::StepValue(table, kItemId9Col, step);
            count = activityui::StepValue(table, kItemCount9Col, step);
        } else {
            // A kind outside these four adds nothing, so ids and counts stay in step with each
            // other.
            continue;
        }
        ids.push_back(id);
        counts.push_back(count);
    }
    addSingleAwardItem(ids, counts, row, positionSet, white);
}

void NewActivityUIView::addSingleAwardItem(const std::vector<int>& ids, const std::vector<int>& counts,
                                           stage::Node* row, const std::vector<float>& positionSet, bool white) {
    if (!row) return;
    const stage::Size window = Window();
    const float bw = 0.98f * window.width, bh = 0.136f * window.height;
    // Counts the rewards drawn, not those visited, so a refused one leaves no hole. If the second
    // of three is -1, the third moves up to the second position.
    std::size_t shown = 0;
    // Past its position set or the shorter list a row draws nothing more.
    for (std::size_t i = 0; i < std::min(ids.size(), counts.size()) && shown < positionSet.size(); ++i)
        if (activityui::AddReward(*row, ids[i], counts[i], {positionSet[shown] * bw, 0.55f * bh}, white)) ++shown;
}

// Adds a button with its caption to a row and returns it, so the caller can decide whether it is
// enabled. If neither frames nor files can be loaded, the row gets neither button nor caption and
// the result is null.
stage::MenuButton* NewActivityUIView::addRowButton(stage::Node& row, stage::Point at, float scale, int step,
                                                   int captionText, int captionZ) {
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(kButtonFrames[0], kButtonFrames[1], kButtonFrames[2]);
    if (!button) button = stage::MenuButton::CreateFromFiles(kButtonFrames[0], kButtonFrames[1], kButtonFrames[2]);
    if (!button) return nullptr;
    MenuEx* menu = MenuEx::create(kRowMenuPriority);
    menu->SetPosition(0, 0);
    row.AddChild(menu, 1);
    button->SetPosition(at);
    button->SetScale(scale);
    // onButtonGetAward reads the step back from this tag and sends it to the server.
    button->SetTag(step);
    button->SetSelectorName("onButtonGetAward");
    button->SetHandler([this](stage::Node* sender) { onButtonGetAward(sender); });
    menu->AddChild(button);
    // The caption is a child of the row and not of the button, so the button's scale does not
    // shrink it. Its z has to exceed the menu's 1 for it to lie on top; the callers pass 100 and
    // 2.
    row.AddChild(Label(UiText(captionText), 22, at, {0.5f, 0.5f}), captionZ);
    return button;
}

// Builds a row for activity types 1, 3, 4 and 5, which differ only in the column that holds the
// target.
void NewActivityUIView::loadTargetRow(stage::Node* row, int step, int targetColumn) {
    const std::vector<HuoDongSingle*> lines = Lines();
    const DBRecord table = TableRowByKey(kActivityTable, currentTableId);
    // The step indexes both the store's lines and the lists in the table row, so it is checked
    // before either is used.
    if (!row || step < 0 || static_cast<std::size_t>(step) >= lines.size() || !table) return;
    const HuoDongSingle& e = *lines[static_cast<std::size_t>(step)];
    const stage::Size window = Window();
    const float cw = 0.98f * window.width, ch = 0.175f * window.height;
    row->AddChild(Label(TextFormat::Format(table.GetText(kStepLineCol, ""), activityui::StepValue(table, targetColumn, step)),
                        20, {0.05f * cw, 0.75f * ch}, {0.0f, 0.5f}, kGreen));
    stage::TextLabel* reach = Label(UiText(kReachText), 20, {0.7f * cw, 0.75f * ch}, {0.0f, 0.5f}, kBlue);
    row->AddChild(reach);
    loadActAwardItem(row, step, kSetA, true);

    // These defaults hold for an activity that is not running: no progress and a disabled button.
    int caption = kGetAwardText;
    const char* progress = "0/1";
    bool enabled = false;
    if (e.state == kRunning) {
        // While it runs, stepState 0 shows 1/1 with an enabled button, and 1 shows 0/1 with the
        // claimed caption and a disabled one.
        progress = e.stepState == 1 ? "0/1" : "1/1";
        caption = e.stepState == 1 ? kClaimedText : kGetAwardText;
        enabled = e.stepState == 0;
    }
    row->AddChild(Label(progress, 20, {reach->Position().x + reach->ContentSize().width, reach->Position().y},
                        {0.0f, 0.5f}));
    if (stage::MenuButton* button = addRowButton(*row, {0.85f * cw, 0.5f * ch}, 0.75f, step, caption, kCaptionZ))
        button->SetEnabled(enabled);
}

void NewActivityUIView::loadActivityToTypeOne(stage::Node* row, int step) { loadTargetRow(row, step, kTargetCol); }
void NewActivityUIView::loadActivityToTypeThree(stage::Node* row, int step) { loadTargetRow(row, step, kTarget34Col); }
void NewActivityUIView::loadActivityToTypeFour(stage::Node* row, int step) { loadTargetRow(row, step, kTarget34Col); }
void NewActivityUIView::loadActivityToTypeFive(stage::Node* row, int step) { loadTargetRow(row, step, kTargetCol); }

// Builds an exchange row: the price on the left, an arrow, the rewards on the right, with the
// number of exchanges left above them.
void NewActivityUIView::loadActivityToTypeTwo(stage::Node* row, int step) {
    const std::vector<HuoDongSingle*> lines = Lines();
    const DBRecord table = TableRowByKey(kActivityTable, currentTableId);
    if (!row || step < 0 || static_cast<std::size_t>(step) >= lines.size() || !table) return;
    const HuoDongSingle& e = *lines[static_cast<std::size_t>(step)];
    const stage::Size window = Window();
    const float cw = 0.98f * window.width, ch = 0.175f * window.height;
    stage::TextLabel* title = Label(table.GetText(kStepLineCol, ""), 20, {0.05f * cw, 0.8f * ch}, {0.0f, 0.5f}, kPurple);
    row->AddChild(title);
    stage::TextLabel* left = Label(UiText(kExchangeLeftText), 20, {0.5f * cw, title->Position().y}, {0.0f, 0.5f}, kBlue);
    row->AddChild(left);
    stage::TextLabel* count = Label(UiText(kUnlimitedText), 20,
                                    {left->Position().x + left->ContentSize().width, left->Position().y}, {0.0f, 0.5f});
    row->AddChild(count);

    const std::vector<int> limits = activityui::ListOf(table, kLimitCol);
    const int limit = activityui::StepValue(table, kLimitCol, step);
    // stepState counts the exchanges already made here, unlike in the other types.
    const int remaining = limit - e.stepState;
    const std::string limitText = table.GetText(kLimitCol, "");
    const bool unlimited = static_cast<std::size_t>(step) < limitText.size() && limitText[static_cast<std::size_t>(step)] == 'c';
    if (!limits.empty() && !unlimited) count->SetText(TextFormat::Format("%d/%d", std::max(remaining, 0), limit));

    const int costId = activityui::StepValue(table, kCostIdCol, step);
    const int costCount = activityui::StepValue(table, kCostCountCol, step);
    // Used twice: it greys the price when the player cannot pay, and it blocks the button.
    const bool enough = CheckItemIsEnough(costId, costCount);
    std::string frameName;
    GameHelper::getItemFrameColor(2, frameName);
    stage::Point frameAt{0.15f * cw, 0.45f * ch};
    // Stays 0 if the frame cannot be loaded, and the arrow is then placed on the price's own
    // position.
    float frameWidth = 0.0f;
    if (stage::Sprite* frame = SpriteFrom(frameName)) {
        frame->SetPosition(frameAt);
        frame->SetScale(0.55f);
        row->AddChild(frame);
        frameWidth = frame->ContentSize().width * 0.55f;
    }
    // The price is drawn by the reward code as a list of one. It takes the first position of
    // kSetA, 0.15, the same fraction that places the frame above.
    addSingleAwardItem({costId}, {costCount}, row, kSetA, enough);
    if (stage::Sprite* arrow = SpriteFrom("ZV_Public_Turn_Direction.png")) {
        arrow->SetPosition(frameAt.x + frameWidth * 1.3f, frameAt.y);
        row->AddChild(arrow);
    }
    loadActAwardItem(row, step, kSetB, true);
    const stage::Point buttonAt{count->Position().x + 0.22f * cw, count->Position().y};
    // The button needs all four conditions: the activity has begun, an exchange is left, time
    // remains, and the price can be paid.
    if (stage::MenuButton* button = addRowButton(*row, buttonAt, 0.55f, step, kExchangeText, 2))
        button->SetEnabled(e.state != kNotYetRunning && remaining >= 1 && e.leftTimeMs != 0 && enough);
}

// Slightly taller than the 0.175 used for a row's content, which leaves a thin gap between rows: 1
// unit at a window height of 1000.
stage::Size NewActivityUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {0.98f * window.width, 0.176f * window.height};
}

// One row per line of the current activity; an empty list gives an empty table.
std::size_t NewActivityUIView::numberOfCellsInTableView(stage::TablePane*) {
    m_cellCount = Lines().size();
    return m_cellCount;
}

stage::TableCell* NewActivityUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (!cell) cell = stage::TableCell::Create();
    // A reused cell still carries the content of the row it showed before, including its button
    // with the old step, so it is emptied first.
    cell->RemoveAllChildren(true);
    const stage::Size window = Window();
    const stage::Size content{0.98f * window.width, 0.175f * window.height};
    if (stage::NineSlice* back = Backing(content)) {
        back->SetPosition(0.5f * content.width, 0.5f * content.height);
        cell->AddChild(back);
    }
    const int step = static_cast<int>(index);
    // The type picks the row layout; a type outside 1 to 5 leaves the row with its background
    // alone.
    switch (currentType) {
        case 1: loadActivityToTypeOne(cell, step); break;
        case 2: loadActivityToTypeTwo(cell, step); break;
        case 3: loadActivityToTypeThree(cell, step); break;
        case 4: loadActivityToTypeFour(cell, step); break;
        case 5: loadActivityToTypeFive(cell, step); break;
        default: break;
    }
    return cell;
}

// Asks the server for the step stored in the button's tag. The step is also remembered, so that
// onTipAward can refresh that one row.
void NewActivityUIView::onButtonGetAward(stage::Node* button) {
    if (!button) return;
    m_awaitingReward = 1;
    SendLogicPacket::ASKActivityAward(currentTableId, button->Tag());
    m_clickedStep = button->Tag();
    Click();
}

// Handles the answer to a claim. Table ids below 3 take the stamina path, which reports points and
// rebuilds the gift page; higher ids show the goods in a pop-up.
void NewActivityUIView::onTipAward() {
    m_awaitingReward = 0;
    NewGoodsData* goods = Goods();
    if (currentTableId < 3) {
        if (goods && goods->getPoint() > 0) campaignui::Tip(Formatted(kPointsText, goods->getPoint()));
        updataGetPoint();
    } else if (goods) {
        const int n = goods->getCount();
        // Nothing recorded: the gains stay for whoever shows them.
        if (n == 0) return;
        // Three parallel lists, one entry per item gained, as the pop-up takes them.
        std::vector<int> ids, counts, kinds;
        for (int i = 0; i < n; ++i) {
            const Use_Item_Award award = goods->getUseItem(i);
            ids.push_back(award.m_tableId);
            counts.push_back(award.m_count);
            kinds.push_back(award.m_kind);
        }
        if (CommonPopView* pop = CommonPopView::createDialog(ids, counts, kinds, this, 1)) AddChild(pop, kRewardZ);
        // Redraws the claimed row alone, which leaves the table's scroll position as it is.
        if (m_table && m_clickedStep >= 0) m_table->UpdateCell(static_cast<std::size_t>(m_clickedStep));
    }
    // Has to stay last, after the points and items have been read from the same store.
    if (goods) goods->Release();
}

// Rewrites the countdown once a second. It does not count by itself but reads leftTimeMs from a
// freshly fetched line each time, and does nothing without an activity, a label or a line.
void NewActivityUIView::onupdata(float) {
    if (currentTableId <= 0 || !m_countdown) return;
    const std::vector<HuoDongSingle*> lines = Lines();
    if (lines.empty()) return;
    m_countdown->SetText(ConvertMillisecondToTime3String(lines.front()->leftTimeMs, UiText(kDayWordText)));
}

stage::LayoutReader::Factory NewActivityUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(NewActivityUIView::create()); };
}

// --- NewActivityUi -------------------------------------------------------------------------------

NewActivityUi::NewActivityUi() {
    m_mutexGroup = kGroup;
}

void NewActivityUi::CareEvent() {
    // An event missing from this list is not asked for, so each id handled in OnGameEvent has to
    // be entered here as well.
    for (GAME_EVENT_ID id : {GAME_EVENT_NEWACTIVITY_SHOW, GAME_EVENT_NEWACTIVITY_UPDATA, GAME_EVENT_NEWACTIVITY_CLOSE,
                             GAME_EVENT_ITEM_BOX_TIP, GAME_EVENT_HUODONG_TIP, GAME_EVENT_TIPITEM_SHOW})
        m_careEvents.push_back(id);
}

void NewActivityUi::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    const int id = event->define->id;
    auto* view = static_cast<NewActivityUIView*>(m_view);
    // The draw's answer frees the next draw even while another screen handles input.
    if (id == GAME_EVENT_TIPITEM_SHOW && view) view->m_drawGate.Open();
    // Showing, updating and closing the screen are dealt with by the base class, and nothing
    // further is done for them.
    if (TakeScreenEvent(event, {GAME_EVENT_NEWACTIVITY_SHOW, GAME_EVENT_NEWACTIVITY_UPDATA, GAME_EVENT_NEWACTIVITY_CLOSE}))
        return;
    // The calls below use the view without a null check of their own, so this test has to come
    // before them.
    if (!CanRefresh()) return;
    if (id == GAME_EVENT_HUODONG_TIP) view->onTipAward();
    if (id == GAME_EVENT_TIPITEM_SHOW) view->onTip();
    // GAME_EVENT_ITEM_BOX_TIP: cared for, nothing to do.
}

void NewActivityUi::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<NewActivityUIView>(kLayoutFile, kViewClass); });
}

// A full refresh, which rebuilds the open panel and the badge as well as the navigation bar.
void NewActivityUi::UpData() {
    if (CanRefresh()) static_cast<NewActivityUIView*>(m_view)->onDataUpdate(true);
}
