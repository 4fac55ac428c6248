// The achievement list: the opening page, the two tabs, the rows with their marks, the claim of a
// claimable row and the reward tip; the controller that shows and refreshes it.
#include "shop/AchievementNewUIView.h"

#include "AchievementData.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MessageTipView.h"
#include "NewGoodsData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "shop/ShopLookups.h"
#include "stage/Skeleton.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/AchievementNewUIView";
constexpr stage::Color3 kGreen{50, 220, 50};
constexpr stage::Color3 kYellow{255, 255, 0};
constexpr float kRowW = 0.96f, kRowH = 0.137f;  // of the window
constexpr float kBoxW = 0.94f, kBoxH = 0.136f;
constexpr float kBackH = 0.135f;
constexpr stage::Rect kTableFrame{{0.03f, 0.14f}, {0.96f, 0.67f}};
constexpr float kFrameScale = 0.65f, kRewardScale = 0.6f;
constexpr int kFrameZ = 9, kIconZ = 10, kTextZ = 10;
constexpr float kRewardGap = 10.0f;

AchievementData* Achievements() {
    const DataPool* pool = Pool();
    return pool ? pool->getAchievementData() : nullptr;
}

const Achieve* Find(int id) {
    const AchievementData* store = Achievements();
    return store ? store->getData(id) : nullptr;
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetFontName(AchievementNewUIView::kFont);
    label->SetText(text);
}

stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Color3 colour,
                        stage::Point anchor = {0.5f, 0.5f}) {
    stage::TextLabel* label = itemui::Label(text, size, at, anchor);
    label->SetColor(colour);
    return label;
}

}  // namespace

// --- AchievementNewUIView ------------------------------------------------------------------------

AchievementNewUIView::AchievementNewUIView() {
    TrackAs("AchievementNewUIView");
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->LoadArmature(kArmatureFile);
}

stage::MenuButton::Handler AchievementNewUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonYes") return [this](stage::Node* sender) { onButtonYes(sender); };
    if (selector == "onButtonNo") return [this](stage::Node* sender) { onButtonNo(sender); };
    return {};
}

bool AchievementNewUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "onButtonClose") return assignMember(m_onButtonClose, node, "onButtonClose", f);
    if (name == "onButtonYes") return assignMember(m_onButtonYes, node, "onButtonYes", f);
    if (name == "onButtonNo") return assignMember(m_onButtonNo, node, "onButtonNo", f);
    if (name == "btnYesTxt") return assignMember(m_btnYesTxt, node, "btnYesTxt", f);
    if (name == "btnNoTxt") return assignMember(m_btnNoTxt, node, "btnNoTxt", f);
    if (name == "titTxt") return assignMember(m_titTxt, node, "titTxt", f);
    if (name == "scale9Sprite") return assignMember(m_scale9Sprite, node, "scale9Sprite", f);
    if (name == "paoMadeng") return assignMember(m_paoMadeng, node, "paoMadeng", f);
    return false;
}

void AchievementNewUIView::LayoutLoaded() {
    initUI();
    if (m_onButtonYes && m_onButtonYes->Parent()) {
        const stage::Point position = m_onButtonYes->Position();
        const stage::Size size = m_onButtonYes->ContentSize();
        const stage::Point at = m_onButtonYes->Parent()->ToWorldSpace(
            {position.x + 0.5f * size.width, position.y + 0.5f * size.height});
        m_badge = MessageTipView::create(1, {at});
        if (m_badge) AddChild(m_badge.Get(), kBadgeZ);
    }
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr())
        sound->playEnterViewEffect(SoundSystem::ENTER_ACHIEVEMENT);
}

void AchievementNewUIView::initUI() {
    SetText(m_btnNoTxt.Get(), UiText(kNoText));
    SetText(m_btnYesTxt.Get(), UiText(kYesText));
    SetText(m_titTxt.Get(), UiText(kTitleText));
    AchievementData* store = Achievements();
    if (!store) return;
    const std::vector<const Achieve*>& group = store->getAchievesWithGroup(kGroup);
    if (group.empty()) return;
    bool claimable = false;
    for (const Achieve* achieve : group)
        claimable = claimable || (achieve && achieve->getState() == kClaimable);
    m_reachedPage = claimable;
    if (m_onButtonYes) claimable ? m_onButtonYes->Select() : m_onButtonYes->Unselect();
    if (m_onButtonNo) claimable ? m_onButtonNo->Unselect() : m_onButtonNo->Select();
}

void AchievementNewUIView::onDataUpdate(bool full) {
    if (mMainNavg) mMainNavg->m_enabled = true;
    if (!full || !UserData()) return;
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    AchievementData* store = Achievements();
    if (!store) return;
    const std::vector<const Achieve*>& group = store->getAchievesWithGroup(kGroup);
    if (group.empty()) return;
    m_all.clear();
    m_reached.clear();
    m_open.clear();
    for (const Achieve* achieve : group) {
        if (!achieve) continue;
        m_all.push_back(achieve->getId());
        (achieve->getState() >= 1 ? m_reached : m_open).push_back(achieve->getId());
    }
    m_table = itemui::AddTable(*this, *this, kTableFrame);
    updateTipNum();
}

void AchievementNewUIView::updateTipNum() {
    if (!m_badge) return;
    AchievementData* store = Achievements();
    int count = 0;
    if (store)
        for (const Achieve* achieve : store->getAchievesWithGroup(kGroup))
            count += achieve && achieve->getState() == kClaimable;
    m_badge->setTipNum(0, count);
}

void AchievementNewUIView::onTipResult() {
    const DataPool* pool = Pool();
    NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    if (!goods) return;
    const int count = goods->getUseItem(goods->getCount() - 1).m_count;
    campaignui::Tip(TextFormat::Format(UiText(kTipText).c_str(), count));
    goods->Release();
}

void AchievementNewUIView::selectPage(bool reached) {
    m_reachedPage = reached;
    if (m_onButtonYes) reached ? m_onButtonYes->Select() : m_onButtonYes->Unselect();
    if (m_onButtonNo) reached ? m_onButtonNo->Unselect() : m_onButtonNo->Select();
    onDataUpdate(true);
}

void AchievementNewUIView::onButtonYes(stage::Node*) {
    selectPage(true);
}

void AchievementNewUIView::onButtonNo(stage::Node*) {
    selectPage(false);
}

void AchievementNewUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_ACHIEVEMENTVIEW_CLOSE);
    Click();
}

std::size_t AchievementNewUIView::numberOfCellsInTableView(stage::TablePane*) {
    return shownPage().size();
}

stage::Size AchievementNewUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowW * window.width, kRowH * window.height};
}

stage::TableCell* AchievementNewUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    // The row keeps its achievement's id: the record itself may be gone by the time it is touched.
    cell->SetTag(kNoAchievement);
    const std::vector<int>& page = shownPage();
    if (index >= page.size()) return cell;
    cell->SetTag(page[index]);
    if (const Achieve* achieve = Find(page[index]))
        if (stage::Node* row = buildRow(*achieve)) cell->AddChild(row);
    return cell;
}

stage::Node* AchievementNewUIView::buildRow(const Achieve& achieve) {
    const stage::Size window = Window();
    const float w = kBoxW * window.width, h = kBoxH * window.height;
    const DBRecord& row = achieve.getRow();
    auto* box = stage::Node::Create();
    box->SetContentSize({w, h});
    const stage::Point centre{0.5f * w, 0.5f * h};

    stage::Node* back = itemui::RowBackground({kBoxW * window.width, kBackH * window.height});
    if (back) {
        back->SetPosition(centre);
        box->AddChild(back);
    }
    const stage::Point frameAt{centre.x - 0.35f * window.width, centre.y};
    stage::Sprite* frame = shopui::PlaceSprite(*box, "ZV_Public_kuang.png", frameAt, kFrameScale, kFrameZ);
    if (!shopui::PlaceSprite(*box, row.GetText(kIconColumn, ""), frameAt, kFrameScale, kIconZ))
        GameLog::shareGameLog()->WriteLog(0, "AchievementNewUIView", "tableCellAtIndex", __LINE__,
                                          "sceneIcon");
    box->AddChild(Label(row.GetText(kNameColumn, ""), 22, {0.5f * w, 0.8f * h}, kGreen), kTextZ);

    const stage::Point rewardAt{5.0f / 6.0f * w, 0.55f * h};
    shopui::PlaceSprite(*box, "ZV_Public_HeroIcon_1.png", rewardAt, kRewardScale, 0);
    shopui::PlaceSprite(*box, "ZV_MStatusSp_Gem.png", rewardAt, kRewardScale, 0);
    float textX = 4.0f / 6.0f * w;
    if (stage::Sprite* gemText = SpriteFrom("ZV_MStatusTxt_Gem.png")) {
        gemText->SetAnchor({0.0f, 0.5f});
        gemText->SetPosition(textX, h / 6.0f);
        box->AddChild(gemText);
        textX += gemText->ContentSize().width * gemText->ScaleX();
    }
    // Gems whatever the reward type: the toast is what tells gems from gold.
    const std::string reward = TextFormat::Format(UiText(kRewardText).c_str(), row.GetInt(kGemColumn, 0));
    box->AddChild(Label(reward, 16, {textX + kRewardGap, h / 6.0f}, kYellow, {0.0f, 0.5f}));
    box->AddChild(Label(row.GetText(kDescColumn, ""), 18, centre, {255, 255, 255}));
    const std::string progress =
        TextFormat::Format("%d/%d", achieve.getProgress(), row.GetInt(kTargetColumn, 0));
    box->AddChild(Label(progress, 16, {0.5f * w, h / 5.0f}, kYellow));

    if (achieve.getState() > 0) {
        stage::Point stampAt = frameAt;
        if (frame) {
            const stage::Size fs = frame->ContentSize();
            stampAt = {frameAt.x + fs.width * 0.5f * frame->ScaleX(),
                       frameAt.y - (fs.height * 0.5f - fs.height / 3.0f) * frame->ScaleY()};
        }
        shopui::PlaceSprite(*box, "ZV_Public_OK1.png", stampAt, 1.0f, kFrameZ + 1);
        if (stage::Sprite* slanted =
                shopui::PlaceSprite(*box, "ZV_Public_OK2.png", stampAt, 1.0f, kFrameZ + 2))
            slanted->SetRotation(-45.0f);
        if (stage::Skeleton* armature = stage::Skeleton::Create(kArmature)) {
            armature->SetName(kArmature);
            armature->SetPosition(rewardAt);
            armature->SetScale(kRewardScale);
            armature->PlayIndex(0);
            (back ? back : box)->AddChild(armature);
        }
    }
    if (achieve.getState() > 1)
        if (stage::Sprite* claimed = SpriteFrom("ZV_Public_OK3.png")) {
            const stage::Size cs = claimed->ContentSize();
            claimed->SetPosition(w - 0.5f * cs.width, h - 0.5f * cs.height);
            box->AddChild(claimed, kTextZ);
        }
    return box;
}

void AchievementNewUIView::tableCellTouched(stage::TablePane*, stage::TableCell* cell) {
    if (!cell || cell->Tag() == kNoAchievement) return;
    const Achieve* achieve = Find(cell->Tag());
    if (!achieve || achieve->getState() != kClaimable) return;
    SendLogicPacket::RequestAchievement(achieve->getId(), kClaim);
    Click();
}

stage::LayoutReader::Factory AchievementNewUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(AchievementNewUIView::create()); };
}

// --- AchievementNewUI ----------------------------------------------------------------------------

AchievementNewUI::AchievementNewUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void AchievementNewUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_ACHIEVEMENTVIEW_SHOW, GAME_EVENT_ACHIEVEMENTVIEW_CLOSE,
          GAME_EVENT_ACHIEVEMENTVIEW_UPDATA, GAME_EVENT_ACHIEVEMENTVIEW_TIPS, GAME_EVENT_ITEM_BOX_TIP})
        m_careEvents.push_back(id);
}

void AchievementNewUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_ACHIEVEMENTVIEW_SHOW, GAME_EVENT_ACHIEVEMENTVIEW_UPDATA,
                                GAME_EVENT_ACHIEVEMENTVIEW_CLOSE}))
        return;
    if (event->define->id != GAME_EVENT_ITEM_BOX_TIP) return;  // 134: registered, nothing to do
    const UISystem* registry = UISystem::GetSingletonPtr();
    if (m_isShow && m_view && registry && registry->getCurrentHanlerUi() == this)
        static_cast<AchievementNewUIView*>(m_view)->onTipResult();
}

void AchievementNewUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<AchievementNewUIView>(kLayoutFile, kViewClass); });
}

void AchievementNewUI::UpData() {
    if (CanRefresh()) static_cast<AchievementNewUIView*>(m_view)->onDataUpdate(true);
}
