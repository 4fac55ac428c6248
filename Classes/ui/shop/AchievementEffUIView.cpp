// The achievement toast: the banner, its stamps and burst, its end; the controller that starts one
// per reported achievement while none is up.
#include "shop/AchievementEffUIView.h"

#include <cstdlib>

#include "EventSystem.h"
#include "LoadPvrCczImage.h"
#include "SceneManger.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "shop/ShopLookups.h"
#include "stage/Actions.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

// Plays a short banner for an achievement. The controller stores the event's arguments and, unless
// the static _isfinsh says a banner is up, creates a fresh view, puts it in the scene and passes
// the arguments on. The view looks up the achievement's row, and showTip raises the flag and
// builds everything on one backing sprite. That sprite's action sequence ends in autoDel, which
// removes it and lowers the flag; OnExit lowers it when the view leaves early.
constexpr stage::Color3 kGreen{50, 220, 50};
constexpr stage::Color3 kYellow{255, 255, 0};
constexpr float kIconScale = 0.7f, kRewardFrameScale = 0.65f;

void AddLabel(stage::Node& parent, const std::string& text, float size, stage::Point at, stage::Color3 colour,
              int z = 0) {
    stage::TextLabel* label = itemui::Label(text, size, at);
    label->SetColor(colour);
    parent.AddChild(label, z);
}

}  // namespace

// --- AchievementEffUIView ------------------------------------------------------------------------

AchievementEffUIView::AchievementEffUIView() {
    TrackAs("AchievementEffUIView");
    // Loaded before showTip asks for the skeleton by name.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->LoadArmature(kArmatureFile);
}

bool AchievementEffUIView::init() {
    if (!BaseView::init()) return false;
    // The banner takes no touches or keys, so it does not block the screen it appears over.
    SetTouchMode(stage::TouchMode::None);
    SetKeypadEnabled(false);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEffect(kSound, false);
    return true;
}

void AchievementEffUIView::OnExit() {
    // A scene change (a fight starting) takes the view away before its end runs: without this the
    // flag would stay set and no later achievement of the run would get a banner.
    if (m_bannerUp) {
        // m_bannerUp belongs to this view while _isfinsh is shared by all of them, so only a view
        // that raised the shared flag lowers it here.
        m_bannerUp = false;
        _isfinsh = 0;
    }
    BaseView::OnExit();
}

void AchievementEffUIView::onDataUpdate(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return;
    // Text that is not a number gives 0, which is then looked up like any other key.
    const int id = std::atoi(arguments[0].c_str());
    m_row = TableRowByKey(kAchieveTable, id);
    // Leaves before the flag is raised, so an unknown achievement does not hold back the next one.
    if (!m_row) return;
    SetLocalZ(kBannerZ);
    showTip(m_row.GetInt(kRewardTypeColumn, 0));
}

void AchievementEffUIView::showTip(int rewardType) {
    // Despite its name, 1 means a banner is running and 0 means none is.
    _isfinsh = 1;
    m_bannerUp = true;
    const stage::Size window = Window();
    stage::Sprite* backing = SpriteFrom("ZV_Public_kuang2.png");
    // An empty sprite stands in when the image is missing, because the content hangs on the
    // backing and its action sequence is what ends the banner.
    if (!backing) backing = stage::Sprite::Create();
    backing->SetPosition(0.5f * window.width, 0.65f * window.height);
    backing->SetScale(0.0f);
    AddChild(backing);
    m_backing = backing;

    int frames = 0;
    if (stage::Skeleton* armature = stage::Skeleton::Create(kArmature)) {
        // Added to the view and not to the backing, so the backing's scale of 0 does not hide it.
        armature->SetPosition(backing->Position());
        AddChild(armature);
        armature->PlayIndex(rewardType == 1 || rewardType == 3 ? 1 : 0);
        // The handler works only on the skeleton it is given and does not capture the view; the
        // skeleton takes itself away when its movement completes.
        armature->SetEventHandler([](stage::Skeleton& self, stage::MovementEvent event, const std::string&) {
            if (event != stage::MovementEvent::Complete) return;
            self.Stop();
            self.RemoveFromParent(true);
        });
        // Read after PlayIndex, so the count is that of the chosen movement. It sets how long the
        // banner stays: 120 frames give 120 / 60 - 0.8 = 1.2 s of hold, while a missing skeleton
        // leaves 0 frames and so no hold.
        frames = armature->CurrentFrames();
        m_armature = armature;
    }
    // Below 0 the stage runs the wait as none.
    const float hold = static_cast<float>(frames) / 60.0f - 0.8f;

    const stage::Size s = backing->ContentSize();
    const stage::Point c{0.5f * s.width, 0.5f * s.height};
    auto* content = stage::Node::Create();
    content->SetAnchor({0.5f, 0.5f});
    content->SetContentSize(s);
    content->SetPosition(backing->Position().x, 0.5f * s.height);
    // As a child of the backing, the content grows with it and is removed with it.
    backing->AddChild(content, kContentZ);

    const stage::Point frameAt{c.x - 0.35f * window.width, c.y};
    stage::Sprite* frame = shopui::PlaceSprite(*content, "ZV_Public_kuang.png", frameAt, kIconScale, 0);
    shopui::PlaceSprite(*content, m_row.GetText(kIconColumn, ""), frameAt, kIconScale, 1);
    AddLabel(*content, m_row.GetText(kNameColumn, ""), 22, {0.5f * s.width, 0.8f * s.height}, kGreen, 10);
    const stage::Point rewardAt{5.0f / 6.0f * s.width, 0.55f * s.height};
    shopui::PlaceSprite(*content, "ZV_Public_HeroIcon_1.png", rewardAt, kRewardFrameScale, 0);
    std::string reward;
    if (rewardType == kGemReward) {
        shopui::PlaceSprite(*content, "ZV_MStatusSp_Gem.png", rewardAt, 1.0f, 0);
        reward = TextFormat::Format(UiText(kGemText).c_str(), m_row.GetInt(kGemColumn, 0));
    } else if (rewardType == kGoldReward) {
        shopui::PlaceSprite(*content, "ZV_MStatusSp_Gold.png", rewardAt, 1.0f, 0);
        reward = TextFormat::Format(UiText(kGoldText).c_str(), m_row.GetInt(kGoldColumn, 0));
    } else {
        // Any other reward type shows the gem text with 0 and no reward picture.
        reward = TextFormat::Format(UiText(kGemText).c_str(), 0);
    }
    AddLabel(*content, reward, 16, {5.0f / 6.0f * s.width, s.height / 5.0f}, kYellow);
    AddLabel(*content, m_row.GetText(kDescColumn, ""), 18, c, {255, 255, 255});
    const int target = m_row.GetInt(kTargetColumn, 0);
    // The target is printed on both sides because the achievement is already complete, for example
    // 50/50.
    AddLabel(*content, TextFormat::Format("%d/%d", target, target), 16, {0.5f * s.width, s.height / 5.0f},
             kYellow);

    stage::Point stampAt = frameAt;
    if (frame) {
        const stage::Size fs = frame->ContentSize();
        // Moves the stamp from the frame's centre to its right edge and one sixth of its height
        // down, both scaled. A 120 by 120 frame at scale 0.7 gives 42 to the right and 14 down.
        // Without a frame the stamp stays at the centre point.
        stampAt = {frameAt.x + fs.width * 0.5f * frame->ScaleX(),
                   frameAt.y - (fs.height * 0.5f - fs.height / 3.0f) * frame->ScaleY()};
    }
    namespace act = stage::act;
    if (stage::Sprite* turning = shopui::PlaceSprite(*content, "ZV_Public_OK1.png", stampAt, 1.0f, 2))
        turning->RunAction(act::Forever(act::RotateBy(0.3f, 30.0f)));
    if (stage::Sprite* stamp = shopui::PlaceSprite(*content, "ZV_Public_OK2.png", stampAt, 1.0f, 3)) {
        stamp->SetRotation(-45.0f);
        stamp->SetOpacity(0);
        // Fades in from the opacity of 0 set above, then overshoots to 2.0 and settles at 1.0
        // after 0.48 s.
        stamp->RunAction(act::Sequence({act::FadeIn(0.1f), act::ScaleTo(0.1f, 2.0f),
                                        act::ScaleTo(0.12f, 0.95f), act::ScaleTo(0.08f, 1.03f),
                                        act::ScaleTo(0.08f, 1.0f), act::Delay(hold), act::RemoveSelf()}));
    }
    // Waits 0.2 s, grows for 0.2 s and then holds. With a hold of 1.2 s, autoDel runs after 1.6 s.
    backing->RunAction(act::Sequence({act::Delay(0.2f), act::ScaleTo(0.2f, 1.0f), act::Delay(hold),
                                      act::Call([this](stage::Node* sender) { autoDel(sender); })}));
}

void AchievementEffUIView::autoDel(stage::Node* backing) {
    StopAllActions();
    if (backing) backing->RemoveFromParent(true);
    // Only the address is compared, since the backing has already been taken off its parent.
    if (backing == m_backing.Get()) m_backing = nullptr;
    m_bannerUp = false;
    // Lets the controller start the next banner. With m_bannerUp cleared too, a later OnExit of
    // this view leaves the flag of a newer banner alone.
    _isfinsh = 0;
}

// --- AchievementEffUI ----------------------------------------------------------------------------

AchievementEffUI::AchievementEffUI() {
    m_mutexGroup = kGroup;
    m_isFront = false;
}

void AchievementEffUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_ACHIEVEMENTEFFECT_UPDATA);
    m_arguments.clear();
}

void AchievementEffUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define || event->define->id != GAME_EVENT_ACHIEVEMENTEFFECT_UPDATA) return;
    // Kept in a member because UpData takes no parameters.
    m_arguments = event->args;
    UpData();
}

void AchievementEffUI::OnCreate() {
    // Each banner gets a new view; nothing is reused from the one before.
    AchievementEffUIView* view = AchievementEffUIView::create();
    if (!view) return;
    view->SetTouchMode(stage::TouchMode::None);
    AdoptView(view);
}

void AchievementEffUI::UpData() {
    if (AchievementEffUIView::_isfinsh == 1) return;  // dropped, never replayed
    OnCreate();
    auto* view = dynamic_cast<AchievementEffUIView*>(m_view);
    if (!view) return;
    if (SceneManger* scenes = SceneManger::GetSingletonPtr()) scenes->AddChildToScene(view, false, false);
    // Comes after the view is in the scene and is what starts the banner; creating the view alone
    // shows nothing.
    view->onDataUpdate(m_arguments);
}
