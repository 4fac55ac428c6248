// The adventure screen: labels and countdown, the try and the one-key run, the result's scene,
// banners, stamp and item pop-up, the offer of more tries; the controller that shows it.
#include "arena/AdventureUIView.h"

#include "AdventureData.h"
#include "AdventureLayer.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GetGoods.h"
#include "Item.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ModalDialogView.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "arena/RefillOffer.h"
#include "campaign/CampaignLookups.h"
#include "stage/Actions.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"

namespace {

using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

// A try is a chain of callbacks: onButtonAdv asks the server, the answer event calls onTip, the
// end of the result movement calls addEffect, and the gold banner's action sequence calls
// itemIsBaoji and then itemback. itemback either ends the try or, in one-key mode, asks for the
// next one. _isSel holds that mode, m_tryOut marks a request still waiting for its answer, and
// m_resultDue a result movement still playing. While a try runs, a touch blocker or a disabled
// button holds off further presses, and endTry lifts both.
constexpr const char* kSourceFile = "jni/../../Classes/ui/AdventureUIView";
constexpr const char* kCountdownKey = "onUpdate";
constexpr const char* kPanelSoundKey = "playEffectSchedule";
constexpr const char* kNextTryKey = "cleanupConent";
constexpr float kPanelSoundDelay = 1.0f;
constexpr float kNextTryDelay = 1.0f;
constexpr float kBannerFontSize = 28.0f;
constexpr float kBannerIconScale = 0.4f;

const VIPData* Vip() {
    const PlayerData* player = OwnPlayer();
    return player ? player->getVIPData() : nullptr;
}

// A missing player, VIP record or row reads as 0, so a limit taken from here then shows as 0.
int VipCell(int column) {
    const VIPData* vip = Vip();
    return vip && vip->getVipRow() ? vip->getVipRow().GetInt(column, 0) : 0;
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetFontName(AdventureUIView::kFont);
    label->SetText(text);
}

// The level that opens one-key mode.
int OneKeyLevel() { return UtilTools::StringToInt(UiText(AdventureUIView::kOneKeyVipText).c_str()); }

std::string RestText(const AdventureData& data) {
    const int rest = data.getRestTime();
    // A negative rest is cut to 0 before the cast; as unsigned, -1 would turn into 4294967295 and
    // show a huge time.
    return TextFormat::Format(UiText(AdventureUIView::kRestText).c_str(),
                              UtilTools::ConvertMillisecondToTimeString(rest > 0 ? static_cast<unsigned>(rest) : 0u));
}

// A banner of the window's width: its picture (a bare node of its size when the picture is missing,
// so the banner's actions still run), the icon and the amount.
stage::Node* Banner(const char* picture, const char* icon, const std::string& text, stage::Color3 colour) {
    const stage::Size window = Window();
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingletonPtr();
    stage::NineSlice* back = loader ? loader->CreatScale9Sprite(picture) : nullptr;
    stage::Node* banner = back;
    if (back) {
        // Only the width is stretched to the window; the height stays the picture's own, and
        // addEffect uses the gold banner's height to stack the two.
        back->SetPreferredSize({window.width, back->OriginalSize().height});
    } else {
        GAME_LOG(0, "adventure: no banner picture %s", picture);
        banner = stage::Node::Create();
        banner->SetContentSize({window.width, 0.0f});
        banner->SetAnchor(stage::Point{0.5f, 0.5f});
    }
    if (stage::Sprite* sprite = loader ? loader->CreateSprite(icon) : nullptr) {
        sprite->SetScale(kBannerIconScale);
        sprite->SetAnchor(stage::Point{0.0f, 0.0f});
        // Icon and label sit at fractions of the window width: at 960 wide the icon starts at 192
        // and the label at 336.
        sprite->SetPosition(0.2f * window.width, 0.0f);
        banner->AddChild(sprite);
    }
    stage::TextLabel* label = stage::TextLabel::Create(text, AdventureUIView::kFont, kBannerFontSize);
    label->SetPosition(0.35f * window.width, 5.0f);
    label->SetAnchor(stage::Point{0.0f, 0.0f});
    label->SetColor(colour);
    banner->AddChild(label);
    return banner;
}

stage::Action* PlaceAt(stage::Point at) {
    // An instant step for use inside a Sequence. The point is captured by value because the action
    // runs after the caller's temporary is gone.
    return stage::act::Call([at](stage::Node* node) { node->SetPosition(at); });
}

}  // namespace

// Static, so it is shared by every instance of the view and would outlive one; OnExit clears it so
// that a screen opened later starts in single-try mode.
bool AdventureUIView::_isSel = false;

// --- AdventureUIView ------------------------------------------------------------------------------

AdventureUIView::AdventureUIView() {
    TrackAs("AdventureUIView");
    // Both files are registered before onDataUpdate creates the scene skeleton by name.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) {
        sheets->LoadArmature(kSceneFile);
        sheets->LoadArmature(kBusFile);
    }
}

stage::MenuButton::Handler AdventureUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonAdv") return [this](stage::Node* sender) { onButtonAdv(sender); };
    if (selector == "onButtonOne") return [this](stage::Node* sender) { onButtonOne(sender); };
    return {};
}

bool AdventureUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "time") return assignMember(m_time, node, "time", f);
    if (name == "advNum") return assignMember(m_advNum, node, "advNum", f);
    if (name == "advOne") return assignMember(m_advOne, node, "advOne", f);
    if (name == "vipOpen") return assignMember(m_vipOpen, node, "vipOpen", f);
    if (name == "buyTime") return assignMember(m_buyTime, node, "buyTime", f);
    if (name == "btnAdventure") return assignMember(m_btnAdventure, node, "btnAdventure", f);
    if (name == "btnAdv") return assignMember(m_btnAdv, node, "btnAdv", f);
    if (name == "effNode") return assignMember(m_effNode, node, "effNode", f);
    return false;
}

void AdventureUIView::LayoutLoaded() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->pauseAllEffects(true);
    ScheduleOnce(kPanelSoundKey, [this](float dt) { playEffectSchedule(dt); }, kPanelSoundDelay);
    if (m_buyTime) m_buyTime->SetVisible(false);
    if (m_effNode) m_effNode->RemoveChildByTag(kSceneTag, true);
    // Cleared together with the tagged child, so that the next onDataUpdate builds a new scene
    // instead of using the removed one.
    m_scene = nullptr;
}

void AdventureUIView::playEffectSchedule(float) {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEffect(kPanelSound);
}

void AdventureUIView::OnEnter() {
    BaseView::OnEnter();
    // Ticks once a second and is paired with the Unschedule in OnExit through the same key.
    Schedule(kCountdownKey, [this](float dt) { onUpdate(dt); }, 1.0f);
}

void AdventureUIView::OnExit() {
    _isSel = false;
    Unschedule(kCountdownKey);
    BaseView::OnExit();
}

void AdventureUIView::onUpdate(float) {
    // Only the text changes here; initUI has already set the font. Until a refresh has stored
    // m_data there is nothing to count down.
    if (m_data && m_time) m_time->SetText(RestText(*m_data));
}

void AdventureUIView::UpdateStates(bool refresh) {
    if (!refresh) return;
    if (mMainNavg) {
        mMainNavg->onDataUpdate(true);
        mMainNavg->m_enabled = true;
    }
    refreshStatus();
}

void AdventureUIView::refreshStatus() {
    if (mMainStatus) mMainStatus->onDataUpdate(true);
}

void AdventureUIView::onDataUpdate(bool refresh) {
    UpdateStates(refresh);
    if (!refresh) return;
    // Banners, stamp and item layer all hang under m_content, so replacing this one node clears
    // whatever an earlier result left on screen.
    if (m_content) m_content->RemoveFromParent(true);
    m_content = stage::Node::Create();
    m_content->SetPosition(0.0f, 0.0f);
    AddChild(m_content.Get());
    // A blocker still up keeps its holder until the try ends; an empty one has no use.
    if (m_blockerHolder && !m_blocker) m_blockerHolder->RemoveFromParent(true);
    m_blockerHolder = stage::Node::Create();
    m_blockerHolder->SetPosition(0.0f, 0.0f);
    AddChild(m_blockerHolder.Get());
    const DataPool* pool = Pool();
    m_data = pool ? pool->getAdventureData() : nullptr;
    // The scene survives refreshes: it is created only when there is none, so an update does not
    // throw a playing movement back to idle.
    if (!m_scene) {
        if (stage::Skeleton* scene = stage::Skeleton::Create(kScene)) {
            scene->SetTag(kSceneTag);
            scene->PlayIndex(kIdleMovement);
            scene->SetSpeedScale(kSceneSpeed);
            const stage::Size window = Window();
            scene->SetPosition(0.5f * window.width, 0.5f * window.height);
            if (m_effNode) m_effNode->AddChild(scene);
            m_scene = scene;
        } else {
            GAME_LOG(0, "adventure: no armature %s", kScene);
        }
    }
    initUI();
    guidFUNC();
}

int AdventureUIView::triesLimit() const { return VipCell(kVipTriesColumn); }

// Also called alone when an explore tip arrives, so it must only write texts and visibility and
// never build nodes.
void AdventureUIView::initUI() {
    if (m_time && m_data) SetText(m_time.Get(), RestText(*m_data));
    if (m_advNum && m_data)
        SetText(m_advNum.Get(),
                TextFormat::Format(UiText(kTriesText).c_str(), m_data->getResidueTimes(), triesLimit()));
    SetText(m_advOne.Get(), UiText(kOneKeyText));
    SetText(m_vipOpen.Get(), TextFormat::Format(UiText(kVipOpenText).c_str(), OneKeyLevel()));
    // The hint for buying shows once no tries are left, the same condition under which onButtonAdv
    // offers more instead of asking for a try.
    if (m_buyTime && m_data) m_buyTime->SetVisible(m_data->getResidueTimes() <= 0);
}

void AdventureUIView::setOneKey(bool on) {
    // Changes to the mode during play go through here, so the flag and the toggle's look stay in
    // step. The flag is set even when the layout has no toggle.
    _isSel = on;
    if (!m_btnAdventure) return;
    if (on)
        m_btnAdventure->Select();
    else
        m_btnAdventure->Unselect();
}

void AdventureUIView::onButtonOne(stage::Node*) {
    // The required level is parsed from a UI text, so editing that text moves the threshold. A
    // player without VIP data is treated as below it.
    const int level = OneKeyLevel();
    const VIPData* vip = Vip();
    if (!vip || vip->getVipLvl() < level) {
        campaignui::Tip(TextFormat::Format(UiText(kVipLowText).c_str(), level));
        return;
    }
    setOneKey(!_isSel);
    Click();
}

void AdventureUIView::onButtonAdv(stage::Node*) {
    const bool oneKey = _isSel;
    if (m_data && m_data->getResidueTimes() > 0) {
        // A single try covers the whole window with a button that swallows touches. A one-key run
        // only disables the try button, which leaves the toggle within reach: switching it off
        // makes itemback end the run after the current result.
        if (!oneKey) {
            const stage::Size window = Window();
            stage::MenuButton* cover = stage::MenuButton::Create();
            cover->SetContentSize(window);
            cover->SetPosition(0.5f * window.width, 0.5f * window.height);
            cover->SetHandler([this](stage::Node* sender) { onButtonBook(sender); });
            stage::Menu* blocker = stage::Menu::Create({cover});
            blocker->SetPosition(0.0f, 0.0f);
            blocker->SetTouchPriority(kBlockerPriority);
            blocker->SetTag(kBlockerTag);
            // Kept apart from the holder because a refresh during the try replaces m_blockerHolder
            // while the blocker stays in the old one.
            m_blocker = blocker;
            if (m_blockerHolder)
                m_blockerHolder->AddChild(blocker);
            else
                AddChild(blocker);
        } else if (m_btnAdv) {
            m_btnAdv->SetEnabled(false);
        }
        // Op 1 goes out only for the press that starts a one-key run; the tries that follow it are
        // sent with 0.
        askTry(oneKey ? 1 : 0);
        if (m_scene) {
            m_scene->StopAllActions();
            m_scene->PlayIndex(static_cast<std::size_t>(m_movementCounter));
        }
    } else {
        // Reached with no tries left and also when there is no adventure data, in which case the
        // number already bought counts as 0.
        refill::Offer offer;
        offer.itemClass = kTryItemClass;
        offer.useItemType = kTryItemMode;
        offer.buyText = kBuyText;
        offer.bought = m_data ? m_data->getBuyNum() : 0;
        offer.limit = VipCell(kVipBuyColumn);
        refill::Show(*this, this, offer);
    }
    Click();
}

void AdventureUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    // The callback leaves one-key mode before it sends op 2. That request bypasses askTry on
    // purpose of state: m_tryOut stays as it was, so the answer is not mistaken for that of a try.
    // When the offer does not handle the dialog, it is closed below.
    const bool answered = refill::Answer(button, dialog, [this] {
        // The toggle shows what the mode is.
        setOneKey(false);
        SendLogicPacket::ASKAdventure(2);
    });
    if (!answered && dialog) dialog->closeDialogView();
}

void AdventureUIView::onButtonBook(stage::Node*) { GAME_LOG(1, "adventure: the touch blocker took a touch"); }

void AdventureUIView::onTip() {
    // The answer has brought a result, so endTryWithoutResult must no longer act on this try.
    m_tryOut = false;
    // Keeps the index into kResultMovements within 0 to 2. Results use 0, 1, 2 in turn; the
    // increment below then leaves 3, and the next answer wraps it to 0.
    if (m_movementCounter > 2) m_movementCounter = 0;
    if (m_scene) {
        m_scene->StopAllActions();
        m_scene->PlayIndex(static_cast<std::size_t>(kResultMovements[m_movementCounter]));
        m_scene->SetEventHandler([this](stage::Skeleton& armature, stage::MovementEvent event,
                                        const std::string& movement) { StopArmature(armature, event, movement); });
        // Arms StopArmature for the movement just started; an ending that comes while this is
        // false is ignored.
        m_resultDue = true;
    }
    ++m_movementCounter;
    UpdateStates(true);
    // Without the scene no movement ends: the banners come at once, so the try still ends.
    if (!m_scene) addEffect();
}

void AdventureUIView::StopArmature(stage::Skeleton&, stage::MovementEvent event, const std::string&) {
    // A press's own movement that ends before the answer brings nothing.
    if (event != stage::MovementEvent::Complete || !m_resultDue) return;
    // Cleared before the banners start, so a further completion of the same movement cannot bring
    // them, and with them itemback, a second time.
    m_resultDue = false;
    addEffect();
}

void AdventureUIView::addEffect() {
    if (!m_content || !m_data) {
        GAME_LOG(0, "adventure: a result without its content node or store");
        return;
    }
    const stage::Size window = Window();
    const float w = window.width;
    const float h = window.height;
    stage::Node* exp = Banner(kExpBanner, kExpIcon, TextFormat::Format(UiText(kExpText).c_str(), m_data->getExp()),
                              {0, 255, 0});
    exp->SetPosition(w / 2.0f, -0.35f * h);
    m_content->AddChild(exp);
    stage::Node* gold = Banner(kGoldBanner, kGoldIcon,
                               TextFormat::Format(UiText(kGoldText).c_str(), m_data->getGold()), {0, 0, 255});
    gold->SetPosition(exp->Position());
    // Hidden until its turn, because the sequence starts with a delay of 0.1 seconds.
    gold->SetVisible(false);
    m_content->AddChild(gold);

    using namespace stage::act;
    // Rises from below the window to 0.35 of its height in 0.3 seconds, rests 0.4 and leaves over
    // the top in 0.3, about 1.0 second in all. At a height of 640 the stops are -320, 224 and 832.
    exp->RunAction(Sequence({PlaceAt({w / 2.0f, -0.5f * h}), EaseSineOut(MoveTo(0.3f, {w / 2.0f, 0.35f * h})),
                             Delay(0.4f), EaseSineOut(MoveTo(0.3f, {w / 2.0f, 1.3f * h}))}));
    const float goldHeight = gold->ContentSize().height;
    // Runs 0.1 seconds behind and rests one banner height lower. The stamp is called at about 0.4
    // seconds and itemback at about 1.15, after the experience banner has gone, so this sequence
    // is the one that carries the try on. Dropping its last step would leave the blocker up.
    gold->RunAction(Sequence({Delay(0.1f), Show(), PlaceAt({w / 2.0f, -0.5f * h}),
                              EaseSineOut(MoveTo(0.3f, {w / 2.0f, 0.35f * h - goldHeight})),
                              Call([this](stage::Node*) { itemIsBaoji(); }), Delay(0.45f),
                              EaseSineOut(MoveTo(0.3f, {w / 2.0f, 1.3f * h})),
                              Call([this](stage::Node*) { itemback(); })}));
}

void AdventureUIView::itemIsBaoji() {
    if (!m_data || !m_content) return;
    // Only 2, 4 and 8 have a picture; any other value, such as 1, shows no stamp and the banners
    // go on as usual.
    const int multiplier = m_data->getBaojiNum();
    const char* picture = multiplier == 2 ? "ZV_Adu_Two.png"
                          : multiplier == 4 ? "ZV_Adu_Four.png"
                          : multiplier == 8 ? "ZV_Adu_Eight.png"
                                            : nullptr;
    if (!picture) return;
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingletonPtr();
    stage::Sprite* stamp = loader ? loader->CreateSprite(picture) : nullptr;
    if (!stamp) {
        GAME_LOG(0, "adventure: no stamp picture %s", picture);
        return;
    }
    stamp->SetVisible(false);
    stamp->SetOpacity(0);
    m_content->AddChild(stamp);
    const stage::Size window = Window();
    using namespace stage::act;
    // Runs beside the sequence below, which takes about 0.6 seconds. The gold banner needs another
    // 0.75 after calling this, so the stamp is hidden again before itemback runs.
    stamp->RunAction(FadeIn(0.3f));
    // Shown as it is placed: hidden, its fade would never be seen.
    stamp->RunAction(Sequence({PlaceAt({0.85f * window.width, 0.32f * window.height}), Show(), ScaleTo(0.2f, 1.2f),
                               ScaleTo(0.1f, 0.85f), ScaleTo(0.1f, 1.0f), Delay(0.2f), Hide()}));
}

int AdventureUIView::RecordQuality(const Item& item, int container) {
    // Equipment and common items keep their quality in different table columns, so the container
    // has to come from the same record as the item. A negative quality becomes 0.
    const int column = container == EM_ITEM_CONTAINER_EQUIP ? kEquipQualityColumn : kCommonQualityColumn;
    const int quality = item.GetTableData().GetInt(column, 0);
    return quality < 0 ? 0 : quality;
}

void AdventureUIView::itemback() {
    if (!m_data) return;
    const bool triesLeft = m_data->getResidueTimes() > 0;
    if (!triesLeft) {
        if (m_buyTime) m_buyTime->SetVisible(true);
        // Leaving one-key mode here, ahead of the item layer, makes the last try of a run finish
        // like a single one.
        setOneKey(false);
    } else if (m_buyTime) {
        m_buyTime->SetVisible(false);
    }
    SetText(m_advNum.Get(), TextFormat::Format(UiText(kTriesText).c_str(), m_data->getResidueTimes(), triesLimit()));

    const bool found = m_data->getCount() > 0;
    if (found) {
        const DataPool* pool = Pool();
        const GetGoods* goods = pool ? pool->getGetGoods() : nullptr;
        mResolveItem last;
        for (int i = 0; goods && i < goods->getResolveCount(); ++i) {
            const mResolveItem record = goods->getResolveItem(i);
            // The last usable record wins: with counts 1, 2 and 0, the second is shown. Records
            // without an item or with a count below 1 are passed over.
            if (record.item && record.count >= 1) last = record;
        }
        if (last.item)
            addItemLayer(last.item, RecordQuality(*last.item, last.container));
        else
            GAME_LOG(0, "adventure: %d item(s) found and none in the gained goods", m_data->getCount());
    }

    PlayerData* player = OwnPlayer();
    if (!player) return;
    if (player->GetLevelUp()) {
        // The flag is taken down as it is consumed, so one level-up opens one pop-up. It also
        // stops a one-key run, whatever tries are left.
        player->SetLevelUp(false);
        setOneKey(false);
        // The level-up pop-up comes over a screen that takes presses again once it is closed.
        endTry();
        refreshStatus();
        Push(GAME_EVNET_LVL_UPGRADE_SHOW);
        return;
    }
    // Read at the end of the result and not at the press, so a toggle switched off meanwhile takes
    // effect now.
    if (!_isSel) {
        endTry();
    } else if (!triesLeft) {
        setOneKey(false);
        endTry();
    } else if (!found) {
        // With nothing to look at, the banners are cleared and the next try goes out at once. The
        // try button stays disabled, as endTry is not called between the tries of a run.
        if (m_content) m_content->RemoveAllChildren(true);
        askTry(0);
    } else {
        // A found item stays on screen for a second; cleanupConent then removes it and asks for
        // the next try.
        ScheduleOnce(kNextTryKey, [this](float dt) { cleanupConent(dt); }, kNextTryDelay);
    }
    refreshStatus();
}

void AdventureUIView::endTry() {
    if (m_blockerHolder) m_blockerHolder->RemoveChildByTag(kBlockerTag, true);
    if (m_blocker) {
        // Finds a blocker that sits in an older holder, which the removal by tag above does not
        // reach. Calling endTry with no blocker up is harmless, since each step tests for its
        // node.
        if (m_blocker->Parent()) m_blocker->RemoveFromParent(true);
        m_blocker = nullptr;
    }
    if (m_btnAdv) m_btnAdv->SetEnabled(true);
}

void AdventureUIView::addItemLayer(const Item* item, int quality) {
    if (!m_content) return;
    // A single try clears the banners before showing the item. In a one-key run they are left for
    // cleanupConent to remove along with the item.
    if (!_isSel) m_content->RemoveAllChildren(true);
    if (AdventureLayer* layer = AdventureLayer::createLayer(0, this, &AdventureUIView::onSetTouch, nullptr, true, item,
                                                            quality))
        m_content->AddChild(layer, kItemZ);
}

void AdventureUIView::cleanupConent(float) {
    if (m_content) m_content->RemoveAllChildren(true);
    askTry(0);
}

void AdventureUIView::askTry(int op) {
    // Set before sending, so that the answer finds the try marked as out.
    m_tryOut = true;
    SendLogicPacket::ASKAdventure(op);
}

void AdventureUIView::endTryWithoutResult() {
    // Explore tips can also arrive when no try is waiting, for example after a purchase; those
    // must leave mode and blocker alone.
    if (!m_tryOut) return;
    m_tryOut = false;
    // Nothing would end it: the blocker would stay, or the run would wait for ever.
    GAME_LOG(0, "adventure: a try's answer brought no result; the try ends");
    setOneKey(false);
    endTry();
}

void AdventureUIView::guidFUNC() {
    using Hook = guidelinesLayer::Hook<AdventureUIView>;
    // The step with a hole runs the same handler as a real press on the try button, including the
    // offer when no tries are left. The step without one has no action.
    static const Hook kHooks[] = {
        {kGuideWithHole, &AdventureUIView::onButtonAdv},
        {kGuideWithoutHole, nullptr},
    };
    guidelinesLayer::hostGuide(this, kHooks, m_guideLayer);
}

stage::LayoutReader::Factory AdventureUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(AdventureUIView::create()); };
}

// --- AdventureUI ----------------------------------------------------------------------------------

AdventureUI::AdventureUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void AdventureUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_ADVENTURE_SHOW, GAME_EVENT_ADVENTURE_UPDATA, GAME_EVENT_ADVENTURE_CLOSE,
                             GAME_EVENT_ITEM_BOX_TIP, GAME_EVENT_EXPLORE_TIP, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void AdventureUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_ADVENTURE_SHOW, GAME_EVENT_ADVENTURE_UPDATA, GAME_EVENT_ADVENTURE_CLOSE}))
        return;
    // May still be null at this point, so the cases below test it before use.
    auto* view = static_cast<AdventureUIView*>(m_view);
    switch (event->define->id) {
        case GAME_EVENT_ITEM_BOX_TIP:
            // The sign-in page listens to this event too; the shown test keeps a hidden adventure
            // screen from playing a result that is not its own.
            if (m_isShow && view) view->onTip();
            break;
        case GAME_EVENT_EXPLORE_TIP:
            if (m_isShow && view) {
                // The labels are redrawn first, so changed tries show even if no try was out; then
                // a try still waiting is ended, because this answer brings no result.
                view->initUI();
                view->endTryWithoutResult();
            }
            break;
        case GAME_EVNET_GUIDE_SHOW:
            // The screen is shown or refreshed only when the guide step is taken here;
            // onDataUpdate then places the guide through guidFUNC.
            if (TakeGuideStep(event)) ShowOrRefresh();
            break;
        default:
            break;
    }
}

void AdventureUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<AdventureUIView>(kLayoutFile, kViewClass); });
}

void AdventureUI::UpData() {
    if (CanRefresh()) static_cast<AdventureUIView*>(m_view)->onDataUpdate(true);
}
