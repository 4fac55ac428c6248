// The guild name pop-up: binding, the two layouts, the name box and the gated request.
#include "guild/FactionCreateUIView.h"

#include <utility>

#include "DataPool.h"
#include "EventSystem.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "campaign/CampaignLookups.h"
#include "guild/GuildNameBox.h"
#include "guild/GuildRules.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;

namespace {

// Runs one pop-up with two uses, creating a guild or renaming the own one, picked by the static
// CREATE_LAYER_TYPE. The type must be set before the show, since LayoutLoaded reads it to pick the
// texts and onButtonCreate reads it again to pick the request. Typed text reaches m_name only
// through the check in InputReturned, and m_name is what gets sent. The gate then holds further
// presses until the close event reaches the controller, which opens it.
constexpr const char* kSourceFile = "jni/../../Classes/ui/FactionCreateUIView";
constexpr stage::Color3 kPlaceholderColour{255, 215, 0};
constexpr stage::Color3 kCardColour{255, 97, 0};
constexpr stage::Color3 kEnoughColour{50, 220, 50};
constexpr stage::Color3 kLackingColour{225, 0, 0};

void SetLabel(stage::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetFontName(FactionCreateUIView::kFont);
    label->SetText(text);
}

void Hide(stage::Node* node) {
    if (node) node->SetVisible(false);
}

// Without a data pool or a bag the count is 0, which showRename paints in the lacking colour.
int CardsInBag() {
    DataPool* pool = DataPool::GetSingletonPtr();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    return bag ? bag->getItemNumByTableId(guildrules::kRenameCard) : 0;
}

}  // namespace

int FactionCreateUIView::CREATE_LAYER_TYPE = FactionCreateUIView::kCreate;

FactionCreateUIView::FactionCreateUIView() {
    TrackAs("FactionCreateUIView");
}

FactionCreateUIView::~FactionCreateUIView() {
    // The box may still be held elsewhere when the view goes, so it must lose its pointer to this
    // listener.
    if (m_nameBox) m_nameBox->SetListener(nullptr);
}

stage::MenuButton::Handler FactionCreateUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonCreate") return [this](stage::Node* sender) { onButtonCreate(sender); };
    return {};
}

bool FactionCreateUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"mTitleLB", &mTitleLB},   {"mDescLB", &mDescLB},         {"mPriceLB", &mPriceLB},
        {"mCreateLB", &mCreateLB}, {"mCardLB", &mCardLB},         {"mCardTextLB", &mCardTextLB},
        {"mNeedLB", &mNeedLB},     {"mNeedTextLB", &mNeedTextLB},
    };
    for (const auto& [key, member] : labels)
        if (name == key) return assignMember(*member, node, key, f);
    if (name == "mGemSP") return assignMember(mGemSP, node, "mGemSP", f);
    if (name == "mNameEditSP") return assignMember(mNameEditSP, node, "mNameEditSP", f);
    return false;
}

void FactionCreateUIView::LayoutLoaded() {
    if (CREATE_LAYER_TYPE == kCreate) {
        showCreate();
    } else {
        showRename();
    }
    SetLabel(mDescLB.Get(), UiText(kDescText));
    // Without the edit sprite there is nothing to build the box from, and m_nameBox stays null;
    // the destructor allows for that.
    if (!mNameEditSP) return;
    m_nameBox = guildui::CreateNameBox(*mNameEditSP, UiText(kPlaceholderText), kPlaceholderColour, this);
    m_nameBox->SetName("nameBox");
    AddChild(m_nameBox.Get());
}

void FactionCreateUIView::showCreate() {
    SetLabel(mTitleLB.Get(), UiText(kCreateTitleText));
    SetLabel(mCreateLB.Get(), UiText(kCreateButtonText));
    if (mPriceLB) {
        mPriceLB->SetFontName(kFont);
        // Without a price the laid-out text stays.
        if (const int price = guildrules::CreationPrice(); price != 0)
            mPriceLB->SetText(TextFormat::Format("%d", price));
    }
    // One layout carries the nodes of both uses, so each use hides what belongs to the other: the
    // card labels here, the gem and the price in showRename.
    for (stage::TextLabel* label : {mCardLB.Get(), mCardTextLB.Get(), mNeedLB.Get(), mNeedTextLB.Get()})
        Hide(label);
}

void FactionCreateUIView::showRename() {
    SetLabel(mTitleLB.Get(), UiText(kRenameTitleText));
    SetLabel(mCreateLB.Get(), UiText(kRenameButtonText));
    Hide(mGemSP.Get());
    Hide(mPriceLB.Get());
    SetLabel(mCardLB.Get(), UiText(kCardText));
    const std::string cardName =
        TableRowByKey(guildrules::kCommonItemTable, guildrules::kRenameCard).GetText(1, "");
    // A rename takes one card, so the text is the card's name from the item table followed by
    // "*1".
    SetLabel(mCardTextLB.Get(), TextFormat::Format("%s *%d", cardName, 1));
    if (mCardTextLB) mCardTextLB->SetColor(kCardColour);
    SetLabel(mNeedLB.Get(), UiText(kNeedText));
    const int cards = CardsInBag();
    SetLabel(mNeedTextLB.Get(), TextFormat::Format("%d", cards));
    // From one card up the number shows in the enough colour, at 0 in the lacking one. This only
    // informs: the button doesn't look at the count.
    if (mNeedTextLB) mNeedTextLB->SetColor(cards >= 1 ? kEnoughColour : kLackingColour);
}

bool FactionCreateUIView::nameLegal(const std::string& text) {
    return guildrules::NameLegal(text);
}

// Keeps the box and m_name in step. A legal text is stored; an illegal one is replaced in the box
// by the last legal name. If "Lions" passed and the next text fails, the box shows "Lions" again
// and m_name is unchanged.
void FactionCreateUIView::InputReturned(stage::TextInput& input) {
    if (&input != m_nameBox.Get()) return;
    if (nameLegal(input.Text())) {
        m_name = input.Text();
    } else {
        input.SetText(m_name);
    }
}

void FactionCreateUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_FACTION_CREATE_CLOSE);
    Click();
}

// The name check comes before the gate in the condition, so an illegal name doesn't use up the one
// press. Click runs whether or not a request went out.
void FactionCreateUIView::onButtonCreate(stage::Node*) {
    // The price and the card are the server's to check.
    if (nameLegal(m_name) && m_gate.Pass()) {
        if (CREATE_LAYER_TYPE == kCreate) {
            SendLogicPacket::ASKFactionCreate(m_name);
        } else {
            SendLogicPacket::ASKModifyFactionName(m_name);
        }
    }
    Click();
}

stage::LayoutReader::Factory FactionCreateUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FactionCreateUIView::create()); };
}

// --- FactionCreateUI -------------------------------------------------------------------------------

FactionCreateUI::FactionCreateUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void FactionCreateUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_FACTION_CREATE_SHOW);
    m_careEvents.push_back(GAME_EVENT_FACTION_CREATE_UPDATA);
    m_careEvents.push_back(GAME_EVENT_FACTION_CREATE_CLOSE);
}

void FactionCreateUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    switch (event->define->id) {
        case GAME_EVENT_FACTION_CREATE_UPDATA:
            UpdateData();
            return;
        case GAME_EVENT_FACTION_CREATE_CLOSE:
            // Both answers close the screen through here: the press they answered is done.
            if (auto* view = dynamic_cast<FactionCreateUIView*>(m_view)) view->gate().Open();
            // Leaves the switch instead of returning, because the close event must still reach
            // TakeScreenEvent below.
            break;
        default:
            break;
    }
    TakeScreenEvent(event, {GAME_EVENT_FACTION_CREATE_SHOW, kNoEvent, GAME_EVENT_FACTION_CREATE_CLOSE});
}

void FactionCreateUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FactionCreateUIView>(kLayoutFile, kViewClass); });
}

void FactionCreateUI::UpdateData() {
    if (!CanRefresh()) return;
    // The view's onDataUpdate is empty, so an update event changes nothing on this screen.
    static_cast<FactionCreateUIView*>(m_view)->onDataUpdate(true);
}
