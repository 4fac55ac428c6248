// The server chooser.
#include "SelectServerNode.h"

#include <algorithm>
#include <cstdint>

#include "DataPool.h"
#include "LoadPvrCczImage.h"
#include "MenuEx.h"
#include "ScrollViewEx.h"
#include "ServerListData.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"

namespace {

// Shows a table of recent servers above a table of all servers, two servers to a row, the lower
// one split into pages. init lays out the window and makes one button per page; a page button
// changes m_selectedPage and reloads the lower table. The tables hold no server data of their own:
// they ask back through the table callbacks, and rowsOf reads the current list on every question.
// A press on a server or on the close button hides the node first and then calls the stored
// answer.
constexpr float kItemWidth = 263.0f;
constexpr float kItemHeight = 58.0f;
constexpr float kPageButtonScale = 0.85f;

ServerListData* ServerList() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getServerListData() : nullptr;
}

void PlayClick() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
}

stage::Sprite* Picture(const char* name) {
    // A missing picture becomes a bare sprite, so callers can place and add the result without a
    // null check.
    stage::Sprite* sprite = LoadPvrCczImage::GetSingleton()->CreateSprite(name);
    if (sprite) return sprite;
    sys::ConsoleLog("SelectServerNode: %s is missing", name);
    return stage::Sprite::Create();
}

// A button from two sprite frames, or from the files of those names when a frame is not loaded.
stage::MenuButton* FramesOrFiles(const char* normal, const char* selected, const char* disabled) {
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    // Only the normal frame is looked up; if building from frames still fails, the files are tried
    // next, and an empty button comes last so that callers get an object to place.
    if (loader->getSpriteFrameByName(normal)) {
        if (stage::MenuButton* button = stage::MenuButton::CreateFromFrames(normal, selected, disabled))
            return button;
    }
    if (stage::MenuButton* button = stage::MenuButton::CreateFromFiles(normal, selected, disabled))
        return button;
    sys::ConsoleLog("SelectServerNode: %s is missing", normal);
    return stage::MenuButton::Create(stage::Node::Create());
}

const char* StatePicture(int state) {
    switch (state) {
        case 0:
            return "ZV_server_hot.png";
        case 1:
            return "ZV_server_rim.png";
        case 2:
            return "ZV_server_nor.png";
        case -1:
            return "ZV_server_stop.png";
        default:
            // createItem adds no badge for a state without a picture.
            return nullptr;
    }
}

}  // namespace

SelectServerNode* SelectServerNode::create() {
    SelectServerNode* node = stage::Create<SelectServerNode>();
    return node->init() ? node : nullptr;
}

SelectServerNode::SelectServerNode() {
    TrackAs("SelectServerNode");
    SetName("SelectServerNode");
}

int SelectServerNode::pageCount(std::size_t servers) {
    // Rounds up, so 120 servers give 169 / 50 = 3 pages, 100 give 2 and none give 0.
    return static_cast<int>((servers + kPageSize - 1) / kPageSize);
}

bool SelectServerNode::pageRange(std::size_t servers, int page, std::size_t& begin, std::size_t& end) {
    // Both ends are cleared before the check, so a refused page also leaves an empty range.
    begin = end = 0;
    if (servers == 0 || page < 0 || page >= pageCount(servers)) return false;
    // The remainder goes to page 0, which makes it the only page that can be short. An exact
    // multiple would give an empty page 0, so it takes a full page instead.
    std::size_t newest = servers % kPageSize;
    if (newest == 0) newest = kPageSize;
    // Page 0 holds the newest servers at the end of the file; each later page the block before.
    end = page == 0 ? servers : servers - newest - static_cast<std::size_t>(page - 1) * kPageSize;
    // With 120 servers the newest block is 20: page 0 is [100, 120), page 1 is [50, 100) and page
    // 2 is [0, 50).
    begin = page == 0 ? servers - newest : end - kPageSize;
    return true;
}

std::vector<ServerData*> SelectServerNode::pageServers(const std::vector<ServerData*>& all, int page) {
    std::size_t begin = 0, end = 0;
    if (!pageRange(all.size(), page, begin, end)) return {};
    // Copies the pointers only, so rowsOf can sort the result without changing the order of the
    // list itself.
    return std::vector<ServerData*>(all.begin() + static_cast<std::ptrdiff_t>(begin),
                                    all.begin() + static_cast<std::ptrdiff_t>(end));
}

bool SelectServerNode::init() {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const float w = window.width, h = window.height, H = 0.9f * h;
    m_cellWidth = 0.95f * w;
    m_selectedPage = 0;

    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    stage::Node* background = loader->CreatScale9Sprite("ZV_server_bg.png");
    float backgroundWidth = 0.0f;
    // The cast gives null both for a null node and for a node of another type, so either case
    // takes the plain node below. backgroundWidth then stays 0, and the page strip computed from
    // it gets no width.
    if (auto* nine = dynamic_cast<stage::NineSlice*>(background)) {
        backgroundWidth = nine->OriginalSize().width;
        nine->SetPreferredSize(stage::Size{backgroundWidth, 0.9f * H});
    } else {
        sys::ConsoleLog("SelectServerNode: ZV_server_bg.png is missing");
        background = stage::Node::Create();
        background->SetContentSize(stage::Size{0.0f, 0.9f * H});
        background->SetAnchor(stage::Point{0.5f, 0.5f});
    }
    background->SetName("chooser background");
    background->SetPosition(w / 2.0f, h / 2.0f);
    AddChild(background);

    struct TableRow {
        int title;
        float titleY, height, y;
        stage::Ptr<TableViewEx>* table;
        const char* name;
    };
    // Each row carries the address of the member it fills, so one loop builds both tables. rowsOf
    // tells the tables apart by comparing with m_recentTable, so the members have to be set before
    // the tables are reloaded.
    const TableRow tables[] = {
        {kRecentTitle, 0.92f * H, 0.15f * H, 0.75f * H, &m_recentTable, "recent servers"},
        {kAllTitle, 0.58f * H, 0.44f * H, 0.12f * H, &m_allTable, "all servers"},
    };
    for (const TableRow& row : tables) {
        stage::TextLabel* title =
            stage::TextLabel::Create(UtilTools::GET_TEXT_FROM_LANG(row.title, 0), "Microsoft YaHei", 28.0f);
        title->SetColor(stage::Color3{255, 255, 0});
        title->SetPosition(0.5f * w, row.titleY);
        AddChild(title);
        TableViewEx* table = TableViewEx::create(this, stage::Size{m_cellWidth, row.height});
        table->SetName(row.name);
        table->SetTableListener(this);
        table->SetFillOrder(stage::FillOrder::TopDown);
        table->SetPosition((w - m_cellWidth) / 2.0f, row.y);
        AddChild(table);
        *row.table = table;
    }

    const float stripWidth = 0.94f * backgroundWidth, stripHeight = 0.13f * 0.9f * H;
    stage::Node* strip = loader->CreatScale9Sprite("ZV_ServerTitBg.png");
    if (auto* nine = dynamic_cast<stage::NineSlice*>(strip)) {
        nine->SetPreferredSize(stage::Size{stripWidth, stripHeight});
    } else {
        sys::ConsoleLog("SelectServerNode: ZV_ServerTitBg.png is missing");
        strip = stage::Node::Create();
    }
    strip->SetName("page strip");
    strip->SetPosition(0.5f * w, 0.675f * H);
    sys::ConsoleLog("iconBg's pos is x = %f,y = %f", strip->Position().x, strip->Position().y);
    AddChild(strip);
    stage::Sprite* left = Picture("ZV_Public_Turn_Direction.png");
    left->SetRotation(180.0f);
    left->SetPosition(0.1f * w, strip->Position().y);
    AddChild(left);
    stage::Sprite* right = Picture("ZV_Public_Turn_Direction.png");
    right->SetPosition(0.9f * w, strip->Position().y);
    AddChild(right);

    const ServerListData* list = ServerList();
    const std::size_t servers = list ? list->getAllServerVec().size() : 0;
    // The tables read the list once now; the login screen reloads them on each later opening.
    reloadTables();
    // Without servers there are no page buttons to lay out; m_pageButtons stays empty, which
    // showSelectedPage and updataInfo can handle.
    if (servers == 0) return true;

    // Fills m_pageButtons, which the loop further down puts into the menu and labels, so it has to
    // run first.
    addPageButtons(servers);
    ScrollViewEx* scroll = ScrollViewEx::create(stage::Size{0.88f * stripWidth, stripHeight});
    m_pageScroll = scroll;
    scroll->SetName("page scroll");
    scroll->SetAxis(stage::ScrollAxis::Horizontal);
    stage::Node* layer = stage::Node::Create();
    // Each page gets 105 * 1.28 = 134.4 units of scroll width, so 3 pages make the layer 403.2
    // wide.
    layer->SetContentSize(stage::Size{105.0f * 1.28f * static_cast<float>(pageCount(servers)), 0.2f * h});
    scroll->SetContainer(layer);
    scroll->SetPosition(0.126f * w, 0.55f * h);
    scroll->SetOffset(stage::Point{0.0f, 0.0f});
    AddChild(scroll);

    MenuPEx* pageMenu = MenuPEx::create();
    pageMenu->SetName("page menu");
    pageMenu->SetPosition(0.0f, 0.0f);
    for (std::size_t i = 0; i < m_pageButtons.size(); ++i) {
        stage::MenuButton* button = m_pageButtons[i].Get();
        pageMenu->AddChild(button, 1, static_cast<int>(i));
        std::size_t begin = 0, end = 0;
        // The result needs no check, because there is one button per page and so i is below the
        // page count.
        pageRange(servers, static_cast<int>(i), begin, end);
        // File positions counted from 1.
        const int first = static_cast<int>(begin) + 1, last = static_cast<int>(end);
        stage::TextLabel* label = stage::TextLabel::Create(
            TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kPageLabelText, 1), first, last),
            "Microsoft YaHei", 24.0f);
        label->SetName("page label");
        // The label is not a child of the button but lies beside the menu in the same layer. It
        // can copy the button's position because the menu sits at 0, 0, and its higher order draws
        // it over the button.
        label->SetAnchor(button->Anchor());
        label->SetPosition(button->Position().x, button->Position().y);
        label->SetVisible(button->IsVisible());
        layer->AddChild(label, 2);
    }
    layer->AddChild(pageMenu, 1);

    stage::MenuButton* close = FramesOrFiles("ZV_Public_tit_Close.png", "ZV_Public_tit_Close_1.png", "");
    close->SetName("close button");
    close->SetHandler([this](stage::Node* sender) { onClosePressed(sender); });
    const stage::Size box = background->ContentSize(), closeSize = close->ContentSize();
    // The menu is a child of the background, so this is the background's own top right corner and
    // not a window position.
    close->SetPosition(box.width - closeSize.width / 2.0f, box.height - closeSize.height / 2.0f);
    MenuPEx* closeMenu = MenuPEx::create();
    closeMenu->SetName("close menu");
    closeMenu->SetPosition(0.0f, 0.0f);
    closeMenu->AddChild(close);
    background->AddChild(closeMenu);

    // Needed once here so that the button of page 0 starts out marked.
    showSelectedPage();
    return true;
}

void SelectServerNode::addPageButtons(std::size_t servers) {
    const float h = stage::Stage::Shared().WindowSize().height;
    for (int i = 0; i < pageCount(servers); ++i) {
        stage::MenuButton* button =
            FramesOrFiles("ZV_ServerBtn.png", "ZV_ServerBtn_Sel.png", "ZV_ServerBtn_Sel.png");
        button->SetName("page button");
        button->SetAnchor(stage::Point{0.5f, 0.5f});
        button->SetScale(kPageButtonScale);
        // The width is read unscaled, so the position below multiplies it by the scale. For a
        // width of 100 the scaled width is 85 and the centres fall at 42.5, 136 and 229.5, leaving
        // a gap of a tenth of a button.
        const float width = button->ContentSize().width;
        button->SetPosition(
            kPageButtonScale * width / 2.0f + kPageButtonScale * width * static_cast<float>(i) * 1.1f,
            0.055f * h);
        // The page number itself is stored in the pointer value. It is not an address and must not
        // be dereferenced; updataInfo casts it back through the same integer type.
        button->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
        button->SetHandler([this](stage::Node* sender) { updataInfo(sender); });
        m_pageButtons.push_back(button);
    }
}

void SelectServerNode::showSelectedPage() {
    // All buttons are enabled first, so at most one ends up disabled. The disabled picture is the
    // same as the selected one, so the current page looks pressed and cannot be pressed again.
    for (const auto& button : m_pageButtons) button->SetEnabled(true);
    if (m_selectedPage >= 0 && static_cast<std::size_t>(m_selectedPage) < m_pageButtons.size())
        m_pageButtons[static_cast<std::size_t>(m_selectedPage)]->SetEnabled(false);
}

void SelectServerNode::updataInfo(stage::Node* sender) {
    if (!sender) return;
    m_selectedPage = static_cast<int>(reinterpret_cast<std::intptr_t>(sender->UserData()));
    const ServerListData* list = ServerList();
    // A button left from a longer list names a page that is gone.
    if (!list || m_selectedPage >= pageCount(list->getAllServerVec().size())) m_selectedPage = 0;
    // The recent table does not depend on the page, so only the lower one is reloaded.
    if (m_allTable) m_allTable->Reload();
    showSelectedPage();
}

void SelectServerNode::reloadTables() {
    const ServerListData* list = ServerList();
    // The page is kept across openings unless the list has shrunk below it. An empty list has 0
    // pages, so even page 0 takes this branch. The buttons need a refresh only when the page was
    // reset.
    if (!list || m_selectedPage >= pageCount(list->getAllServerVec().size())) {
        m_selectedPage = 0;
        showSelectedPage();
    }
    if (m_recentTable) m_recentTable->Reload();
    if (m_allTable) m_allTable->Reload();
}

void SelectServerNode::onServerPressed(stage::Node* sender) {
    // Hidden before the answer runs, so a callback that shows the chooser again is not undone. The
    // sender's tag is the server id set in tableCellAtIndex.
    SetVisible(false);
    if (m_answer) m_answer(sender);
    PlayClick();
}

void SelectServerNode::onClosePressed(stage::Node*) {
    SetVisible(false);
    // A null sender tells the listener that nothing was picked, so it has to check before reading
    // a tag.
    if (m_answer) m_answer(nullptr);
    PlayClick();
}

bool SelectServerNode::serverListCompare(const ServerData* a, const ServerData* b) {
    const bool aOpen = a->getState() == 1, bOpen = b->getState() == 1;
    // The state decides before the id: id 8 and id 3 in state 1 come before id 9 in state 2, in
    // the order 8, 3, 9. Equal entries give false both ways, as the sort requires.
    if (aOpen != bOpen) return aOpen;
    return a->getId() > b->getId();
}

stage::Node* SelectServerNode::createItem(const ServerData* server) {
    stage::Node* item = stage::Node::Create();
    item->SetContentSize(stage::Size{kItemWidth, kItemHeight});
    stage::Sprite* background = Picture("ZV_server_item_bg.png");
    background->SetPosition(kItemWidth / 2.0f, kItemHeight / 2.0f);
    item->AddChild(background);

    std::string number = std::to_string(server->getId());
    // The suffix is added up to 999; from 1000 on the number stands alone.
    if (server->getId() < 1000) number += UtilTools::GET_TEXT_FROM_LANG(kServerSuffixText, 0);
    stage::TextLabel* numberLabel = stage::TextLabel::Create(number, "Microsoft YaHei", 22.0f);
    numberLabel->SetName("server number");
    numberLabel->SetHAlign(stage::HAlign::Right);
    numberLabel->SetAnchor(stage::Point{0.0f, 0.5f});
    numberLabel->SetPosition(21.04f, 29.0f);
    item->AddChild(numberLabel);

    stage::TextLabel* name = stage::TextLabel::Create(server->getName(), "Microsoft YaHei", 22.0f);
    name->SetName("server name");
    name->SetColor(stage::Color3{255, 255, 0});
    name->SetPosition(kItemWidth / 2.0f, kItemHeight / 2.0f);
    item->AddChild(name);

    if (const char* badge = StatePicture(server->getState())) {
        stage::Sprite* picture = Picture(badge);
        picture->SetName("server state");
        picture->SetPosition(kItemWidth - 0.7f * picture->ContentSize().width, 29.0f - 3.0f);
        item->AddChild(picture);
    }
    return item;
}

std::vector<ServerData*> SelectServerNode::rowsOf(stage::TablePane* table) const {
    ServerListData* list = ServerList();
    if (!list) return {};
    // Recent servers keep the order of the history and are not sorted. Every other table is
    // treated as the paged one.
    if (table == m_recentTable.Get()) return list->getHistoryServerVec();
    // Works on a local copy, because this const method may be asked before updataInfo or
    // reloadTables has corrected a page that is gone.
    int page = m_selectedPage;
    if (page >= pageCount(list->getAllServerVec().size())) page = 0;
    std::vector<ServerData*> servers = pageServers(list->getAllServerVec(), page);
    // Sorting comes after the page is cut, so it only reorders servers within the page and the
    // page still matches the file positions on its button.
    std::stable_sort(servers.begin(), servers.end(), &SelectServerNode::serverListCompare);
    return servers;
}

std::size_t SelectServerNode::numberOfCellsInTableView(stage::TablePane* table) {
    // Two servers share a row and an odd one gets its own: 5 servers give 3 rows.
    return (rowsOf(table).size() + 1) / 2;
}

stage::Size SelectServerNode::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    return stage::Size{m_cellWidth, kRowHeight};
}

stage::Size SelectServerNode::cellSizeForTable(stage::TablePane*) {
    return stage::Size{m_cellWidth, kRowHeight};
}

stage::TableCell* SelectServerNode::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table->DequeueCell();
    if (cell) {
        // A reused cell still holds the menu of the row it showed before; without this the old
        // buttons would stay under the new ones with their old ids.
        cell->RemoveAllChildren(true);
    } else {
        cell = stage::TableCell::Create();
    }
    const std::vector<ServerData*> servers = rowsOf(table);
    const stage::Point origin = table->Position();
    const stage::Size view = table->ViewSize();
    MenuPEx* menu = MenuPEx::create(stage::Rect{origin, view});
    menu->SetName("server row");
    menu->SetPosition(0.0f, 0.0f);
    // Two items of 263 with a gap of 20 make 546, centred in the cell. For a cell 1000 wide the
    // left item spans 227 to 490 and the right one starts at 510.
    const float xs[2] = {(m_cellWidth - 546.0f) / 2.0f, m_cellWidth / 2.0f + 10.0f};
    for (std::size_t column = 0; column < 2; ++column) {
        // Row 2 shows servers 4 and 5; with only 5 servers the second is out of range and the
        // right half stays empty.
        const std::size_t at = 2 * index + column;
        if (at >= servers.size()) break;
        stage::MenuButton* button = stage::MenuButton::Create(createItem(servers[at]));
        button->SetName("chooser server");
        button->SetTag(servers[at]->getId());
        button->SetAnchor(stage::Point{0.0f, 1.0f});
        // The anchor is the top left corner, so an item 58 high reaches down to 0 and leaves 5 of
        // the 63 units of the row free above it.
        button->SetPosition(xs[column], 58.0f);
        button->SetHandler([this](stage::Node* sender) { onServerPressed(sender); });
        menu->AddChild(button);
    }
    cell->AddChild(menu);
    return cell;
}
