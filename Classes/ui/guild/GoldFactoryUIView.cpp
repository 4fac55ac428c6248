// The gold factory: binding, the page with its six land widgets, the energy panel and its items,
// the land panel, the producer slot and panel, the record panel, the one-second tick, the
// tutorial, the visits to friends' factories and the controller.
#include "guild/GoldFactoryUIView.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "CommonPopView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GoldFactoryData.h"
#include "GuideData.h"
#include "HeroIcon.h"
#include "Item.h"
#include "ItemBtn.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectPlayer.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "RecruitData.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "battle/StatusBar.h"
#include "campaign/CampaignLookups.h"
#include "element/guidelinesLayer.h"
#include "stage/Actions.h"
#include "stage/ScrollPane.h"
#include "stage/Skeleton.h"

using campaignui::Click;
using campaignui::Objects;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

// Runs the gold factory screen for the player's own factory and, with the same widgets, for a
// friend's. An update rebuilds six land widgets from the shown factory's records, fills the
// counters and places the tutorial hooks; a one-second tick then moves progress, cooldowns and
// finished lands along. A land tap leads to the energy, info or collect path by the land's state,
// and paid steps go through one confirm dialog whose request waits in m_pending. Whether this is a
// visit depends on the data pool's visitFactory, which decides the factory shown and the actions
// offered. Widgets point at the factory's records and do not copy them, so they are rebuilt
// whenever the factory changes.
const int GoldFactoryUIView::goldArr[5] = {12081001, 12081002, 12081003, 12081004, 12081005};
// Both arrays are indexed by the zero-based star index. The last digits matter as well: gold items
// leave 1 to 5 over kEnergyBase and badge items 6 to 10, which is how yieldOf tells them apart.
const int GoldFactoryUIView::hzArr[5] = {12081006, 12081007, 12081008, 12081009, 12081010};

namespace {

constexpr const char* kSourceFile = "jni/../../Classes/ui/GoldFactoryUIView";
constexpr const char* kFont = "Microsoft YaHei";
constexpr const char* kButton = "ZV_Public_Btn_Common.png";
constexpr const char* kButtonSelected = "ZV_Public_Btn_Common_Sel.png";
constexpr const char* kButtonGray = "ZV_Public_Btn_Common_Gray.png";
constexpr const char* kTickKey = "goldFactoryTick";
constexpr const char* kArmatureFiles[] = {"yingxiongzhantai/yingxiongzhantai.ExportJson",
                                          "lianjinglu/lianjinglu_2.ExportJson",
                                          "lianxunzhang/lianxunzhang.ExportJson"};

constexpr int kLandOpenTable = 59;
constexpr int kFactoryLine = 4;  // the gold factory's line of NewSystem.tab
constexpr int kDefaultVisitLevel = 25;
constexpr int kQualityCell = 21;
constexpr int kYieldCell = 11;
// Base of the energy item ids; 12081007 % 12081000 is 7, a badge item.
constexpr int kEnergyBase = 12081000;
constexpr int kGoldKind = 1;
constexpr int kBadgeKind = 2;
// Land states as the records hold them. initt treats other values as a locked land with neither
// action nor tap.
constexpr int kIdle = 1, kProducing = 2, kDone = 3, kUnlockable = 0;
// The operation sent with ASKStarProduce: start a production, finish it at once, or collect its
// result.
constexpr int kStart = 0, kFinishNow = 1, kCollect = 2;
constexpr int kFusion = 2;
// Percent added for each quality step of the producing hero, so a hero of quality 4 adds 12. The
// info panel and the producer boxes both use it and must agree.
constexpr int kHeroBonusPerQuality = 3;
constexpr float kRecordWidth = 563.0f, kRecordRow = 112.0f, kRecordHeight = 410.0f;
// A record text of at least this many bytes gets a two-line box. Bytes are counted, not
// characters, so multi-byte text reaches the limit sooner.
constexpr std::size_t kTwoLineBytes = 61;
constexpr std::size_t kExplainBytes = 2047;  // the explanation is copied into 2048 bytes

// UI texts.
constexpr int kTitleText = 13700, kExplainText = 13701, kRecordText = 13702, kFusionCountText = 13703;
constexpr int kRechargeText = 13704, kUnlockCaption = 13705, kFinishCaption = 13706, kInfoTitle = 13707;
constexpr int kInfoNumText = 13708, kInfoAdd0Text = 13709, kInfoAdd1Text = 13710, kInfoTimeText = 13711;
constexpr int kEnergyTitle = 13712, kRecordTitle = 13713, kExplainTitle = 13714, kRuleText = 13715;
constexpr int kRule1Text = 13716, kSelectTitle = 13717, kYieldText = 13718, kGoldTitle = 13719;
constexpr int kBadgeTitle = 13720, kFreeCaption = 13721, kGoldDec = 13722, kBadgeDec = 13723;
constexpr int kInBagCaption = 13724, kTimeText = 13725, kGemAsk = 13726, kDialogTitle = 13727;
constexpr int kRemoveCaption = 13728, kFinishAsk = 13729, kUnlockAsk = 13730, kTotalText = 13731;
constexpr int kVisitTitle = 13735, kHelpCaption = 13736, kBonusText = 13737, kFusionReady = 13738;
constexpr int kFusionWait = 13739, kFusionAsk0 = 13740, kFusionAsk1 = 13741, kFusionAsk2 = 13742;
constexpr int kRecordDone = 13743, kMyFactory = 13745, kNoFusion = 13746, kRecordOther = 13747;
constexpr int kCoolDownText = 13748, kNoFriends = 13749, kDecText = 25145, kDec1Text = 25146;
constexpr int kAttackText = 10600, kHpText = 10601, kChooseCaption = 13412;

constexpr stage::Color3 kGreen{0, 255, 0};
constexpr stage::Color3 kYellow{255, 255, 0};

std::string Formatted(int id, const FormatArg& a) {
    const FormatArg args[] = {a};
    return TextFormat::FormatList(UiText(id).c_str(), args, 1);
}

// Sets the font together with the text, and accepts a null label so that a layout without some
// label still loads.
void SetText(stage::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetFontName(kFont);
    label->SetText(text);
}

void Show(stage::Node* node, bool shown) {
    if (node) node->SetVisible(shown);
}

// Looks for sprite frames first and for files of the same names second. The result can still be
// null, so callers test it before use.
stage::MenuButton* CommonButton() {
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(kButton, kButtonSelected, kButtonGray);
    return button ? button : stage::MenuButton::CreateFromFiles(kButton, kButtonSelected, kButtonGray);
}

// Creates a label centred on the point unless the caller changes the anchor, and hands it to the
// parent. The returned pointer is for further styling; a tag is needed only where the label is
// later removed by tag.
stage::TextLabel* Label(stage::Node& parent, const std::string& text, float size, stage::Point at, int z = 0,
                        int tag = -1) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetPosition(at);
    parent.AddChild(label, z, tag);
    return label;
}

// Gives null and adds nothing when the picture cannot be found. ContentSize of the result is
// unscaled, so callers multiply it by the scale they passed in.
stage::Sprite* Picture(stage::Node& parent, const std::string& name, stage::Point at, float scale, int tag) {
    stage::Sprite* sprite = campaignui::SpriteFrom(name);
    if (!sprite) return nullptr;
    sprite->SetPosition(at);
    sprite->SetScale(scale);
    parent.AddChild(sprite, 0, tag);
    return sprite;
}

// Looks up the shared template of an item, used for name, icon, price and table cells. Id 0, which
// energyItemOf gives for an unknown kind or star, ends here as null.
Item* EnergyTemplate(int itemId) {
    ObjectManager* objects = Objects();
    return objects && itemId > 0 ? objects->FindFakeItem(static_cast<unsigned>(itemId), ObjectManager::common)
                                 : nullptr;
}

// A missing item counts as quality 0, so callers can pass the lookup's result on untested.
int Quality(const Item* item) {
    return item ? item->GetTableData().GetInt(kQualityCell, 0) : 0;
}

GoldFactoryData* OwnFactory() {
    PlayerData* player = OwnPlayer();
    return player ? player->getGoldFactoryData() : nullptr;
}

// The single switch between the own factory and a visit. It is read live here, while a land widget
// keeps the answer it got at creation.
bool IsVisiting() {
    const DataPool* pool = Pool();
    return pool && pool->visitFactory != nullptr;
}

// A missing armature is logged and gives null; the widgets then work without the animation.
stage::Skeleton* Armature(const char* name, int tag, stage::Node& parent, int z) {
    stage::Skeleton* armature = stage::Skeleton::Create(name);
    if (!armature) {
        GAME_LOG(0, "gold factory: no armature %s", name);
        return nullptr;
    }
    parent.AddChild(armature, z, tag);
    return armature;
}

std::string ExplainText(int id) {
    std::string text = UiText(id);
    // The cut comes before the replacement, which swaps one byte for another and so leaves the
    // length as it is.
    if (text.size() > kExplainBytes) text.resize(kExplainBytes);
    // A bar in the language text marks a line break.
    std::replace(text.begin(), text.end(), '|', '\n');
    return text;
}

}  // namespace

// --- GoldFactoryItem -------------------------------------------------------------------------------

GoldFactoryItem::GoldFactoryItem() {
    TrackAs("GoldFactoryItem");
}

GoldFactoryItem* GoldFactoryItem::creatItem(int landIndex, FactoryInfo* land, int mode, GoldFactoryUIView* view) {
    if (!land) return nullptr;
    // The fields are filled before initt, which reads the land, the mode and the visiting flag to
    // build its parts. The land stays owned by the factory data. The visiting flag is fixed here,
    // so going to or from a friend's factory needs new widgets, which addFactoryItem makes.
    auto* item = stage::Create<GoldFactoryItem>();
    item->m_landIndex = landIndex;
    item->m_land = land;
    item->m_mode = mode;
    item->m_view = view;
    item->m_visiting = IsVisiting();
    item->initt();
    return item;
}

// Chooses the animation by what the land produces now, asked at each use. An idle land with
// another produce type has none, so callers test for null.
stage::Skeleton* GoldFactoryItem::armature() const {
    if (!m_land) return nullptr;
    if (m_land->produceType == kGoldKind) return m_gold.Get();
    if (m_land->produceType == kBadgeKind) return m_badge.Get();
    return nullptr;
}

void GoldFactoryItem::initt() {
    const FactoryInfo& land = *m_land;
    // The picture and the action button sit in separate menus so that the button can be drawn at
    // depth 6, above the armatures at 5. setMenusEnabled therefore has to switch both.
    m_imageMenu = MenuEx::create(-5);
    m_imageMenu->SetPosition(0.0f, 0.0f);
    AddChild(m_imageMenu.Get());
    m_buttonMenu = MenuEx::create(-10);
    m_buttonMenu->SetPosition(0.0f, 0.0f);
    AddChild(m_buttonMenu.Get(), 6);

    // Both animations are made at once and kept hidden; armature() later picks the one to show.
    // Index 1 plays while a land is producing and index 2 once it is done.
    m_gold = Armature(GoldFactoryUIView::kGoldArmature, kGoldArmatureTag, *this, 5);
    m_badge = Armature(GoldFactoryUIView::kBadgeArmature, kBadgeArmatureTag, *this, 5);
    for (stage::Skeleton* armature : {m_gold.Get(), m_badge.Get()}) {
        if (!armature) continue;
        armature->PlayIndex(1);
        armature->SetScale(0.7f);
        armature->SetVisible(false);
    }

    m_image = stage::MenuButton::CreateFromFrames("ZV_Factoyr_Nor.png", "ZV_Factoyr_Nor.png", "ZV_Factory_Gray.png");
    if (!m_image)
        m_image = stage::MenuButton::CreateFromFiles("ZV_Factoyr_Nor.png", "ZV_Factoyr_Nor.png", "ZV_Factory_Gray.png");
    m_button = CommonButton();
    // Stops half built: caption, frame and bar stay null. The tick still reaches such a widget, so
    // its methods must keep their null tests.
    if (!m_image || !m_button) {
        GAME_LOG(0, "gold factory: no land pictures");
        return;
    }
    m_image->SetName("landImage");
    m_image->SetScale(0.7f);
    m_image->SetAnchor({0.5f, 0.5f});
    m_image->SetUserData(m_land);
    m_image->SetSelectorName("addEnergyItem");
    m_image->SetHandler([this](stage::Node* sender) { onImage(sender); });
    m_imageMenu->AddChild(m_image.Get());
    // Height after the 0.7 scale, used as the unit for the offsets below. A picture 200 high gives
    // 140, and the progress frame then sits at -0.65 * 140 = -91.
    const float imageHeight = m_image->ContentSize().height * m_image->ScaleY();

    m_button->SetName("landButton");
    m_button->SetScale(0.6f);
    m_button->SetVisible(false);
    m_button->SetSelectorName("onButtonBack");
    m_button->SetHandler([this](stage::Node* sender) { onButtonBack(sender); });
    m_buttonMenu->AddChild(m_button.Get());
    // The caption belongs to the widget, not to the button, so it does not follow it. Each state
    // below that moves the button has to copy the position again, and showAction shows or hides
    // the two together.
    m_caption = Label(*this, "", 20, m_button->Position(), 7);
    m_caption->SetName("landCaption");
    m_caption->SetAnchor(m_button->Anchor());
    m_caption->SetVisible(false);
    m_coolDown = Label(*this, "", 24, m_button->Position(), 7);
    m_coolDown->SetName("landCoolDown");
    m_coolDown->SetVisible(false);

    // A land can still say producing with no time left; it counts as neither running nor done
    // here, and the next tick turns it into done.
    const bool running = land.landState == kProducing && land.remainMs > 0;
    const bool done = land.landState == kDone;
    if (stage::Skeleton* shown = armature()) {
        shown->SetVisible(running || done);
        if (done) {
            shown->PlayIndex(2);
            // Tells onUpdata that the finished animation already plays, so the tick does not start
            // it again.
            m_donePlayed = true;
        }
    }
    // Made transparent, not hidden: the armature is seen in its place, while the picture and its
    // handler remain for opening the info panel or collecting.
    m_image->SetOpacity(running || done ? 0 : 255);

    m_frame = campaignui::SpriteFrom("ZV_Fightt_Bar_Bg.png");
    if (m_frame) {
        m_frame->SetName("landFrame");
        m_frame->SetPosition(0.0f, -0.65f * imageHeight);
        m_frame->SetVisible(false);
        AddChild(m_frame.Get(), 4);
    }

    auto stars = [&](float y) {
        // The stored index starts at 0 and the stars at 1, so produceIndex 2 draws three stars.
        GameHelper::addStarToHeroOrItem(this, {0.0f, y * imageHeight}, land.produceIndex + 1, 1);
    };
    switch (land.landState) {
        case kUnlockable: {
            m_button->SetPosition(5.0f, 0.0f);
            m_caption->SetPosition(m_button->Position());
            m_image->SetEnabled(false);
            const GoldFactoryData* own = OwnFactory();
            // Offers just the next land in order. With three lands open, getFactoryNum is 3 and
            // the land with index 3 gets the button, while index 4 and up stay grey without one. A
            // visitor is never offered it.
            const bool offered = !m_visiting && own && land.landIndex == own->getFactoryNum();
            m_caption->SetText(UiText(kUnlockCaption));
            showAction(offered);
            break;
        }
        case kIdle:
            // Dropping the handler keeps a visitor's tap from reaching addEnergyItem, which would
            // open the energy panel for a friend's idle land.
            if (m_visiting) m_image->SetHandler({});
            break;
        case kProducing: {
            m_caption->SetText(UiText(m_visiting ? kHelpCaption : kFinishCaption));
            m_button->SetEnabled(true);
            // In the info panel the button is wider and lies below the picture, its distance
            // scaled by window height against 960. With an image height of 140 on a 960 window
            // that is -189.
            if (m_mode == kPanelMode) {
                m_button->SetScale(1.5f, 0.75f);
                m_button->SetPosition(0.0f, -1.35f * imageHeight * Window().height / 960.0f);
            } else {
                m_button->SetPosition(0.0f, -0.3f * imageHeight);
            }
            m_caption->SetPosition(m_button->Position());
            m_coolDown->SetPosition(m_button->Position());
            stars(-0.5f);
            if (m_frame) {
                // The bar and the percentage are children of the frame, so hiding the frame hides
                // all three.
                m_bar = StatusBar::createWith("ZV_Fightt_Bar_Hp.png");
                const stage::Size frameSize = m_frame->ContentSize();
                if (m_bar) {
                    m_bar->SetName("landBar");
                    m_bar->SetPosition(0.0f, 0.5f * frameSize.height);
                    m_frame->AddChild(m_bar.Get());
                }
                m_percent = Label(*m_frame, "", 14, {0.5f * frameSize.width, 0.5f * frameSize.height}, 2);
                m_percent->SetName("landPercent");
            }
            // With no time left there is nothing to finish or help, so the button and the frame
            // stay hidden until the tick marks the land as done.
            const bool left = land.remainMs >= 1;
            showAction(left);
            Show(m_frame.Get(), left);
            if (m_visiting && !left) m_image->SetHandler({});
            // Draws the first value now; otherwise bar and percentage would stay empty until the
            // next tick.
            updateProgress();
            break;
        }
        case kDone:
            showAction(false);
            stars(-0.55f);
            if (m_visiting) m_image->SetHandler({});
            break;
        default:
            m_image->SetEnabled(false);
            showAction(false);
            break;
    }
    // A visitor can help a land again only after its cooldown. On the page the button stays
    // visible but disabled; in the info panel the remaining time takes the button's place.
    // updateCoolDown keeps to the same split afterwards.
    if (m_visiting && land.landState == kProducing) {
        const bool ready = land.coolDownMs < 1;
        if (m_mode == kPageMode) {
            m_coolDown->SetVisible(false);
            m_button->SetEnabled(ready);
        } else {
            m_coolDown->SetVisible(land.coolDownMs > 0);
            m_coolDown->SetText(Formatted(kCoolDownText,
                                          UtilTools::ConvertMillisecondToTimeString(
                                              static_cast<unsigned>(std::max(land.coolDownMs, 0)))));
            showAction(ready && land.remainMs >= 1);
        }
    }
}

// The caption is a sibling of the button, so both are switched here; hiding the button alone would
// leave its text on the land.
void GoldFactoryItem::showAction(bool shown) {
    Show(m_button.Get(), shown);
    Show(m_caption.Get(), shown);
}

// Share of the production already done. produceTotal is in seconds and remainMs in milliseconds:
// 3600 and 900000 give (3600000 - 900000) / 3600000 = 0.75. A total of 0 counts as finished, which
// also avoids dividing by it, and the clamp holds odd times within 0 to 1.
float GoldFactoryItem::progress() const {
    const double total = static_cast<double>(m_land->produceTotal) * 1000.0;
    if (total <= 0.0) return 1.0f;
    const double p = (total - m_land->remainMs) / total;
    return static_cast<float>(std::clamp(p, 0.0, 1.0));
}

void GoldFactoryItem::updateProgress() {
    const float p = progress();
    // Shows the same share as the bar in percent, so 0.75 reads 75.00%.
    if (m_percent) m_percent->SetText(TextFormat::Format("%.2f%%", p * 100.0));
    if (m_bar) m_bar->setLen(p);
}

void GoldFactoryItem::updateCoolDown() {
    FactoryInfo& land = *m_land;
    // The cooldown has run out: the button is enabled again, and in a visitor's info panel it
    // comes back in place of the time, provided the production still runs.
    if (land.coolDownMs < 1) {
        Show(m_coolDown.Get(), false);
        if (m_button) m_button->SetEnabled(true);
        if (m_visiting && m_mode == kPanelMode) showAction(land.remainMs >= 1);
        return;
    }
    if (m_coolDown) {
        m_coolDown->SetText(Formatted(
            kCoolDownText, UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(land.coolDownMs))));
        m_coolDown->SetVisible(m_mode == kPanelMode);
    }
    if (m_visiting) {
        // Blocks the help button for a visitor while the cooldown lasts. The owner's button is
        // left enabled, because finishing a production at once does not depend on the cooldown.
        if (m_button) m_button->SetEnabled(false);
        if (m_mode == kPanelMode) showAction(false);
    }
}

// One tick of a land. It reads remainMs but does not count it down. The page widget and the info
// panel's widget can share one record, so each has to cope with the other having changed the state
// first.
void GoldFactoryItem::onUpdata() {
    if (!m_land) return;
    FactoryInfo& land = *m_land;
    if (land.landState == kProducing) {
        updateProgress();
        if (land.remainMs <= 0) {
            showAction(false);
            Show(m_frame.Get(), false);
            // Writes the new state into the shared record, not just into this widget. From then on
            // a tap on the land takes the collect path of addEnergyItem.
            land.landState = kDone;
        } else {
            updateCoolDown();
        }
    }
    // A separate test, not an else, so that a land finished a few lines above changes its look in
    // the same tick.
    if (land.landState == kDone) {
        showAction(false);
        Show(m_frame.Get(), false);
        Show(m_coolDown.Get(), false);
        // The flag belongs to the widget, so the page and the panel each start their own finished
        // animation once. Without it the animation would restart every second.
        if (!m_donePlayed) {
            m_donePlayed = true;
            if (stage::Skeleton* shown = armature()) {
                shown->SetVisible(true);
                shown->PlayIndex(2);
            }
            if (m_image) m_image->SetOpacity(0);
        }
        land.coolDownMs = 0;
    }
}

// Called from the view's tick with false while a panel is open, so that taps on the panel do not
// also work the lands behind it.
void GoldFactoryItem::setMenusEnabled(bool enabled) {
    if (m_imageMenu) m_imageMenu->SetEnabled(enabled);
    if (m_buttonMenu) m_buttonMenu->SetEnabled(enabled);
}

void GoldFactoryItem::onImage(stage::Node*) {
    // The press goes to whoever called setSelector. The page's widgets get addEnergyItem; the info
    // panel's widget is given no selector, so its picture has no action of its own.
    if (m_target && m_callback) (m_target->*m_callback)(this);
}

void GoldFactoryItem::onButtonBack(stage::Node*) {
    if (m_view) m_view->onLandAction(this);
}

// --- EnergyItem ------------------------------------------------------------------------------------

EnergyItem::EnergyItem() {
    TrackAs("EnergyItem");
}

EnergyItem* EnergyItem::creatItem(int itemId, int starIndex, int landIndex) {
    auto* item = stage::Create<EnergyItem>();
    // The ids have to be stored before initt, which looks up the item and chooses the button's
    // caption from them.
    item->m_itemId = itemId;
    item->m_starIndex = starIndex;
    item->m_landIndex = landIndex;
    item->initt();
    return item;
}

int EnergyItem::yieldOf(int itemId, int level, int base) {
    // Gold yield grows with the player's level, badge yield does not. For a badge item the table's
    // base is returned as it is. For gold, level 30 and base 10 give 30 * 31 / 100 = 9 in whole
    // numbers, then (30 + 9) * 10 + 1000 = 1390.
    if (itemId % kEnergyBase > 5) return base;
    return (level + level * (level + 1) / 100) * base + 1000;
}

bool EnergyItem::isEnough() const {
    // The first star costs nothing, so the bag is not looked at. For the others one piece is
    // enough, and a missing bag counts as none.
    if (m_starIndex == 0) return true;
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    return bag && bag->getItemNumByTableId(m_itemId) >= 1;
}

void EnergyItem::initt() {
    // The template may be missing; name, price, quality and base then fall back to empty or 0 and
    // the widget is still built.
    const Item* item = EnergyTemplate(m_itemId);
    const int quality = Quality(item);
    m_name = item ? item->GetName() : std::string();
    m_price = item ? item->GetPrice() : 0;
    // The labels and the button are placed by fractions of this height. Without an icon it stays 0
    // and they all fall on the widget's centre.
    float iconHeight = 0.0f;
    if (ItemBtn* icon = ItemBtn::createInst(quality, item ? item->GetIcon() : std::string(), 1, m_itemId, 0, 0,
                                            false, false)) {
        icon->SetName("energyIcon");
        AddChild(icon);
        iconHeight = icon->ContentSize().height;
    }
    Label(*this, m_name, 20, {0.0f, 0.8f * iconHeight})->SetName("energyName");
    // Without player data the level is 0, which leaves a gold item at the fixed 1000.
    const PlayerData* player = OwnPlayer();
    m_yield = yieldOf(m_itemId, player ? player->GetLevel() : 0,
                      item ? item->GetTableData().GetInt(kYieldCell, 0) : 0);
    Label(*this, Formatted(kYieldText, m_yield), 20, {0.0f, 0.55f * iconHeight})->SetName("energyYield");

    MenuEx* menu = MenuEx::create(9);
    menu->SetPosition(0.0f, 0.0f);
    AddChild(menu, 2);
    m_button = CommonButton();
    // Without button pictures the item still shows its icon, name and yield but cannot be chosen
    // and gets no caption.
    if (!m_button) return;
    m_button->SetName("energyButton");
    m_button->SetPosition(0.0f, -0.75f * iconHeight);
    m_button->SetScale(0.8f);
    m_button->SetSelectorName("onButtonEnergyItem");
    m_button->SetHandler([this](stage::Node* sender) { onChosen(sender); });
    menu->AddChild(m_button.Get());
    const stage::Point at = m_button->Position();
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    const int inBag = bag ? bag->getItemNumByTableId(m_itemId) : 0;
    // The caption tells how the item will be paid: free for the first star, the number in the bag
    // if there is one, otherwise the gem price. The order matches isEnough, which decides between
    // sending at once and asking first.
    if (m_starIndex == 0) {
        Label(*this, UiText(kFreeCaption), 20, at, 3)->SetName("energyCaption");
    } else if (inBag > 0) {
        const float width = m_button->ContentSize().width * m_button->ScaleX();
        stage::TextLabel* caption =
            Label(*this, UiText(kInBagCaption) + std::to_string(inBag), 24, {at.x - width * 0.4f, at.y}, 3);
        caption->SetName("energyCaption");
        caption->SetAnchor({0.0f, 0.5f});
    } else {
        stage::Sprite* gem = Picture(*this, "ZV_MStatusSp_Gem.png", at, 0.85f, -1);
        float right = at.x;
        if (gem) {
            gem->SetAnchor({1.0f, 0.5f});
            gem->SetLocalZ(3);
            right = at.x + gem->ContentSize().width * 0.85f;
        }
        stage::TextLabel* price = Label(*this, std::to_string(m_price), 20, {right, at.y}, 3);
        price->SetName("energyCaption");
        price->SetAnchor({1.0f, 0.5f});
        // The price takes the colour of the item's quality.
        GameHelper::setFontColor(price, quality);
    }
}

void EnergyItem::onChosen(stage::Node*) {
    if (m_target && m_callback) (m_target->*m_callback)(this);
}

// --- GoldFactoryUIView -----------------------------------------------------------------------------

GoldFactoryUIView::GoldFactoryUIView() {
    TrackAs("GoldFactoryUIView");
    // Loaded in the constructor so that the armature data is in place before LayoutLoaded and the
    // land widgets create skeletons by name.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr())
        for (const char* file : kArmatureFiles) sheets->LoadArmature(file);
}

GoldFactoryUIView::~GoldFactoryUIView() {
    // The table refers back to this view as its data source and listener. Both links are cut here,
    // so a table that lives a little longer does not call into a destroyed view.
    if (m_heroTable) {
        m_heroTable->SetSource(nullptr);
        m_heroTable->SetTableListener(nullptr);
    }
}

stage::MenuButton::Handler GoldFactoryUIView::ResolveSelector(const std::string& selector) {
    using Member = void (GoldFactoryUIView::*)(stage::Node*);
    static const std::pair<const char*, Member> handlers[] = {
        {"onButtonGoods", &GoldFactoryUIView::onButtonGoods},
        {"onButtonMyfactory", &GoldFactoryUIView::onButtonMyfactory},
        {"onButtonExplain", &GoldFactoryUIView::onButtonExplain},
        {"onButtonRecord", &GoldFactoryUIView::onButtonRecord},
        {"onButtonSelect", &GoldFactoryUIView::onButtonSelect},
        {"onButtonEnergy", &GoldFactoryUIView::onButtonEnergy},
        {"onButtonCloseEnergy", &GoldFactoryUIView::onButtonCloseEnergy},
        {"onButtonCloseSelect", &GoldFactoryUIView::onButtonCloseSelect},
        {"onButtonCloseRecord", &GoldFactoryUIView::onButtonCloseRecord},
        {"onButtonCloseExplain", &GoldFactoryUIView::onButtonCloseExplain},
        {"onButtonCloseInfo", &GoldFactoryUIView::onButtonCloseInfo},
    };
    // The method pointer is copied into the lambda by an init-capture, as a structured binding
    // cannot be captured directly in C++17. The arrow buttons are not in this table; initUI wires
    // them itself.
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

bool GoldFactoryUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"myFactoryTxt", &myFactoryTxt},     {"jiyinTxt", &jiyinTxt},         {"jiyinNumTxt", &jiyinNumTxt},
        {"timesTxt", &timesTxt},             {"timesNumTxt", &timesNumTxt},   {"goldTxt", &goldTxt},
        {"hzTxt", &hzTxt},                   {"gemTxt", &gemTxt},             {"factortTitTxt", &factortTitTxt},
        {"explainTxt", &explainTxt},         {"recordTxt", &recordTxt},       {"recordTitTxt", &recordTitTxt},
        {"explainTitTxt", &explainTitTxt},   {"ruleTxt", &ruleTxt},           {"rule1Txt", &rule1Txt},
        {"decTxt", &decTxt},                 {"dec1Txt", &dec1Txt},           {"selectTitTxt", &selectTitTxt},
        {"energyTitTxt", &energyTitTxt},     {"goldTitTxt", &goldTitTxt},     {"goldDecTxt", &goldDecTxt},
        {"goldTimeTxt", &goldTimeTxt},       {"hzTitTxt", &hzTitTxt},         {"hzDecTxt", &hzDecTxt},
        {"hzTimeTxt", &hzTimeTxt},           {"infoTitTxt", &infoTitTxt},     {"infoNameTxt", &infoNameTxt},
        {"infoNumTxt", &infoNumTxt},         {"infoAdd0Txt", &infoAdd0Txt},   {"infoAdd1Txt", &infoAdd1Txt},
        {"infoTimeTxt", &infoTimeTxt},       {"infoTimeNumTxt", &infoTimeNumTxt},
        {"infoAdd0NumTxt", &infoAdd0NumTxt}, {"infoAdd1NumTxt", &infoAdd1NumTxt}};
    // A name is matched against the labels, then nodes, menus, single members and numbered groups.
    // The first match binds and returns, and a name in none of them gives false.
    for (const auto& [label, member] : labels)
        if (name == label) return assignMember(*member, node, label, f);
    const std::pair<const char*, stage::Ptr<stage::Node>*> nodes[] = {
        {"mainNode", &mainNode},       {"recordNode", &recordNode}, {"explainNode", &explainNode},
        {"selectNode", &selectNode},   {"energyNode", &energyNode}, {"infoNode", &infoNode},
        {"layerRecord", &layerRecord}};
    for (const auto& [node_, member] : nodes)
        if (name == node_) return assignMember(*member, node, node_, f);
    const std::pair<const char*, stage::Ptr<stage::Menu>*> menus[] = {
        {"recordMenu", &recordMenu}, {"explainMeun", &explainMeun}, {"selectMenu", &selectMenu},
        {"energyMenu", &energyMenu}, {"infoMenu", &infoMenu},       {"mainMenu", &mainMenu}};
    for (const auto& [menu, member] : menus)
        if (name == menu) return assignMember(*member, node, menu, f);
    if (name == "selectBtn") return assignMember(selectBtn, node, "selectBtn", f);
    if (name == "btnMyfactory") return assignMember(btnMyfactory, node, "btnMyfactory", f);
    if (name == "recordBg") return assignMember(recordBg, node, "recordBg", f);
    if (name == "mMainVavg") return assignMember(mMainVavg, node, "mMainVavg", f);
    // The layout's item nodes mark where the lands go; addFactoryItem takes their positions for
    // the widgets it creates.
    for (int i = 0; i < kLands; ++i)
        if (name == "item" + std::to_string(i)) return assignMember(item[i], node, name.c_str(), f);
    // Three groups numbered by the same index: places for the gold items, places for the badge
    // items, and places inside the info panel.
    for (int i = 0; i < kEnergyItems; ++i) {
        if (name == "itembg" + std::to_string(i)) return assignMember(itembg[i], node, name.c_str(), f);
        if (name == "hzbg" + std::to_string(i)) return assignMember(hzbg[i], node, name.c_str(), f);
        if (name == "infoPic" + std::to_string(i)) return assignMember(infoPic[i], node, name.c_str(), f);
    }
    return false;
}

void GoldFactoryUIView::LayoutLoaded() {
    initUI();
}

void GoldFactoryUIView::OnEnter() {
    BaseView::OnEnter();
    // Drives all running displays of the screen: lands, info panel and fusion wait. onupdata reads
    // the records and ignores the elapsed time passed in.
    Schedule(kTickKey, [this](float dt) { onupdata(dt); }, 1.0f);
}

void GoldFactoryUIView::OnExit() {
    // The tick captures this view, so it must not outlast the view's time on stage.
    Unschedule(kTickKey);
    BaseView::OnExit();
}

void GoldFactoryUIView::initUI() {
    seekNodeChangeFont(this);
    const std::pair<stage::TextLabel*, int> texts[] = {
        {myFactoryTxt.Get(), kMyFactory},   {jiyinTxt.Get(), kFusionCountText}, {timesTxt.Get(), kRechargeText},
        {explainTxt.Get(), kExplainText},   {recordTxt.Get(), kRecordText},     {recordTitTxt.Get(), kRecordTitle},
        {explainTitTxt.Get(), kExplainTitle}, {ruleTxt.Get(), kRuleText},       {rule1Txt.Get(), kRule1Text},
        {selectTitTxt.Get(), kSelectTitle}, {energyTitTxt.Get(), kEnergyTitle}, {goldTitTxt.Get(), kGoldTitle},
        {goldDecTxt.Get(), kGoldDec},       {goldTimeTxt.Get(), kTimeText},     {hzTitTxt.Get(), kBadgeTitle},
        {hzDecTxt.Get(), kBadgeDec},        {hzTimeTxt.Get(), kTimeText},       {infoTitTxt.Get(), kInfoTitle},
        {infoNumTxt.Get(), kInfoNumText},   {infoAdd0Txt.Get(), kInfoAdd0Text}, {infoAdd1Txt.Get(), kInfoAdd1Text},
        {infoTimeTxt.Get(), kInfoTimeText}, {factortTitTxt.Get(), kTitleText}};
    // SetText skips labels the layout does not have, so the table needs no tests of its own.
    for (const auto& [label, id] : texts) SetText(label, UiText(id));
    if (selectTitTxt) selectTitTxt->SetFontSize(24);
    if (infoNameTxt) infoNameTxt->SetFontSize(22);
    SetText(decTxt.Get(), ExplainText(kDecText));
    SetText(dec1Txt.Get(), ExplainText(kDec1Text));
    // Values shown until real data comes in: UpdateStates and updataInfoNode overwrite them.
    SetText(infoTimeNumTxt.Get(), "00:00:00");
    SetText(infoAdd0NumTxt.Get(), "0%");
    SetText(infoAdd1NumTxt.Get(), "0%");
    // More than decoration: onButtonSelect reads this label's text back as the number of fusions
    // left. Until UpdateStates writes the real count, the 1 stands for one.
    SetText(jiyinNumTxt.Get(), "1");
    SetText(timesNumTxt.Get(), "30");
    for (stage::TextLabel* raised : {explainTxt.Get(), recordTxt.Get(), myFactoryTxt.Get()})
        if (raised) raised->SetLocalZ(3);
    // These pictures serve as position marks for the energy items, so they are hidden and never
    // shown again here.
    for (int i = 0; i < kEnergyItems; ++i) {
        Show(itembg[i].Get(), false);
        Show(hzbg[i].Get(), false);
    }

    if (selectBtn) {
        // The resting place of the producer slot. The slot bobs once a hero is set, so
        // addSelectHero returns to this point instead of trusting the current position.
        m_selectAt = selectBtn->Position();
        if (mainNode) {
            // Placed one depth below the slot so that the hero stands on it, and hidden until
            // addSelectHero finds a producer.
            m_stand = Armature(kStandArmature, kStandTag, *mainNode, selectBtn->LocalZ() - 1);
            if (m_stand) {
                m_stand->SetPosition(m_selectAt.x, m_selectAt.y * 1.1f);
                m_stand->PlayIndex(0, stage::Skeleton::Loop::Repeat);
                m_stand->SetScale(1.0f);
                m_stand->SetVisible(false);
            }
        }
    }

    // The arrows to the next and the previous friend's factory.
    if (mainMenu) {
        const stage::Size window = Window();
        // Both arrows use the picture that points left; the one for the next friend is turned by
        // 180 degrees and stands at the right edge.
        const struct {
            const char* name;
            float x;
            float rotation;
            void (GoldFactoryUIView::*handler)(stage::Node*);
        } arrows[] = {{"nextFriend", 0.95f, 180.0f, &GoldFactoryUIView::onButtonNextFriendGoldInfo},
                      {"lastFriend", 0.05f, 0.0f, &GoldFactoryUIView::onButtonLastFriendGoldInfo}};
        for (const auto& arrow : arrows) {
            stage::MenuButton* button =
                campaignui::ButtonFrom("ZV_Publiv_Turn_Left_Nor.png", "ZV_Publiv_Turn_Left_Sel.png");
            if (!button) continue;
            button->SetName(arrow.name);
            button->SetAnchor({0.5f, 0.5f});
            button->SetPosition(arrow.x * window.width, 0.21f * window.height);
            button->SetRotation(arrow.rotation);
            button->SetScale(0.8f);
            // Copied out of the local table, which is gone by the time the button is pressed.
            const auto handler = arrow.handler;
            button->SetHandler([this, handler](stage::Node* sender) { (this->*handler)(sender); });
            // Added to the main menu, so showPanel blocks the arrows together with the menu's
            // other buttons while a panel is open.
            mainMenu->AddChild(button, 2);
        }
    }
    // The list is made once with the view; the arrows walk this copy afterwards.
    buildVisitList();
}

bool GoldFactoryUIView::visiting() const {
    return IsVisiting();
}

GoldFactoryData* GoldFactoryUIView::shownFactory() const {
    // The factory on screen: the friend's during a visit, otherwise the player's. Null is possible
    // in both cases, for instance while the friend's player data is not there, and callers test
    // for it.
    const DataPool* pool = Pool();
    if (pool && pool->visitFactory) {
        PlayerData* data = pool->visitFactory->GetPlayerData();
        return data ? data->getGoldFactoryData() : nullptr;
    }
    return OwnFactory();
}

GoldFactoryItem* GoldFactoryUIView::landItem(int index) const {
    // An index outside the page or a land without a widget gives null.
    return index >= 0 && index < kLands ? m_lands[index].Get() : nullptr;
}

int GoldFactoryUIView::energyItemOf(int kind, int starIndex) {
    // Turns kind and star index into an item id: badge kind with index 1 gives 12081007. An
    // unknown kind or an index outside 0 to 4 gives 0, which EnergyTemplate accepts as no item.
    if (starIndex < 0 || starIndex >= kEnergyItems) return 0;
    if (kind == kGoldKind) return goldArr[starIndex];
    if (kind == kBadgeKind) return hzArr[starIndex];
    return 0;
}

void GoldFactoryUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    const DataPool* pool = Pool();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    // While the tutorial stands at kTutorialStepPending the lands are not rebuilt, as
    // addFactoryItem would also close the energy and info panels. Counters and tutorial hooks are
    // still brought up to date.
    if (!guide || guide->getCurStep() != kTutorialStepPending) addFactoryItem();
    UpdateStates();
    // Comes last, so that the land widgets the tutorial may act on are already rebuilt.
    guidFUNC();
}

void GoldFactoryUIView::showPanel(stage::Node* panel, bool shown) {
    // Panels open and close through here to keep the main menu off while one is shown. The land
    // menus are not touched; the next tick switches them according to anyPanelOpen.
    Show(panel, shown);
    if (mainMenu) mainMenu->SetEnabled(!shown);
}

bool GoldFactoryUIView::anyPanelOpen() const {
    // These five panels block the lands. A confirm dialog is not among them.
    for (stage::Node* panel : {energyNode.Get(), explainNode.Get(), selectNode.Get(), recordNode.Get(), infoNode.Get()})
        if (panel && panel->IsVisible()) return true;
    return false;
}

ObjectHero* GoldFactoryUIView::ownHero(X_GUID guid) const {
    ObjectManager* objects = Objects();
    ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    // Finds one of the player's heroes by GUID with a walk through the normal container. An
    // invalid GUID, as for a factory without a producer, gives null at once.
    if (!self || !guid.IsValid()) return nullptr;
    for (int i = 0; i < self->GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL); ++i) {
        ObjectHero* hero = self->getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
        if (hero && hero->GetGUID() == guid) return hero;
    }
    return nullptr;
}

void GoldFactoryUIView::addFactoryItem() {
    // Rebuilds the page for whichever factory is shown now. Both panels that hang on a particular
    // land are closed first, because that land's widget is about to go.
    showPanel(energyNode.Get(), false);
    showPanel(infoNode.Get(), false);
    // The old widgets point at records of the factory shown before, so they are removed and
    // released before new ones are made.
    for (auto& land : m_lands) {
        if (land) land->RemoveFromParent(true);
        land = nullptr;
    }
    // Stops the tick from updating a panel widget whose record may belong to the previous factory.
    // The next updataInfoNode creates a new one.
    m_infoItem = nullptr;
    GoldFactoryData* factory = shownFactory();
    m_producer = nullptr;
    if (visiting()) {
        // The factory's own name comes first; while it is missing or empty, the name kept by the
        // data pool is shown.
        const std::string name = factory && !factory->getName().empty()
                                     ? factory->getName()
                                     : (Pool() ? Pool()->getReciveName() : std::string());
        SetText(factortTitTxt.Get(), Formatted(kVisitTitle, name));
        const X_GUID guid = factory ? factory->getGuid() : X_GUID();
        ObjectManager* objects = Objects();
        // A friend's hero is not in the player's container, so the object is asked for by GUID.
        // The cast yields null if that GUID belongs to something else.
        if (objects && guid.IsValid())
            m_producer = dynamic_cast<ObjectHero*>(objects->CreateObject(OBJECT_TYPE_HERO, guid));
        // On a visit the slot starts a fusion, which needs a producer whose data has arrived.
        if (selectBtn) selectBtn->SetEnabled(m_producer && m_producer->IsDataReady());
        Show(btnMyfactory.Get(), true);
        Show(myFactoryTxt.Get(), true);
    } else {
        SetText(factortTitTxt.Get(), UiText(kTitleText));
        if (selectBtn) selectBtn->SetEnabled(true);
        Show(btnMyfactory.Get(), false);
        Show(myFactoryTxt.Get(), false);
        // In the own factory the producer is one of the player's heroes, or null when none is set
        // or it is not in the container.
        m_producer = factory ? ownHero(factory->getGuid()) : nullptr;
    }
    // Needs m_producer settled by one of the branches above. It also runs when there is no
    // factory, which leaves an empty slot.
    addSelectHero(true);
    if (!factory || !mainNode) return;
    const std::vector<FactoryInfo*> lands = factory->getLandinfoList();
    // Bounded by both counts: extra records beyond the six places are ignored, and missing ones
    // leave their places empty.
    for (int i = 0; i < static_cast<int>(lands.size()) && i < kLands; ++i) {
        GoldFactoryItem* widget = GoldFactoryItem::creatItem(i, lands[static_cast<std::size_t>(i)],
                                                             GoldFactoryItem::kPageMode, this);
        if (!widget) continue;
        widget->SetName("land" + std::to_string(i));
        if (item[i]) widget->SetPosition(item[i]->Position());
        widget->SetUserData(lands[static_cast<std::size_t>(i)]);
        // On the page, a tap on the land's picture goes to addEnergyItem, which decides by state
        // what to open or send.
        widget->setSelector(this, &GoldFactoryUIView::addEnergyItem);
        mainNode->AddChild(widget, 1, i);
        m_lands[i] = widget;
    }
}

int GoldFactoryUIView::ownFusionCount() const {
    const GoldFactoryData* own = OwnFactory();
    return own ? own->getRongheNum() : 0;
}

void GoldFactoryUIView::UpdateStates() {
    // The navigation bar is part of the layout and has its own refresh, so it is passed on from
    // here.
    if (mMainVavg) {
        mMainVavg->m_enabled = true;
        mMainVavg->onDataUpdate(true);
    }
    const PlayerData* player = OwnPlayer();
    // Without player data the currency labels keep their last text. getNumber writes into the
    // string passed to it, which is why one buffer can serve all three.
    if (player) {
        std::string text;
        GameHelper::getNumber(text, player->GetGem());
        SetText(gemTxt.Get(), text);
        GameHelper::getNumber(text, static_cast<unsigned>(player->GetGold()));
        SetText(goldTxt.Get(), text);
        GameHelper::getNumber(text, player->getBadge());
        SetText(hzTxt.Get(), text);
    }
    // Taken from the player's own factory during a visit too, since helping and fusing use up the
    // visitor's counts. onButtonSelect relies on this when it reads the fusion number.
    const GoldFactoryData* own = OwnFactory();
    if (own) {
        SetText(timesNumTxt.Get(), std::to_string(own->getChongnengNum()));
        SetText(jiyinNumTxt.Get(), std::to_string(own->getRongheNum()));
    }
}

void GoldFactoryUIView::onupdata(float) {
    // Read once for all lands. After a panel opens or closes, the land menus can lag behind by up
    // to a second, until this tick.
    const bool free = !anyPanelOpen();
    for (auto& land : m_lands) {
        if (!land) continue;
        // Goes first, so a land that finishes now has already changed its record when the info
        // panel's widget is updated below.
        land->onUpdata();
        land->setMenusEnabled(free);
    }
    // The panel's widget is not in m_lands and needs its own update. It may be hidden and still
    // run; the time text is written only while the panel is visible.
    if (m_infoItem) {
        m_infoItem->onUpdata();
        if (infoNode && infoNode->IsVisible() && m_infoItem->land())
            SetText(infoTimeNumTxt.Get(), UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(
                                              std::max(m_infoItem->land()->remainMs - 1000, 0))));
    }
    // The label exists only while a producer's boxes are shown; addSelectHero clears the pointer
    // when it removes them.
    if (m_fusionLabel) {
        const GoldFactoryData* factory = shownFactory();
        // No factory or no time left both read as ready.
        const int ms = factory ? factory->getRongheTime() : 0;
        m_fusionLabel->SetText(ms > 0 ? Formatted(kFusionWait,
                                                  UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(ms)))
                                      : UiText(kFusionReady));
    }
}

// --- lands -----------------------------------------------------------------------------------------

void GoldFactoryUIView::addEnergyItem(GoldFactoryItem* widget) {
    if (!widget || !widget->land()) return;
    const FactoryInfo& land = *widget->land();
    // A running land opens the info panel, for the owner and for a visitor. The panel is filled
    // only when it was closed, so repeated taps do not rebuild it.
    if (land.landState == kProducing) {
        if (infoNode && !infoNode->IsVisible()) {
            showPanel(infoNode.Get(), true);
            updataInfoNode(widget->land(), widget->landIndex());
        }
        return;
    }
    // A tap on a finished land collects it. The item id is worked out again from the kind and star
    // in the record. A visitor's tap does nothing.
    if (land.landState == kDone) {
        if (!visiting())
            SendLogicPacket::ASKStarProduce(kCollect, energyItemOf(land.produceType, land.produceIndex),
                                            land.landIndex, land.produceType, land.produceIndex);
        return;
    }
    // Reached for the remaining states, in practice an idle land, as locked ones have their
    // picture disabled. An open panel is left as it is.
    if (!energyNode || energyNode->IsVisible()) return;
    showPanel(energyNode.Get(), true);
    // Removes the ten items of the previous opening, which were made for another land. The range
    // has to cover the tags given out below.
    for (int tag = 100; tag <= 109; ++tag) energyNode->RemoveChildByTag(tag, true);
    for (int j = 0; j < kEnergyItems; ++j) {
        // Pairs the gold and the badge item of one star with their place marks, so that k is 0 for
        // gold and 1 for badges.
        const std::pair<int, stage::Sprite*> kinds[] = {{goldArr[j], itembg[j].Get()}, {hzArr[j], hzbg[j].Get()}};
        for (int k = 0; k < 2; ++k) {
            EnergyItem* energy = EnergyItem::creatItem(kinds[k].first, j, widget->landIndex());
            energy->SetName("energy" + std::to_string(kinds[k].first));
            if (kinds[k].second) energy->SetPosition(kinds[k].second->Position());
            energy->setSelector(this, &GoldFactoryUIView::onButtonEnergyItem);
            // The tag carries the kind: j = 2 and k = 1 give 105. Even tags are gold and odd ones
            // badges, which onButtonEnergyItem depends on.
            energyNode->AddChild(energy, 1, 100 + 2 * j + k);
        }
    }
}

void GoldFactoryUIView::onButtonEnergyItem(EnergyItem* energy) {
    if (!energy) return;
    // Reads the kind back from the tag's parity set in addEnergyItem, so a new tag scheme there
    // has to change this line too.
    const int kind = (energy->Tag() % 2 != 0) ? kBadgeKind : kGoldKind;
    const Pending request{kind, kStart, energy->itemId(), energy->landIndex(), kind, energy->starIndex()};
    // Free or in the bag: the start is sent at once. Otherwise the player is asked to pay the gem
    // price and the same request waits in m_pending.
    if (energy->isEnough() || energy->starIndex() == 0) {
        SendLogicPacket::ASKStarProduce(kStart, request.itemId, request.land, request.kind, request.star);
    } else {
        const FormatArg args[] = {FormatArg(energy->itemName()), FormatArg(energy->price())};
        openConfirm(TextFormat::FormatList(UiText(kGemAsk).c_str(), args, 2), kind, this, request);
    }
    Click();
}

ModalDialogView* GoldFactoryUIView::openConfirm(const std::string& content, int tag, stage::Node* parent,
                                                const Pending& pending) {
    ModalDialogView* dialog =
        ModalDialogView::createDialog(content, UiText(kDialogTitle), this, DIALOG_MODEL_CONFIRM_CANCEL, false);
    // Without a dialog m_pending keeps its old content, and nothing is sent.
    if (!dialog) return nullptr;
    dialog->SetTag(tag);
    dialog->setUserValue(tag);
    (parent ? parent : this)->AddChild(dialog, kDialogZ);
    // One dialog and one request are tracked at a time. A newer question replaces both, and an
    // answer from the older dialog then no longer matches m_dialog.
    m_dialog = dialog;
    m_pending = pending;
    // Overrides whatever tag the caller filled in, so the tag on the dialog and the one that
    // dialogDidClick switches on are the same.
    m_pending.tag = tag;
    return dialog;
}

ModalDialogView* GoldFactoryUIView::openDialog() const {
    // m_dialog may still hold a dialog that has already left the stage; having a parent is what
    // counts as open.
    auto* dialog = dynamic_cast<ModalDialogView*>(m_dialog.Get());
    return dialog && dialog->Parent() ? dialog : nullptr;
}

void GoldFactoryUIView::onLandAction(GoldFactoryItem* widget) {
    if (!widget || !widget->land()) return;
    const FactoryInfo& land = *widget->land();
    // The button on a friend's land means help, whatever the land's state. It is sent without a
    // question, with the GUID of the factory's owner.
    if (visiting()) {
        const GoldFactoryData* factory = shownFactory();
        SendLogicPacket::ASKREchargePower(land.landIndex, factory ? factory->getPlayerGuid() : X_GUID(), 1);
        Click();
        return;
    }
    const GoldFactoryData* own = OwnFactory();
    // Counts the open lands, and so is also the index of the next one to unlock.
    const int open = own ? own->getFactoryNum() : 1;
    // Placed in the widget's own parent, so a question asked from the info panel appears with that
    // panel instead of behind it.
    stage::Node* parent = widget->Parent() ? widget->Parent() : this;
    if (land.landState == kProducing) {
        // The request is put together now from the record and sent unchanged on confirmation, even
        // if the page has been rebuilt in between.
        const Pending finish{kFinishTag, kFinishNow, energyItemOf(land.produceType, land.produceIndex),
                             land.landIndex, land.produceType, land.produceIndex};
        openConfirm(UiText(kFinishAsk), kFinishTag, parent, finish);
    } else {
        // The price row is keyed by the number of lands already open: with three open, row 3 is
        // read and land index 3 is asked for. The text takes cell 2 before cell 1.
        const DBRecord row = TableRowByKey(kLandOpenTable, open);
        const FormatArg args[] = {FormatArg(row.GetInt(2, 0)), FormatArg(row.GetInt(1, 0))};
        Pending unlock;
        unlock.land = open;
        openConfirm(TextFormat::FormatList(UiText(kUnlockAsk).c_str(), args, 2), kUnlockTag, parent, unlock);
    }
    Click();
}

void GoldFactoryUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    // Needs the confirming button and the tracked dialog. An answer from any other dialog sends
    // nothing, though that dialog is still closed below.
    if (button == 0 && dialog == m_dialog.Get()) {
        // Works on a copy, so the request is fixed before anything is sent.
        const Pending p = m_pending;
        switch (p.tag) {
            case kUnlockTag:
                SendLogicPacket::ASKCleanLock(p.land);
                break;
            case kFinishTag:
            case kGoldKind:
                SendLogicPacket::ASKStarProduce(p.operation, p.itemId, p.land, p.kind, p.star);
                break;
            case kFusionTag: {
                const GoodFriendData* friends = Pool() ? Pool()->getGoodFriendData() : nullptr;
                // Aims at the friend that visit() stored in the friend data, since the fusion
                // request itself carries no target.
                if (friends) SendLogicPacket::ASKFriendInteract(kFusion, friends->getPos(), friends->getGuid());
                break;
            }
            default:
                break;
        }
    }
    // Forgotten before it is closed, so openDialog no longer reports it.
    if (dialog == m_dialog.Get()) m_dialog = nullptr;
    dialog->closeDialogView();
}

void GoldFactoryUIView::updataInfoNode(FactoryInfo* land, int landIndex) {
    if (!land || !infoNode) return;
    // Tags 0 to 9 belong to the parts created below, the land widget with tag 9 included. A new
    // part needs a tag in this range or it will pile up at each opening.
    for (int tag = 0; tag <= 9; ++tag) infoNode->RemoveChildByTag(tag, true);
    // Positions come from the layout's marks; a missing mark puts its part at the origin.
    auto at = [&](int i) { return infoPic[i] ? infoPic[i]->Position() : stage::Point{}; };
    const int itemId = energyItemOf(land->produceType, land->produceIndex);
    const Item* energy = EnergyTemplate(itemId);
    std::string frame;
    // Star index 0 uses the frame of quality 1.
    GameHelper::getItemFrameColor(land->produceIndex + 1, frame);
    Picture(*infoNode, frame, at(0), 0.65f, 0);
    if (energy) Picture(*infoNode, energy->GetIcon(), at(0), 0.65f, 1);
    SetText(infoNameTxt.Get(), energy ? energy->GetName() : std::string());
    if (infoNameTxt) GameHelper::setFontColor(infoNameTxt.Get(), Quality(energy));

    const char* currency = land->produceType == kBadgeKind ? "ZV_MStatusSp_HZ.png" : "ZV_MStatusSp_Gold.png";
    stage::Point numAt = infoNumTxt ? infoNumTxt->Position() : stage::Point{};
    // Places the currency icon right of the caption. It is measured after the caption's text was
    // set, so longer translations push it along.
    if (infoNumTxt) numAt.x += infoNumTxt->ContentSize().width * 0.65f;
    stage::Sprite* icon = Picture(*infoNode, currency, numAt, 0.65f, 2);
    const float iconWidth = icon ? icon->ContentSize().width * 0.65f : 0.0f;
    stage::TextLabel* yield =
        Label(*infoNode, TextFormat::Format("X %d", land->yieldNum), 20, {numAt.x + iconWidth, numAt.y}, 0, 3);
    yield->SetAnchor({0.0f, 0.5f});
    yield->SetName("infoYield");

    // No picture is drawn for an empty producer slot, and heroBonus below is then 0.
    if (m_producer) {
        stage::Sprite* body = Picture(*infoNode, m_producer->GetBody(), at(1), 0.2f, 4);
        if (body) body->SetName("infoProducer");
    }
    Picture(*infoNode, "ZV_Public_OK1.png", at(2), 0.65f, 5);
    SetText(infoTimeNumTxt.Get(),
            UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(std::max(land->remainMs, 0))));

    const GoldFactoryData* factory = shownFactory();
    const int heroBonus = m_producer ? kHeroBonusPerQuality * m_producer->GetQuality() : 0;
    const int gain = factory ? factory->getGainAdd() : 0;
    // The bonuses are percentages added together before they are applied. A yield of 1000 with
    // quality 4, gain 5 and rate 20 gives 1000 * (12 + 5 + 20 + 100) / 100 = 1370. The
    // multiplication comes first because whole-number division drops the rest.
    const int total = land->yieldNum * (heroBonus + gain + land->bonusRate + 100) / 100;
    stage::Sprite* icon2 = Picture(*infoNode, currency, at(3), 0.65f, 6);
    float x = at(3).x + (icon2 ? icon2->ContentSize().width * 0.65f : 0.0f);
    stage::TextLabel* totalCaption = Label(*infoNode, UiText(kTotalText), 20, {x, at(3).y}, 0, 7);
    totalCaption->SetAnchor({0.0f, 0.5f});
    // The number follows the caption's real width, so the two stay apart in any language.
    x += totalCaption->ContentSize().width * 1.05f;
    stage::TextLabel* totalLabel = Label(*infoNode, TextFormat::Format("X %d", total), 20, {x, at(3).y}, 0, 8);
    totalLabel->SetAnchor({0.0f, 0.5f});
    totalLabel->SetName("infoTotal");
    if (infoNumTxt) {
        totalCaption->SetColor(infoNumTxt->Color());
        totalLabel->SetColor(infoNumTxt->Color());
    }
    SetText(infoAdd1NumTxt.Get(), TextFormat::Format("%d%%", land->bonusRate));
    // Hero and factory bonus are shown as one figure and the land's own rate as another; together
    // with 100 they make the factor used for the total.
    SetText(infoAdd0NumTxt.Get(), TextFormat::Format("%d%%", heroBonus + gain));

    // A second widget on the same record, in panel mode, with the larger button and the visible
    // cooldown. It gets no tap selector, unlike the lands on the page.
    GoldFactoryItem* widget = GoldFactoryItem::creatItem(landIndex, land, GoldFactoryItem::kPanelMode, this);
    if (widget) {
        widget->SetName("infoLand");
        widget->SetPosition(at(4));
        widget->SetUserData(land);
        infoNode->AddChild(widget, 1, 9);
    }
    // Handed to the tick, which updates it apart from the page's lands. Null if no widget was
    // made.
    m_infoItem = widget;
}

// --- the producer ----------------------------------------------------------------------------------

void GoldFactoryUIView::addSelectHero(bool) {
    // Redraws the producer slot from m_producer and closes the hero list. Set m_producer first;
    // the unnamed argument has no effect.
    showPanel(selectNode.Get(), false);
    if (!selectBtn) return;
    stage::Node* parent = mainNode ? mainNode.Get() : this;
    // Removes the four info boxes, whichever hero they were for.
    for (int tag = kBoxTag; tag < kBoxTag + 4; ++tag) parent->RemoveChildByTag(tag, true);
    // The label sat in one of the removed boxes, so the tick must not write to it any more.
    m_fusionLabel = nullptr;
    // The bobbing may stop halfway through a move, so the slot is put back to its resting place.
    // Without that it would drift with each redraw.
    selectBtn->StopAllActions();
    selectBtn->SetPosition(m_selectAt);
    // An empty slot, or a hero whose data has not arrived yet, shows the plus picture and no
    // boxes.
    if (!m_producer || !m_producer->IsDataReady()) {
        Show(m_stand.Get(), false);
        selectBtn->SetImages(campaignui::SpriteFrom("ZV_Factory_Add_Nor.png"),
                             campaignui::SpriteFrom("ZV_Factory_Add_Sel.png"), nullptr);
        selectBtn->SetScale(1.0f);
        return;
    }
    const ObjectHero& hero = *m_producer;
    selectBtn->SetImages(campaignui::SpriteFrom(hero.GetBody()), campaignui::SpriteFrom(hero.GetBody()), nullptr);
    // Five down and five up in one second, so each round ends where it began.
    selectBtn->RunAction(stage::act::Forever(stage::act::Sequence(
        {stage::act::MoveBy(0.5f, {0.0f, -5.0f}), stage::act::MoveBy(0.5f, {0.0f, 5.0f})})));
    selectBtn->SetScale(0.7f);
    Show(m_stand.Get(), true);

    // The slot's point in the boxes' parent.
    const stage::Point slot = selectBtn->Parent()
                                  ? parent->ToNodeSpace(selectBtn->Parent()->ToWorldSpace(m_selectAt))
                                  : m_selectAt;
    const GoldFactoryData* factory = shownFactory();
    const int gain = factory ? factory->getGainAdd() : 0;
    for (int i = 0; i < 4; ++i) {
        stage::Sprite* box = campaignui::SpriteFrom("ZV_GoldFactoryInfoBg.png");
        // An empty sprite keeps the box's content when its picture is missing. Its size is 0, so
        // the four boxes then lie on the same point.
        if (!box) box = stage::Sprite::Create();
        const stage::Size size = box->ContentSize();
        box->SetName("producerBox" + std::to_string(i));
        // Stacks the boxes downwards from the slot with a gap of a twentieth. A box 40 high puts
        // number 2 at 2 * 40 * 1.05 = 84 below the slot.
        box->SetPosition(slot.x, slot.y - static_cast<float>(i) * size.height * 1.05f);
        parent->AddChild(box, 3, kBoxTag + i);
        const stage::Point centre{0.5f * size.width, 0.5f * size.height};
        switch (i) {
            case 0:
                GameHelper::addStarToHeroOrItem(box, centre, hero.GetQuality(), 1);
                break;
            case 1: {
                Picture(*box, "ZV_Team_RoundLVBg.png", {0.35f * size.width, centre.y}, 0.8f, -1);
                Label(*box, std::to_string(hero.GetLevel()), 20, {0.35f * size.width, centre.y}, 1);
                stage::TextLabel* name = Label(*box, hero.GetName(-1), 20, {0.45f * size.width, centre.y}, 1);
                name->SetAnchor({0.0f, 0.5f});
                name->SetName("producerName");
                GameHelper::setFontColor(name, hero.GetQuality());
                break;
            }
            case 2:
                // Starts with the ready text; the tick replaces it with the remaining wait if
                // there is one.
                m_fusionLabel = Label(*box, UiText(kFusionReady), 20, centre, 1);
                m_fusionLabel->SetName("fusionLabel");
                m_fusionLabel->SetColor(kYellow);
                break;
            default: {
                stage::TextLabel* bonus = Label(
                    *box, Formatted(kBonusText, gain + kHeroBonusPerQuality * hero.GetQuality()), 20, centre, 1);
                bonus->SetName("producerBonus");
                bonus->SetColor(kYellow);
                break;
            }
        }
    }
    // Runs one tick by hand, so the fusion wait is right at once and not up to a second later.
    onupdata(0.0f);
}

void GoldFactoryUIView::loadAllHeroList() {
    // Cleared before the checks, so a failure leaves an empty list and not old hero pointers. The
    // pointers are not owned.
    m_heroList.clear();
    ObjectManager* objects = Objects();
    ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    if (!self) {
        GAME_LOG(0, "pSelf");
        return;
    }
    for (int i = 0; i < self->GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL); ++i) {
        ObjectHero* hero = self->getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
        // The current producer is left out because buildHeroTable shows it in a row of its own,
        // with a remove button.
        if (hero && hero->IsDataReady() && hero != m_producer) m_heroList.push_back(hero);
    }
    // Higher quality first, and within one quality the higher grow rate. Equal heroes may come out
    // in either order, since std::sort is not stable.
    std::sort(m_heroList.begin(), m_heroList.end(), [](const ObjectHero* a, const ObjectHero* b) {
        if (a->GetQuality() != b->GetQuality()) return a->GetQuality() > b->GetQuality();
        return a->GetGrowRate() > b->GetGrowRate();
    });
    buildHeroTable();
}

void GoldFactoryUIView::buildHeroTable() {
    if (!selectNode) return;
    // The two tags are the wrapper of the producer's row and the row itself.
    selectNode->RemoveChildByTag(kStandTag + 1, true);
    selectNode->RemoveChildByTag(kStandTag + 2, true);
    // The old table is cut off from this view before it is dropped, so it cannot ask for cells
    // while the list changes.
    if (m_heroTable) {
        m_heroTable->SetSource(nullptr);
        m_heroTable->SetTableListener(nullptr);
        m_heroTable->RemoveFromParent(true);
        m_heroTable = nullptr;
    }
    const stage::Size window = Window();
    if (m_producer) {
        stage::Node* top = stage::Node::Create();
        top->SetName("producerRow");
        top->SetPosition(0.01f * window.width, 0.77f * window.height);
        selectNode->AddChild(top, 2, kStandTag + 1);
        buildHeroCell(nullptr, m_producer, 0);
        // buildHeroCell returns nothing, so the row is found by the tag it was added under and
        // moved into the wrapper, which gives it its place.
        if (stage::Node* row = selectNode->ChildByTag(kStandTag + 2)) {
            row->RemoveFromParent(false);
            top->AddChild(row);
        }
    }
    // The table begins at 0.11 of the window. With a producer it ends at 0.77, exactly where the
    // producer's row starts; without one it takes that space as well and ends near 0.905.
    const float height = (m_producer ? 0.66f : 0.795f) * window.height;
    m_heroTable = stage::TablePane::Create(this, {0.98f * window.width, height});
    m_heroTable->SetName("heroTable");
    m_heroTable->SetAxis(stage::ScrollAxis::Vertical);
    m_heroTable->SetFillOrder(stage::FillOrder::TopDown);
    m_heroTable->SetTableListener(this);
    m_heroTable->SetPosition(0.01f * window.width, 0.11f * window.height);
    selectNode->AddChild(m_heroTable.Get(), 2);
    m_heroTable->Reload();
}

std::size_t GoldFactoryUIView::numberOfCellsInTableView(stage::TablePane*) {
    // The table asks for cells by this count, so m_heroList must not change without a Reload.
    return m_heroList.size();
}

stage::Size GoldFactoryUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    // The same fractions as in buildHeroCell; change both together, or the rows will overlap or
    // leave gaps.
    return {0.98f * window.width, 0.136f * window.height};
}

stage::TableCell* GoldFactoryUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    // Scrolled-out cells are used again. They still hold the former hero's parts, which is why the
    // children are removed before filling.
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    cell->RemoveAllChildren(true);
    if (index < m_heroList.size()) buildHeroCell(cell, m_heroList[index], index);
    return cell;
}

// A hero row; without a cell the producer's top row, kept under tag kStandTag + 2 of the panel.
void GoldFactoryUIView::buildHeroCell(stage::TableCell* cell, ObjectHero* hero, std::size_t) {
    const stage::Size window = Window();
    const float w = 0.98f * window.width, h = 0.136f * window.height;
    stage::Node* row = cell ? static_cast<stage::Node*>(cell) : stage::Node::Create();
    // Without a cell there is no table to hold the row, so it goes to the panel, where
    // buildHeroTable picks it up.
    if (!cell && selectNode) selectNode->AddChild(row, 2, kStandTag + 2);
    if (stage::NineSlice* panel = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite("ZV_CommonOneBg.png")) {
        panel->SetPreferredSize({w, 0.99f * h});
        panel->SetPosition(0.5f * w, 0.5f * h);
        row->AddChild(panel);
    }
    if (HeroIcon* icon = HeroIcon::CreateHeroIcon(this, hero, 0)) {
        icon->SetPosition(0.12f * w, 0.5f * h);
        row->AddChild(icon);
    }
    stage::TextLabel* name = Label(*row, hero->GetName(-1), 24, {0.22f * w, 0.75f * h});
    name->SetAnchor({0.0f, 0.5f});
    name->SetName("heroName");
    GameHelper::setFontColor(name, hero->GetQuality());
    Label(*row, UiText(kAttackText) + std::to_string(hero->GetPhysicAttack()), 20, {0.22f * w, 0.45f * h})
        ->SetAnchor({0.0f, 0.5f});
    Label(*row, UiText(kHpText) + std::to_string(hero->GetHP()), 20, {0.22f * w, 0.2f * h})->SetAnchor({0.0f, 0.5f});
    GameHelper::addStarToHeroOrItem(row, {0.55f * w, 0.75f * h}, hero->GetQuality(), 0);
    MenuEx* menu = MenuEx::create(9);
    menu->SetPosition(0.0f, 0.0f);
    row->AddChild(menu, 2);
    stage::MenuButton* button = CommonButton();
    // The row stays readable without button pictures, but the hero cannot be chosen.
    if (!button) return;
    button->SetName(cell ? "chooseButton" : "removeButton");
    button->SetPosition(0.85f * w, 0.5f * h);
    button->SetScale(0.8f);
    // The pressed button hands its hero to pushOrpopHero this way. The pointer is not owned.
    button->SetUserData(hero);
    button->SetSelectorName("pushOrpopHero");
    button->SetHandler([this](stage::Node* sender) { pushOrpopHero(sender); });
    menu->AddChild(button);
    Label(*row, UiText(cell ? kChooseCaption : kRemoveCaption), 24, button->Position(), 3);
}

void GoldFactoryUIView::pushOrpopHero(stage::Node* sender) {
    auto* hero = sender ? static_cast<ObjectHero*>(sender->UserData()) : nullptr;
    const GoldFactoryData* own = OwnFactory();
    const int listPos = own ? own->getListPos() : 0;
    // Whether to remove or choose is decided by comparing heroes, not by which button was pressed.
    // The producer's own button takes it out, which is sent as an empty GUID with position -1.
    if (hero && hero == m_producer) {
        SendLogicPacket::ASKChangeProducer(X_GUID(X_GUID::kNone), listPos, -1);
        m_producer = nullptr;
        addSelectHero(false);
    } else if (hero) {
        SendLogicPacket::ASKChangeProducer(hero->GetGUID(), listPos, hero->GetPos());
        // The slot changes at once, without waiting for an answer. addSelectHero also closes the
        // hero list.
        m_producer = hero;
        addSelectHero(true);
    }
    Click();
}

// --- the record ------------------------------------------------------------------------------------

std::string GoldFactoryUIView::getHMS(int t) {
    char digits[32];
    // Padded to nine digits so that the time is in the last six even for small values: 5 becomes
    // 000000005 and reads 00:00:05.
    std::snprintf(digits, sizeof digits, "%09d", t);
    const std::string s = digits;
    // Skips the digits in front of the time. 123184530 skips three and gives 18:45:30; 2012184530
    // has ten digits, skips four and gives the same.
    const std::size_t first = t < 2000000000 ? 3 : 4;
    if (s.size() < first + 4) return s;
    return s.substr(first, 2) + ":" + s.substr(first + 2, 2) + ":" + s.substr(first + 4);
}

void GoldFactoryUIView::onButtonRecord(stage::Node*) {
    // Sounds even when nothing opens, as during a visit.
    Click();
    if (visiting() || !recordNode) return;
    showPanel(recordNode.Get(), true);
    // The old list goes before the empty check, so a record that has become empty does not show
    // former entries.
    recordNode->RemoveChildByTag(kRecordListTag, true);
    const GoldFactoryData* own = OwnFactory();
    const std::vector<FactoryPVPInfo*> records = own ? own->getPvpInfoList() : std::vector<FactoryPVPInfo*>();
    if (records.empty()) return;
    // Grows with the number of records; from four on, 4 * 112 = 448 exceeds the 410 of the pane
    // and the list has to scroll.
    const float height = kRecordRow * static_cast<float>(records.size());
    stage::Node* list = stage::Node::Create();
    list->SetContentSize({kRecordWidth, height});
    float top = height;
    // Walks backwards, so the last stored record stands at the top. Positions count from the
    // bottom, hence top starts at the full height and falls by one row each time.
    for (auto it = records.rbegin(); it != records.rend(); ++it, top -= kRecordRow) {
        const FactoryPVPInfo& record = **it;
        stage::TextLabel* when = Label(*list, UtilTools::getDatestr(static_cast<unsigned>(record.date)) + " " +
                                                  getHMS(record.time),
                                       24, {0.0f, top - 0.4f * kRecordRow});
        when->SetAnchor({0.0f, 0.0f});
        when->SetColor(kGreen);
        when->SetName("recordTime");
        std::string text;
        // The two outcomes have their own texts with different arguments: the first names the
        // land, counted from 1 for the reader, and the second does not.
        if (record.result != 0) {
            const FormatArg args[] = {FormatArg(std::string_view(record.name)), FormatArg(record.landIndex + 1),
                                      FormatArg(1)};
            text = TextFormat::FormatList(UiText(kRecordDone).c_str(), args, 3);
        } else {
            const FormatArg args[] = {FormatArg(std::string_view(record.name)), FormatArg(2)};
            text = TextFormat::FormatList(UiText(kRecordOther).c_str(), args, 2);
        }
        // The box gets its height from an estimate by text length, 28 for each line, because it is
        // fixed before the text is laid out.
        const float lines = text.size() >= kTwoLineBytes ? 2.0f : 1.0f;
        stage::TextLabel* what = stage::TextLabel::Create(text, kFont, 24, {kRecordWidth * 0.94f, 28.0f * lines},
                                                          stage::HAlign::Left);
        what->SetAnchor({0.0f, 1.0f});
        what->SetPosition(0.0f, top - 0.45f * kRecordRow);
        what->SetColor(kYellow);
        what->SetName("recordText");
        list->AddChild(what);
    }
    const stage::Size window = Window();
    stage::ScrollPane* pane = stage::ScrollPane::Create({kRecordWidth, kRecordHeight}, list);
    pane->SetName("recordList");
    pane->SetAxis(stage::ScrollAxis::Vertical);
    pane->SetPosition(0.1f * window.width, 0.23f * window.height);
    recordNode->AddChild(pane, 2, kRecordListTag);
    // Brings the upper end of the list into view, where the last stored record stands.
    pane->SetOffset(pane->MinOffset());
}

// --- panels and buttons ----------------------------------------------------------------------------

void GoldFactoryUIView::onButtonGoods(stage::Node*) {}

void GoldFactoryUIView::onButtonExplain(stage::Node*) {
    showPanel(explainNode.Get(), true);
    Click();
}

void GoldFactoryUIView::onButtonSelect(stage::Node*) {
    if (visiting()) {
        // A fusion with the visited factory's producer.
        if (m_producer) {
            // The count is taken from the label that UpdateStates fills, not from the factory
            // data, so that label must hold a plain number.
            const int n = UtilTools::StringToInt(jiyinNumTxt ? jiyinNumTxt->Text().c_str() : nullptr);
            if (n != 0) {
                // The request is left empty on purpose of its tag: openConfirm fills that in, and
                // the target comes from the friend data on confirmation.
                openConfirm(UiText(kFusionAsk0) + "\n" + UiText(kFusionAsk1) + "\n" + UiText(kFusionAsk2), kFusionTag,
                            this, Pending{});
            } else {
                Tip(UiText(kNoFusion));
            }
        }
        Click();
        return;
    }
    // The hero list is made anew at each opening, so changes among the heroes since the last time
    // are included.
    if (selectNode && !selectNode->IsVisible()) {
        showPanel(selectNode.Get(), true);
        loadAllHeroList();
    }
    Click();
}

void GoldFactoryUIView::onButtonEnergy(stage::Node*) {
    // Closes the panel like onButtonCloseEnergy, but without the click.
    showPanel(energyNode.Get(), false);
}

void GoldFactoryUIView::onButtonCloseEnergy(stage::Node*) {
    showPanel(energyNode.Get(), false);
    Click();
}

void GoldFactoryUIView::onButtonCloseSelect(stage::Node*) {
    showPanel(selectNode.Get(), false);
    Click();
}

void GoldFactoryUIView::onButtonCloseRecord(stage::Node*) {
    showPanel(recordNode.Get(), false);
    Click();
}

void GoldFactoryUIView::onButtonCloseExplain(stage::Node*) {
    showPanel(explainNode.Get(), false);
    Click();
}

void GoldFactoryUIView::onButtonCloseInfo(stage::Node*) {
    // The land widget stays in the hidden panel and goes on ticking until the next opening or a
    // page rebuild replaces it.
    showPanel(infoNode.Get(), false);
    Click();
}

// --- reward pop-up and tutorial --------------------------------------------------------------------

void GoldFactoryUIView::onTip() {
    const DataPool* pool = Pool();
    const RecruitData* recruit = pool ? pool->getRecruitData() : nullptr;
    if (!recruit) return;
    // The pop-up is for one item, so the first id is shown and the rest are ignored.
    const std::vector<int> ids = recruit->getTableID();
    if (ids.empty()) return;
    if (CommonPopView* pop = CommonPopView::createDialog(ids.front(), 1, 1, 0)) AddChild(pop, kDialogZ);
}

void GoldFactoryUIView::guidFUNC() {
    using Hook = guidelinesLayer::Hook<GoldFactoryUIView>;
    // Ties tutorial steps to what a press on the highlighted place does. Step 110 is listed
    // without an action of its own.
    static const Hook kHooks[] = {
        {108, &GoldFactoryUIView::onButtonFactoryOne},
        {109, &GoldFactoryUIView::onButtonFactoryTwo},
        {110, nullptr},
    };
    guidelinesLayer::hostGuide(this, kHooks, m_guideLayer);
}

void GoldFactoryUIView::onButtonFactoryOne(stage::Node*) {
    // Acts like a tap on the first land. Without such a widget addEnergyItem gets null and
    // returns.
    addEnergyItem(landItem(0));
}

void GoldFactoryUIView::onButtonFactoryTwo(stage::Node*) {
    // Starts the first gold item on land 0 directly, without going through an EnergyItem. Star
    // index 0 is the free one, so neither bag nor price needs a check.
    SendLogicPacket::ASKStarProduce(kStart, goldArr[0], 0, kGoldKind, 0);
}

// --- visits ----------------------------------------------------------------------------------------

bool GoldFactoryUIView::sortFriend(const FriendInfo& a, const FriendInfo& b) {
    // Friends with the flag set come first, and within each group the higher level. Equal entries
    // give false both ways, as std::sort requires.
    const bool aFactory = a.flagB != 0, bFactory = b.flagB != 0;
    if (aFactory != bFactory) return aFactory;
    return a.level > b.level;
}

void GoldFactoryUIView::buildVisitList() {
    m_visitList.clear();
    const DataPool* pool = Pool();
    const GoodFriendData* friends = pool ? pool->getGoodFriendData() : nullptr;
    if (!friends) return;
    // The level from which the factory is open, with 25 as the default passed along; friends below
    // it are left out.
    const int needed = MainNavgView::UnlockLevel(kFactoryLine, kDefaultVisitLevel);
    for (const FriendInfo* entry : friends->getFriendList())
        if (entry->level >= needed) m_visitList.push_back(*entry);
    std::sort(m_visitList.begin(), m_visitList.end(), sortFriend);
}

int GoldFactoryUIView::stepVisit(int step) {
    const DataPool* pool = Pool();
    const GoodFriendData* friends = pool ? pool->getGoodFriendData() : nullptr;
    // The place in the list is found from the friend visited now, not from a remembered index
    // alone, because a visit can also begin outside the arrows.
    const X_GUID current = friends ? friends->getGuid() : X_GUID();
    // With no current friend, either arrow starts at the first entry.
    if (!current.IsValid()) return 0;
    for (std::size_t i = 0; i < m_visitList.size(); ++i)
        if (m_visitList[i].guid == current) m_visitIndex = static_cast<int>(i);
    const int count = static_cast<int>(m_visitList.size());
    int next = m_visitIndex + step;
    // Goes round at both ends: with five friends, 4 + 1 becomes 0 and 0 - 1 becomes 4. If the
    // current friend is not in the list, the last known index is used. Callers have ruled out an
    // empty list.
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    return next;
}

void GoldFactoryUIView::visit(int index) {
    if (index < 0 || index >= static_cast<int>(m_visitList.size())) return;
    const FriendInfo& f = m_visitList[static_cast<std::size_t>(index)];
    SendLogicPacket::ASKGoldFactory(1, f.guid);
    if (GoodFriendData* friends = Pool() ? Pool()->getGoodFriendData() : nullptr) {
        // The stored GUID tells stepVisit where to go on from, and together with the position it
        // is the target of a confirmed fusion. Both must change with each visit.
        friends->setGuid(f.guid);
        friends->setPos(f.value8);
    }
    // Redraws at once from what the data pool holds at this moment; the request above has only
    // just been sent.
    onDataUpdate(true);
}

void GoldFactoryUIView::onButtonNextFriendGoldInfo(stage::Node*) {
    // Says that there is nobody to visit instead of stepping through an empty list.
    if (m_visitList.empty()) {
        Tip(UiText(kNoFriends));
        return;
    }
    visit(stepVisit(1));
}

void GoldFactoryUIView::onButtonLastFriendGoldInfo(stage::Node*) {
    if (m_visitList.empty()) {
        Tip(UiText(kNoFriends));
        return;
    }
    visit(stepVisit(-1));
    Click();
}

void GoldFactoryUIView::onButtonMyfactory(stage::Node*) {
    // Ends the visit before the request goes out, so from here on visiting() is false and the next
    // update builds the player's own factory.
    if (DataPool* pool = Pool()) pool->visitFactory = nullptr;
    SendLogicPacket::ASKGoldFactory(0, X_GUID(0));
    Click();
}

stage::LayoutReader::Factory GoldFactoryUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(GoldFactoryUIView::create()); };
}

// --- GoldFactoryUI ---------------------------------------------------------------------------------

GoldFactoryUI::GoldFactoryUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void GoldFactoryUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_GOLDFACTORY_SHOW, GAME_EVENT_GOLDFACTORY_UPDATA, GAME_EVENT_GOLDFACTORY_CLOSE,
                             GAME_EVENT_ITEM_BABY_TIPS, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void GoldFactoryUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Show, update and close are dealt with by the base class; a true result means the event is
    // used up and must not reach the switch.
    if (TakeScreenEvent(event,
                        {GAME_EVENT_GOLDFACTORY_SHOW, GAME_EVENT_GOLDFACTORY_UPDATA, GAME_EVENT_GOLDFACTORY_CLOSE}))
        return;
    switch (event->define->id) {
        case GAME_EVENT_ITEM_BABY_TIPS:
            // The tip event is of interest only while this screen can be refreshed; otherwise it
            // is dropped.
            if (CanRefresh()) static_cast<GoldFactoryUIView*>(m_view)->onTip();
            break;
        case GAME_EVNET_GUIDE_SHOW:
            // A guide event opens or redraws the screen only if TakeGuideStep accepts it.
            if (TakeGuideStep(event)) ShowOrRefresh();
            break;
        default:
            break;
    }
}

void GoldFactoryUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<GoldFactoryUIView>(kLayoutFile, kViewClass); });
}

void GoldFactoryUI::UpData() {
    // The cast relies on OnCreate building this view type, and CanRefresh is asked before the view
    // is touched.
    if (CanRefresh()) static_cast<GoldFactoryUIView*>(m_view)->onDataUpdate(true);
}
