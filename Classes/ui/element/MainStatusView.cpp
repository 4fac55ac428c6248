// The top status bar: binding, the fill from the own player, and its buttons.
#include "MainStatusView.h"

#include <algorithm>
#include <vector>

#include "DataBase.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "arena/RefillOffer.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Stage.h"

namespace {

// Where binding problems are reported from.
constexpr const char* kSourceFile = "mainSatusView.cpp";

constexpr const char* kCombatFont = "n_combat.fnt";
constexpr int kTenThousandText = 1100;
constexpr int kActionPointKind = 2;   // item-table cell 8
constexpr int kActionPointItems = 1;  // the owned-items popup's mode for them
constexpr int kVipBuyLimitCell = 4;
constexpr int kHeadIconCell = 50;
constexpr int kBuyText = 10006;
constexpr stage::Color3 kLevelColor{0, 236, 255};
constexpr float kNameSize = 20.0f;

// Without an event system the event is dropped silently, so a button press then has no effect
// beyond its click sound.
void Push(GAME_EVENT_ID id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id);
}

std::string Count(unsigned n) {
    std::string out;
    GameHelper::getNumber(out, n);
    return out;
}

}  // namespace

MainStatusView::MainStatusView() {
    TrackAs("MainStatusView");
}

// Each handler captures the bare bar pointer and forwards the sender. A selector the bar does not
// know gives an empty handler.
stage::MenuButton::Handler MainStatusView::ResolveSelector(const std::string& selector) {
    if (selector == "onChart") return [this](stage::Node* sender) { onChart(sender); };
    if (selector == "GemAddBtn") return [this](stage::Node* sender) { onButtonBuyPonit(sender); };
    if (selector == "PointAddBtn") return [this](stage::Node* sender) { onButtonChongShow(sender); };
    return {};
}

// Matches a layout name to its member. The name and source file go along to assignMember for its
// reports, and false tells the caller that the bar has no such member.
bool MainStatusView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "HZTxt") return assignMember(m_hzTxt, node, "HZTxt", f);
    if (name == "GoldNum") return assignMember(m_goldNum, node, "GoldNum", f);
    if (name == "GemNum") return assignMember(m_gemNum, node, "GemNum", f);
    if (name == "PointTxt") return assignMember(m_pointTxt, node, "PointTxt", f);
    if (name == "mLevel") return assignMember(m_level, node, "mLevel", f);
    if (name == "mName") return assignMember(m_name, node, "mName", f);
    if (name == "titleBg") return assignMember(m_titleBg, node, "titleBg", f);
    if (name == "playerIcon") return assignMember(m_playerIcon, node, "playerIcon", f);
    if (name == "vipicon") return assignMember(m_vipIcon, node, "vipicon", f);
    if (name == "ExpPross") return assignMember(m_expPross, node, "ExpPross", f);
    if (name == "mNode") return assignMember(m_node, node, "mNode", f);
    if (name == "Headbg") return assignMember(m_headBg, node, "Headbg", f);
    if (name == "paoMadeng") return assignMember(m_paoMadeng, node, "paoMadeng", f);
    if (name == "fightPoint") return assignMember(m_fightPoint, node, "fightPoint", f);
    if (name == "effectNode") return assignMember(m_effectNode, node, "effectNode", f);
    return false;
}

// With false the fill returns at once, so the bar keeps the layout's own content until a caller
// passes true.
void MainStatusView::LayoutLoaded() {
    onDataUpdate(false);
}

// The division drops the remainder: 999999 is written in full, 1000000 becomes 100 plus the
// language text, and 1234567 becomes 123 plus the text.
std::string MainStatusView::FightPowerText(long long power) {
    if (power >= 1000000)
        return std::to_string(power / 10000) + UtilTools::GET_TEXT_FROM_LANG(kTenThousandText, 0);
    return std::to_string(power);
}

// A missing or negative maximum returns before the division. Any progress above zero shows at
// least 0.05, so 1 of 100 gives 0.05 rather than 0.01, 50 of 100 gives 0.5, and 120 of 100 is held
// at 1.
float MainStatusView::ExpFraction(int exp, int maxExp) {
    if (maxExp <= 0) return 0.0f;
    const float x = static_cast<float>(exp) / static_cast<float>(maxExp);
    if (x <= 0.0f) return 0.0f;
    if (x <= 0.05f) return 0.05f;
    if (x >= 1.0f) return 1.0f;
    return x;
}

// Can run any number of times: each widget is tested on its own, so a layout that lacks one still
// gets the others filled.
void MainStatusView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    PlayerData* player = OwnPlayer();
    if (!player) return;

    if (m_level) {
        m_level->SetText(TextFormat::Format("%d", static_cast<int>(player->GetLevel())));
        m_level->SetColor(kLevelColor);
    }
    if (m_name) {
        m_name->SetText(player->getName());
        m_name->SetFontName(kFont);
        m_name->SetFontSize(kNameSize);
    }
    // Both are needed: fillPortrait hangs the button in the one and reads its position from the
    // other, testing neither.
    if (m_playerIcon && m_titleBg) fillPortrait(*player);

    if (m_vipIcon) {
        const VIPData* vip = player->getVIPData();
        // Frames are numbered one below the level, so VIP 1 shows "ZV_vip_0.png". Level 0 or
        // missing VIP data hides the badge.
        if (vip && vip->getVipLvl() > 0) {
            const std::string frame = TextFormat::Format("ZV_vip_%d.png", vip->getVipLvl() - 1);
            if (!m_vipIcon->SetFrameByName(frame)) GAME_LOG(0, "status bar: no frame %s", frame.c_str());
            m_vipIcon->SetVisible(true);
        } else {
            m_vipIcon->SetVisible(false);
        }
        m_vipIcon->SetScale(1.0f);
    }

    if (m_goldNum) {
        // The clamp must come before the cast: a gold value of -1 would otherwise turn into
        // 4294967295.
        m_goldNum->SetText(Count(static_cast<unsigned>(std::max(player->GetGold(), 0))));
        m_goldNum->SetFontName(kFont);
    }
    if (m_gemNum) {
        m_gemNum->SetText(Count(player->GetGem()));
        m_gemNum->SetFontName(kFont);
    }

    if (m_expPross) {
        const float x = ExpFraction(player->GetExp(), player->GetMaxExpWithLevel(-1));
        // The exact comparison works because ExpFraction returns a literal zero for an empty bar
        // and at least 0.05 otherwise.
        if (x == 0.0f) {
            m_expPross->SetVisible(false);
        } else {
            m_expPross->SetVisible(true);
            m_expPross->SetInsets(stage::NineSlice::Insets{0.0f, 0.0f, 8.0f, 8.0f});
            // A fraction of 0.5 gives a width of 45, and the smallest visible bar, at 0.05, is 4.5
            // wide.
            m_expPross->SetPreferredSize(stage::Size{x * kExpBarWidth, kExpBarHeight});
        }
    }

    if (m_hzTxt) {
        m_hzTxt->SetText(Count(player->getBadge()));
        m_hzTxt->SetFontName(kFont);
    }
    if (m_fightPoint) {
        // A font that fails to load is only logged; the text is set either way.
        if (!m_fightPoint->SetFontFile(kCombatFont))
            GAME_LOG(0, "status bar: no bitmap font %s", kCombatFont);
        m_fightPoint->SetText(FightPowerText(player->GetCombatPower()));
    }
    if (m_pointTxt) {
        m_pointTxt->SetText(
            TextFormat::Format("%d/%d", player->GetActionPoint(), player->GetActionPointMax()));
        m_pointTxt->SetFontName(kFont);
    }
    AddArmatures();
}

void MainStatusView::fillPortrait(PlayerData& player) {
    // The old button goes first, so a refresh never stacks two portraits. It also means that a
    // missing table row or picture leaves the bar with no portrait button.
    m_titleBg->RemoveChildByTag(kPortraitTag);
    const DBRecord row = player.getHeadIconTable();
    if (!row) return;
    const std::string name = TextFormat::Format("zhfx_%s", row.GetText(kHeadIconCell, ""));
    // The same name serves as a cached sprite frame or as a file; the cache decides which maker is
    // used.
    const bool cached = stage::Stage::Shared().SpriteFrames().Find(name) != nullptr;
    stage::MenuButton* item = cached ? stage::MenuButton::CreateFromFrames(name, name)
                                     : stage::MenuButton::CreateFromFiles(name, name);
    if (!item) {
        GAME_LOG(0, "status bar: no portrait %s", name.c_str());
        return;
    }
    MenuEx* menu = MenuEx::create(kPortraitPriority);
    menu->SetTag(kPortraitTag);
    menu->SetPosition(0.0f, 0.0f);
    item->SetScale(kPortraitScale);
    // The menu sits at the origin of its parent, so the icon's position can be used for the item
    // unchanged.
    item->SetPosition(m_playerIcon->Position());
    item->SetHandler([this](stage::Node* sender) { onButtonPlayerInfo(sender); });
    menu->AddChild(item);
    m_titleBg->AddChild(menu);
}

void MainStatusView::AddArmatures() {
    stage::Stage& stage = stage::Stage::Shared();
    const stage::Size window = stage.WindowSize();
    const stage::Point centre{window.width / 2.0f, window.height / 2.0f};
    // The stored pointer marks the animation as made. While it is null, because creation failed or
    // the effect node was absent, the next refresh tries again.
    if (!m_title1 && m_effectNode) {
        if (stage::Skeleton* title = stage::Skeleton::Create(kTitleArmature)) {
            title->PlayIndex(0);
            title->SetPosition(centre);
            // Only the height is stretched: a frame 1920 high gives a vertical scale of 2.
            title->SetScaleY(stage.FrameSize().height / 960.0f);
            m_effectNode->AddChild(title, 100);
            m_title1 = title;
        }
    }
    // This one hangs on the bar itself, so it does not depend on the effect node, and it plays
    // animation 2 of the same armature.
    if (!m_title2) {
        if (stage::Skeleton* title = stage::Skeleton::Create(kTitleArmature)) {
            title->PlayIndex(2);
            title->SetPosition(centre);
            AddChild(title, 200);
            m_title2 = title;
        }
    }
}

void MainStatusView::playClick() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
}

void MainStatusView::onButtonPlayerInfo(stage::Node*) {
    if (!m_enabled) return;
    Push(GAME_EVENT_USER_INFO_SHOW);
    playClick();
}

void MainStatusView::onButtonChongShow(stage::Node*) {
    if (!m_enabled) return;
    // Set before the event is pushed, so the tab is already chosen whenever the event gets
    // handled.
    SecretStoreUIView::s_beginType = kRechargeTab;
    Push(GAME_EVENT_SECRETSTORE_SHOW);
    playClick();
}

// Unlike the other buttons, this one does not look at m_enabled. The message mark is hidden and
// its actions stopped, but it stays a child and can be shown again.
void MainStatusView::onChart(stage::Node*) {
    if (stage::Node* mark = ChildByTag(kMessageMarkTag)) {
        mark->SetVisible(false);
        mark->StopAllActions();
    }
    Push(GAME_EVENT_MESSAGE_SHOW);
    playClick();
}

void MainStatusView::onButtonBuyPonit(stage::Node*) {
    if (!m_enabled) return;
    const PlayerData* player = OwnPlayer();
    // Without a player or VIP data the offer is still shown, with 0 bought and a limit of 0.
    const VIPData* vip = player ? player->getVIPData() : nullptr;
    refill::Offer offer;
    offer.itemClass = kActionPointKind;
    offer.useItemType = kActionPointItems;
    offer.buyText = kBuyText;
    offer.bought = vip ? vip->getPhysicalTimes() : 0;
    offer.limit = vip && vip->getVipRow() ? vip->getVipRow().GetInt(kVipBuyLimitCell, 0) : 0;
    refill::Show(*this, this, offer);
    playClick();
}

void MainStatusView::dialogDidClick(int button, ModalDialogView* dialog) {
    // The purchase packet is sent only if refill::Answer runs the callback. When it returns false
    // the click was not dealt with there, and the dialog, if there is one, is closed here.
    if (!refill::Answer(button, dialog, [] { SendLogicPacket::BuyActionPoint(); }) && dialog)
        dialog->closeDialogView();
}

stage::LayoutReader::Factory MainStatusViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MainStatusView::create()); };
}
