// The story dialogue layer: building one line's display and advancing through the conversation.
#include "DialogLayer.h"

#include "DataPool.h"
#include "DialogData.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "LoadPvrCczImage.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "UtilTools.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// Draw order inside the root node.
constexpr int kDimZ = 0;
constexpr int kMenuZ = 1;
// The portrait lies under the text box, so wherever the two overlap the box covers the picture and
// the line stays readable.
constexpr int kPortraitZ = 2;
constexpr int kBoxZ = 3;
constexpr int kNameZ = 4;

// Gives an empty name when there is no player data, so the speaker label is still built, just
// blank.
std::string OwnName() {
    const PlayerData* player = OwnPlayer();
    return player ? player->getName() : std::string();
}

}  // namespace

DialogLayer* DialogLayer::createLayer(int firstLine, CellHandler callback, stage::Node* sender, bool flag,
                                      int conversation) {
    // Any negative line lies outside every conversation, not only the -1 that callers pass.
    if (firstLine < 0) return nullptr;
    DialogLayer* layer = stage::Create<DialogLayer>();
    if (!layer->initGuideLayer(firstLine, std::move(callback), sender, flag, conversation)) return nullptr;
    return layer;
}

DialogLayer::DialogLayer() {
    TrackAs("DialogLayer");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);
}

// The starting line, conversation and scale must be stored before initLayer, which reads all three
// while it builds the first display. The callback and sender are kept untouched until the
// conversation ends.
bool DialogLayer::initGuideLayer(int firstLine, CellHandler callback, stage::Node* sender, bool flag,
                                 int conversation) {
    m_currentLine = firstLine;
    m_callback = std::move(callback);
    m_sender = sender;
    m_flag = flag;
    m_conversation = conversation;
    m_scale = GlobalData::Scale();
    initLayer(0);
    return true;
}

// Turns an index outside the loaded rows into a null record, so callers need no range check of
// their own. initLayer then falls back on the defaults it passes to each read, and
// guideMenuItemCallback takes the null record as the end of the conversation.
DBRecord DialogLayer::rowAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_rows.size())) return DBRecord();
    return m_rows[static_cast<std::size_t>(index)];
}

// Throws the old display away and builds a new one under a fresh root node. The text is taken from
// m_currentLine and not from the parameter, so a caller has to set that member first, as
// guideMenuItemCallback does before it passes the same index here.
void DialogLayer::initLayer(DIALOGDIRECTION line) {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const float w = window.width;
    const float h = window.height;
    const float s = m_scale;

    if (m_textLabel) {
        m_textLabel->RemoveFromParent(true);
        m_textLabel.Reset();
    }
    // Everything drawn for a line hangs on this one node, the dim layer and menu included, so
    // removing it clears the whole display and nothing piles up from line to line.
    if (m_root) m_root->RemoveFromParent(true);
    m_root = stage::Node::Create();
    m_root->SetName("dialogRoot");
    AddChild(m_root.Get());

    m_dimLayer = stage::ColorLayer::Create(stage::Color4{0, 0, 0, 200});
    m_root->AddChild(m_dimLayer.Get(), kDimZ);
    m_menu = stage::Menu::Create();
    m_menu->SetPosition(0.0f, 0.0f);
    m_root->AddChild(m_menu.Get(), kMenuZ);

    const DataPool* pool = DataPool::GetSingletonPtr();
    const DialogData* dialogs = pool ? pool->getDialogData() : nullptr;
    // Without dialogue data the rows become empty; the layer then shows no text, and the next
    // finished touch ends the conversation.
    m_rows = dialogs ? dialogs->getTableData(m_conversation) : std::vector<DBRecord>();
    const DBRecord speakerRow = rowAt(line);
    const DBRecord textRow = rowAt(m_currentLine);
    m_currentText = textRow.GetText(kCellText, "");
    const int side = speakerRow.GetInt(kCellSide, 0);

    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    if (stage::Sprite* portrait = loader->CreateSprite(speakerRow.GetText(kCellPortrait, ""))) {
        portrait->SetName("portrait");
        // Side 1 stands left and side 2 right: in a window 1000 wide the portrait goes to x 260 or
        // 740. Any other value puts it at x 0.
        const float x = side == 1 ? 0.26f * w : side == 2 ? 0.74f * w : 0.0f;
        portrait->SetPosition(x, 0.35f * h);
        portrait->SetScale(s);
        m_root->AddChild(portrait, kPortraitZ);
    } else {
        GAME_LOG(0, "humanSprite");
    }

    const stage::Size box{0.98f * w, 0.15f * h};
    // The box is centred on this point, so with a height of 0.15 of the window it reaches from
    // 0.075 to 0.225 of the window's height.
    const stage::Point boxAt{0.5f * w, 0.15f * h};
    if (stage::NineSlice* back = loader->CreatScale9Sprite("ZV_Dialog_Bg.png")) {
        back->SetName("dialogBox");
        back->SetPreferredSize(box);
        back->SetAnchor(stage::Point{0.5f, 0.5f});
        back->SetPosition(boxAt);
        m_root->AddChild(back, kBoxZ);
    }

    // The player speaks on the left under the own name; everyone else on the right.
    const bool player = side == 1;
    const std::string speaker = player ? OwnName() : UtilTools::GET_TEXT_FROM_LANG(kSpeakerText, 0);
    stage::TextLabel* name = stage::TextLabel::Create(speaker, kFont, kFontSize);
    name->SetName("speaker");
    name->SetAnchor(stage::Point{0.5f, 0.5f});
    name->SetScale(s);
    // The name is shifted from the middle of the box. In a window 1000 wide at scale 1 the box is
    // 980 wide and the shift 254.8, which puts the player's name at x 245.2 and any other
    // speaker's at 754.8.
    const float dx = (player ? -0.26f : 0.26f) * box.width * s;
    name->SetPosition(boxAt.x + dx, boxAt.y + 0.38f * box.height * s);
    m_root->AddChild(name, kNameZ);

    // The label gets a fixed area, so a long line wraps inside the box: it starts at 0.08 of the
    // window's width and is 0.833 of it wide, ending near 0.913, while the box ends at 0.99.
    m_textLabel = stage::TextLabel::Create(m_currentText, kFont, kFontSize,
                                           stage::Size{0.85f * box.width, 0.85f * box.height},
                                           stage::HAlign::Left, stage::VAlign::Top);
    m_textLabel->SetName("line");
    m_textLabel->SetAnchor(stage::Point{0.0f, 0.5f});
    m_textLabel->SetPosition(0.08f * w, boxAt.y);
    m_root->AddChild(m_textLabel.Get(), kLineZ);

    stage::TextLabel* hint =
        stage::TextLabel::Create(UtilTools::GET_TEXT_FROM_LANG(kContinueText, 1), kFont, kFontSize);
    hint->SetName("continueHint");
    hint->SetColor(stage::Color3{255, 255, 0});
    hint->SetAnchor(stage::Point{0.5f, 0.5f});
    hint->SetPosition(0.75f * box.width, boxAt.y - box.height / 5.0f);
    m_root->AddChild(hint, kLineZ);
    if (stage::Sprite* arrow = loader->CreateSprite("ZV_Public_Yellow_Jiantou.png")) {
        arrow->SetName("continueArrow");
        arrow->SetScale(0.7f);
        arrow->SetFlipX(true);
        arrow->SetAnchor(stage::Point{0.0f, 0.5f});
        // The hint is anchored at its middle and the arrow at its left edge, so half the hint's
        // width sets the arrow directly behind the text, whatever length the language gives it.
        arrow->SetPosition(hint->Position().x + hint->ContentSize().width / 2.0f, hint->Position().y);
        m_root->AddChild(arrow, kLineZ);
    }
}

void DialogLayer::guideMenuItemCallback(stage::Node*) {
    stage::Ptr<DialogLayer> keep(this);  // the opener's callback may take its view, and us, away
    const int line = m_currentLine;
    const int next = line + 1;
    // Stored before initLayer runs, because the new display takes its text from this member.
    m_currentLine = next;
    const DBRecord row = rowAt(line);
    // A conversation whose end marker is never reached ends after its last row.
    const bool over = !row || next >= static_cast<int>(m_rows.size()) || next == row.GetInt(kCellEnd, -1);
    if (!over) {
        initLayer(next);
        return;
    }
    // The opener is told while the layer is still in place, and the layer leaves afterwards. The
    // sender is a plain pointer, so its node has to live until this call.
    m_callback.Run(m_sender);
    RemoveFromParent(true);
}

// The menu is offered the touch first and gets the later phases only if it took the beginning.
// Whatever the menu does, the end of the touch moves the conversation on.
bool DialogLayer::OnTouch(const stage::TouchEvent& touch) {
    using stage::TouchPhase;
    switch (touch.phase) {
        case TouchPhase::Began:
            m_menuClaimed = m_menu && m_menu->OnTouch(touch);
            return true;  // every touch: nothing beneath the conversation is touched
        case TouchPhase::Moved:
            if (m_menuClaimed && m_menu) m_menu->OnTouch(touch);
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (m_menuClaimed && m_menu) m_menu->OnTouch(touch);
            // Cleared before advancing, since initLayer replaces the menu and the new one has not
            // seen the start of this touch. After the advance the layer may already be gone, so no
            // member is used from there on.
            m_menuClaimed = false;
            guideMenuItemCallback(nullptr);
            return true;
    }
    return true;
}
