// The reward and draw-result pop-up: its three layouts, its entries and its close button.
#include "CommonPopView.h"

#include <algorithm>
#include <iterator>

#include "DataPool.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "Item.h"
#include "ItemEquip.h"
#include "LoadPvrCczImage.h"
#include "MenuEx.h"
#include "ObjectManager.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/Actions.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// Builds a pop-up panel that shows draw results or a list of rewards. Each createDialog overload
// stores its arguments and then runs one of three layouts: initDialog for draw results, initlist
// for rewards told apart by id, initNewList for rewards with explicit kinds. Every layout calls
// buildFrame first, because it creates the m_panel that the others measure and fill, then adds its
// entries and finally the close button. An entry whose data cannot be found is logged and left
// out, and the panel still opens.
constexpr const char* kFont = "Microsoft YaHei";
constexpr int kHeroQualityCell = 5;
constexpr int kHeroNameCell = 2;
constexpr int kHeroLevelCell = 6;
constexpr int kHeroPortraitCell = 50;
// Takes the place of the quality colours for the medal, gold and gem labels of initlist.
constexpr stage::Color3 kListColour{255, 127, 0};

const char* UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 1);
}

stage::Size Window() {
    return stage::Stage::Shared().WindowSize();
}

// The preview object of an item id: the common goods' one, else the equipment's, else a new item.
const Item* Preview(int id) {
    const DataPool* pool = DataPool::GetSingletonPtr();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    // Ids of 0 and below are turned away before the cast, which would make a negative id a huge
    // unsigned one.
    if (!objects || id <= 0) return nullptr;
    const auto tableId = static_cast<unsigned>(id);
    if (const Item* item = objects->FindFakeItem(tableId, ObjectManager::common)) return item;
    if (const Item* item = objects->FindFakeItem(tableId, ObjectManager::equipment)) return item;
    return objects->CreateItem(id, X_GUID());
}

stage::TextLabel* Label(const std::string& text, float size) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetAnchor(stage::Point{0.5f, 0.5f});
    return label;
}

}  // namespace

// One table id for all places: a nonzero m_tableId makes initDialog use it for each entry instead
// of the ids in m_results.
CommonPopView* CommonPopView::createDialog(int tableId, int kind, int count, int mode) {
    CommonPopView* view = stage::Create<CommonPopView>();
    view->m_tableId = tableId;
    view->m_kind = kind;
    view->m_count = count;
    view->m_mode = mode;
    return view->initDialog() ? view : nullptr;
}

// Sets no table id, so each result brings its own, and initDialog shows no more entries than there
// are results.
CommonPopView* CommonPopView::createDialog(std::vector<GoodsItem> results, int kind, int count, int mode) {
    CommonPopView* view = stage::Create<CommonPopView>();
    view->m_results = std::move(results);
    view->m_kind = kind;
    view->m_count = count;
    view->m_mode = mode;
    return view->initDialog() ? view : nullptr;
}

// No kinds are given here; initlist derives them from the ranges of the ids.
CommonPopView* CommonPopView::createDialog(std::vector<int> ids, std::vector<int> amounts,
                                           ModalDialogDelegate* delegate) {
    CommonPopView* view = stage::Create<CommonPopView>();
    view->m_rewardIds = std::move(ids);
    view->m_rewardAmounts = std::move(amounts);
    view->m_delegate = delegate;
    return view->initlist() ? view : nullptr;
}

// ids, amounts and kinds are parallel lists: entry i is made of element i of each. The mode only
// decides whether the panel may grow with the number of entries.
CommonPopView* CommonPopView::createDialog(std::vector<int> ids, std::vector<int> amounts,
                                           std::vector<int> kinds, ModalDialogDelegate* delegate, int mode) {
    CommonPopView* view = stage::Create<CommonPopView>();
    view->m_rewardIds = std::move(ids);
    view->m_rewardAmounts = std::move(amounts);
    view->m_rewardKinds = std::move(kinds);
    view->m_delegate = delegate;
    view->m_mode = mode;
    return view->initNewList() ? view : nullptr;
}

CommonPopView::CommonPopView() {
    TrackAs("CommonPopView");
}

// Gives horizontal centres as shares of the panel's width. The result can be shorter than `count`:
// five narrow places give the three of {0.2, 0.5, 0.8}, so callers must cap their loops before
// indexing. The vectors are static, so the returned reference stays valid.
const std::vector<float>& CommonPopView::Places(std::size_t count, bool wide) {
    static const std::vector<float> kNone;
    static const std::vector<float> kNarrow[] = {{0.5f}, {0.35f, 0.65f}, {0.2f, 0.5f, 0.8f}};
    static const std::vector<float> kWide[] = {
        {0.5f}, {0.35f, 0.65f}, {0.25f, 0.5f, 0.75f}, {0.2f, 0.4f, 0.6f, 0.8f}};
    // Zero needs its own case, since the "- 1" below would wrap around to a huge index.
    if (count == 0) return kNone;
    if (wide) return kWide[std::min(count, std::size(kWide)) - 1];
    return kNarrow[std::min(count, std::size(kNarrow)) - 1];
}

void CommonPopView::buildFrame(float share) {
    const stage::Size window = Window();
    // `share` is the panel's part of the window's height: 0.4 in a window of 1000 by 600 gives 980
    // by 240.
    const stage::Size size{0.98f * window.width, share * window.height};
    stage::NineSlice* back = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite("ZV_Dialog_Bg.png");
    if (back) {
        back->SetPreferredSize(size);
        m_panel = back;
    } else {
        GAME_LOG(0, "pSpriteBg is missing (ZV_Dialog_Bg.png)");
        m_panel = stage::Node::Create();  // the entries and the way out still need their place
        m_panel->SetContentSize(size);
    }
    m_panel->SetName("popPanel");
    m_panel->SetAnchor(stage::Point{0.5f, 0.5f});
    m_panel->SetPosition(0.5f * window.width, 0.5f * window.height);
    AddChild(m_panel.Get());

    stage::TextLabel* title = Label(UiText(kTitleText), 30.0f);
    title->SetName("popTitle");
    title->SetPosition(0.5f * size.width, 0.9f * size.height);
    m_panel->AddChild(title, 2);

    // The panel opens by growing from nothing. Scale does not change the content size, so the
    // layouts can measure the panel at once, before the animation has run.
    m_panel->SetScale(0.0f);
    m_panel->RunAction(stage::act::ScaleTo(kPopIn, 1.0f));
}

// `y` is the height of the button's centre as a share of the panel's height, counted from the
// bottom.
void CommonPopView::addCloseButton(float y) {
    const stage::Size size = m_panel->ContentSize();
    m_closeMenu = MenuEx::create(kCloseMenuPriority);
    m_closeMenu->SetName("popCloseMenu");
    m_closeMenu->SetPosition(0.0f, 0.0f);
    m_panel->AddChild(m_closeMenu.Get(), 3);
    stage::MenuButton* close =
        makeButton("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", stage::Size{160.0f, 60.0f},
                   &ModalDialogView::cancelMenuItemCallback);
    close->SetName("popClose");
    close->SetPosition(0.5f * size.width, y * size.height);
    m_closeMenu->AddChild(close);
    stage::TextLabel* label = Label(UiText(kCloseText), 26.0f);
    label->SetName("popCloseLabel");
    // The label is a child of the panel and the button a child of the menu. They share coordinates
    // because the menu sits at the panel's origin.
    label->SetPosition(close->Position());
    m_panel->AddChild(label, 4);
}

stage::Menu* CommonPopView::offerTouch(const stage::TouchEvent& touch) {
    // Returns the menu only when it accepted the touch; null tells the caller that the close
    // button did not want it.
    if (m_closeMenu && m_closeMenu->OnTouch(touch)) return m_closeMenu.Get();
    return nullptr;
}

// Adds a frame, a picture over it and a label below, all placed relative to the centre `at`.
// `scale` applies to the two pictures and to the label's distance, not to its font. The label
// takes `colour` if given, else the colour of `labelQuality`; with null and -1 it keeps its
// default.
void CommonPopView::addReward(stage::Point at, float scale, int quality, const std::string& icon,
                              const std::string& label, const stage::Color3* colour, int labelQuality,
                              float fontSize) {
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    std::string frameName;
    GameHelper::getItemFrameColor(quality, frameName);
    // Stays 0 when the frame is missing, in which case the label's top edge lies at the centre of
    // the entry.
    float frameHeight = 0.0f;
    if (stage::Sprite* frame = loader->CreateSprite(frameName.c_str())) {
        frame->SetName("rewardFrame");
        frame->SetPosition(at);
        frame->SetScale(scale);
        m_panel->AddChild(frame, 1);
        frameHeight = frame->ContentSize().height;
    } else {
        GAME_LOG(0, "reward frame %s is missing", frameName.c_str());
    }
    if (stage::Sprite* picture = loader->CreateSprite(icon.c_str())) {
        picture->SetName("rewardIcon");
        picture->SetPosition(at);
        picture->SetScale(scale);
        m_panel->AddChild(picture, 2);
    }
    stage::TextLabel* text = stage::TextLabel::Create(label, kFont, fontSize);
    text->SetName("rewardLabel");
    text->SetAnchor(stage::Point{0.5f, 1.0f});
    // For a frame 100 high at scale 0.75 the label starts 48.75 below the centre, 11.25 under the
    // frame's lower edge.
    text->SetPosition(at.x, at.y - 0.65f * frameHeight * scale);
    if (colour)
        text->SetColor(*colour);
    else if (labelQuality >= 0)
        GameHelper::setFontColor(text, labelQuality);
    m_panel->AddChild(text, 2);
}

bool CommonPopView::initDialog() {
    // Any kind other than 0 means heroes, and this outranks the mode when the entries are chosen
    // below.
    const bool heroes = m_kind != 0;
    // How many results there are to show: never more than the places, nor than the results given
    // when each brings its own id.
    std::size_t shown = static_cast<std::size_t>(std::max(m_count, 0));
    if (m_tableId == 0) shown = std::min(shown, m_results.size());
    shown = std::min(shown, kResultPlaces);
    // Past the end of the results a default GoodsItem stands in; this happens when one table id
    // serves all places.
    auto resultAt = [&](std::size_t i) { return i < m_results.size() ? m_results[i] : GoodsItem{}; };
    auto idOf = [&](std::size_t i) { return m_tableId != 0 ? m_tableId : resultAt(i).tableId; };

    // The height has to be settled before buildFrame, which fixes the panel's size. Items and
    // money get 0.4 of the window, heroes 0.5, and 0.6 as soon as one hero shown has quality 6 or
    // more.
    float share = 0.4f;
    if (heroes) {
        share = 0.5f;
        for (std::size_t i = 0; i < shown; ++i) {
            if (GameHelper::getHeroAttrTable(idOf(i)).GetInt(kHeroQualityCell, 0) >= 6) share = 0.6f;
        }
    }
    buildFrame(share);
    const stage::Size size = m_panel->ContentSize();
    // Tests the count as requested, not the capped number shown, so a draw of 10 gets the banner
    // whatever number of places is filled.
    if (m_mode == 0 && m_count > 1) {
        if (stage::Sprite* banner = LoadPvrCczImage::GetSingleton()->CreateSprite("ZV_Luckey.png")) {
            banner->SetName("popBanner");
            banner->SetPosition(0.15f * size.width, 0.9f * size.height);
            m_panel->AddChild(banner, 2);
        }
    }

    const std::vector<float>& places = Places(shown, false);
    if (heroes) {
        for (std::size_t i = 0; i < shown; ++i) addHeroResult(places[i] * size.width, resultAt(i), idOf(i));
    } else if (m_mode == 1 || m_mode == 2) {
        addMoneyResult();
    } else if (m_mode == 0) {
        for (std::size_t i = 0; i < shown; ++i) addItemResult(places[i] * size.width, resultAt(i), idOf(i));
    }
    addCloseButton(0.125f);
    return true;
}

void CommonPopView::addHeroResult(float x, const GoodsItem& result, int tableId) {
    const DBRecord row = GameHelper::getHeroAttrTable(tableId);
    if (!row) {
        GAME_LOG(0, "draw result of hero %d has no HeroAttr row", tableId);
        return;
    }
    const stage::Size size = m_panel->ContentSize();
    const float top = 0.9f * size.height;
    const int quality = row.GetInt(kHeroQualityCell, 0);
    const std::string portraitName = std::string("zhp_") + row.GetText(kHeroPortraitCell, "");
    // The captions hang from this height. In a panel 300 high the portrait's top is at 270; a
    // portrait 200 high puts `bottom` at 130, the name at 110 and the level at 84. Without a
    // portrait they hang from 270.
    float bottom = top;
    if (stage::Sprite* portrait = LoadPvrCczImage::GetSingleton()->CreateSprite(portraitName.c_str())) {
        portrait->SetName("heroPortrait");
        portrait->SetAnchor(stage::Point{0.5f, 1.0f});
        portrait->SetScale(0.7f);
        portrait->SetPosition(x, top);
        m_panel->AddChild(portrait, 2);
        bottom = top - 0.7f * portrait->ContentSize().height;
    }
    GameHelper::addHeroSubbase(m_panel.Get(), stage::Point{x, bottom}, quality, 0, -1,
                               stage::Point{0.5f, 0.5f}, 0.7f);

    const std::string name = row.GetText(kHeroNameCell, "");
    // With a shared table id there are no values per result: the name has no suffix and the level
    // comes from the hero's table row.
    const bool common = m_tableId != 0;
    stage::TextLabel* nameLabel =
        Label(common ? name : TextFormat::Format("%s+%d", name, result.first % 10), 20.0f);
    nameLabel->SetName("heroName");
    nameLabel->SetPosition(x, bottom - 20.0f);
    GameHelper::setFontColor(nameLabel, quality);
    m_panel->AddChild(nameLabel, 15);
    const int level = common ? row.GetInt(kHeroLevelCell, 0) : result.second;
    stage::TextLabel* levelLabel = Label(TextFormat::Format(UiText(kLevelText), level), 20.0f);
    levelLabel->SetName("heroLevel");
    levelLabel->SetPosition(x, bottom - 46.0f);
    m_panel->AddChild(levelLabel, 15);
}

// For items `first` is the count and `second` the number after the name, unlike heroes, where
// `first` feeds the suffix and `second` is the level.
void CommonPopView::addItemResult(float x, const GoodsItem& result, int tableId) {
    const Item* item = Preview(tableId);
    if (!item) {
        GAME_LOG(0, "draw result of item %d has no item", tableId);
        return;
    }
    const stage::Size size = m_panel->ContentSize();
    const std::string name =
        result.second < 1 ? item->GetName() : TextFormat::Format("%s+%d", item->GetName(), result.second);
    const int quality = GameHelper::getItemQuality(*item);
    addReward(stage::Point{x, 0.55f * size.height}, 1.0f, quality, item->GetIcon(), name, nullptr, quality,
              20.0f);
    stage::TextLabel* count =
        Label(TextFormat::Format(UiText(kCountText), result.first < 1 ? 0 : result.first), 20.0f);
    count->SetName("itemCount");
    count->SetPosition(x, 0.3f * size.height);
    m_panel->AddChild(count, 2);
}

void CommonPopView::addMoneyResult() {
    const stage::Size size = m_panel->ContentSize();
    const bool gold = m_mode == 1;
    const stage::Point at{0.5f * size.width, 0.55f * size.height};
    addReward(at, 0.75f, 5, gold ? "AA_item_jingbitubiao.png" : "AA_item_zhuanshitubiao.png",
              TextFormat::Format("%s*%d", UiText(gold ? kGoldText : kGemText), m_count), nullptr, -1, 20.0f);
    // addReward scales frame and picture alike, so the picture is enlarged afterwards, found by
    // the name addReward gave it. The lookup is unambiguous because this layout has a single
    // reward.
    if (stage::Node* icon = m_panel->ChildByName("rewardIcon")) icon->SetScale(1.5f);
}

// Turns one reward into an addReward call according to its kind. `id` matters only for items and
// heroes. `fixedColour` affects only medals, gold and gems; items and heroes are coloured by their
// quality.
void CommonPopView::addListEntry(stage::Point at, float scale, int kind, int id, int amount,
                                 bool fixedColour) {
    const stage::Color3* colour = fixedColour ? &kListColour : nullptr;
    switch (kind) {
        case REWARD_MEDAL:
            addReward(at, scale, 5, "AA_item_xunzhang.png",
                      TextFormat::Format("%s*%d", UiText(kMedalText), amount), colour, -1, 18.0f);
            return;
        case REWARD_GOLD: {
            // Gold from kBigGold upwards is shortened by getNumber and coloured as quality 7. With
            // a fixed colour the full number is kept, however large, and the quality 5 passed
            // below has no effect because addReward prefers the colour.
            if (fixedColour || amount < kBigGold) {
                addReward(at, scale, 5, "AA_item_jingbitubiao.png",
                          TextFormat::Format("%s*%d", UiText(kGoldText), amount), colour, 5, 18.0f);
                return;
            }
            std::string number;
            GameHelper::getNumber(number, static_cast<unsigned>(amount));
            addReward(at, scale, 5, "AA_item_jingbitubiao.png",
                      TextFormat::Format("%s*%s", UiText(kGoldText), number), nullptr, 7, 18.0f);
            return;
        }
        case REWARD_GEM:
            addReward(at, scale, 5, "AA_item_zhuanshitubiao.png",
                      TextFormat::Format("%s*%d", UiText(kGemText), amount), colour, -1, 18.0f);
            return;
        case REWARD_ITEM: {
            // The lookup comes first because frame, picture and name all derive from the item;
            // without one the place stays empty.
            const Item* item = Preview(id);
            if (!item) {
                GAME_LOG(0, "reward item %d has no item", id);
                return;
            }
            const int quality = GameHelper::getItemQuality(*item);
            addReward(at, scale, quality, item->GetIcon(),
                      TextFormat::Format("%s*%d", item->GetName(), amount), nullptr, quality, 18.0f);
            return;
        }
        case REWARD_HERO: {
            const DBRecord row = GameHelper::getHeroAttrTable(id);
            if (!row) {
                GAME_LOG(0, "reward hero %d has no HeroAttr row", id);
                return;
            }
            const int quality = row.GetInt(kHeroQualityCell, 0);
            // Uses the same portrait cell as addHeroResult but with another prefix, so a list
            // entry shows a different picture from a draw result.
            addReward(at, scale, quality, std::string("zhfx_") + row.GetText(kHeroPortraitCell, ""),
                      TextFormat::Format("%s*%d", row.GetText(kHeroNameCell, ""), amount), nullptr, quality,
                      18.0f);
            return;
        }
        default:
            GAME_LOG(0, "reward kind %d is not shown", kind);
            return;
    }
}

bool CommonPopView::initlist() {
    buildFrame(0.4f);
    const stage::Size size = m_panel->ContentSize();
    // The lists may differ in length; stopping at the shortest keeps each index valid in both, and
    // at kResultPlaces within the places.
    const std::size_t shown = std::min({m_rewardIds.size(), m_rewardAmounts.size(), kResultPlaces});
    const std::vector<float>& places = Places(shown, false);
    for (std::size_t i = 0; i < shown; ++i) {
        const int id = m_rewardIds[i];
        // A skipped id still counts towards `shown`, so its place stays empty and the others do
        // not move up: {1, 10005, -1} fills 0.2 and 0.5 of the width and leaves 0.8 free.
        if (id == -1) continue;
        const stage::Point at{places[i] * size.width, 0.55f * size.height};
        // Ids 0 to 2 serve as the reward kind themselves, and ids from 10001 are items. Those
        // between, and negative ones other than -1, are only logged.
        if (id >= 0 && id <= 2)
            addListEntry(at, 1.0f, id, id, m_rewardAmounts[i], true);
        else if (id >= 10001)
            addListEntry(at, 1.0f, REWARD_ITEM, id, m_rewardAmounts[i], false);
        else
            GAME_LOG(0, "reward id %d is not shown", id);
    }
    addCloseButton(0.17f);
    return true;
}

bool CommonPopView::initNewList() {
    const std::size_t entries = std::min({m_rewardIds.size(), m_rewardAmounts.size(), m_rewardKinds.size()});
    float share = 0.4f;
    // Only a nonzero mode lets the panel grow: up to 4 entries keep 0.4, 5 to 8 get 0.5 and more
    // get 0.6. In mode 0 it stays at 0.4 for any number.
    if (m_mode != 0 && entries >= 5) share = entries <= 8 ? 0.5f : 0.6f;
    buildFrame(share);
    const stage::Size size = m_panel->ContentSize();
    const std::size_t shown = std::min(entries, kGridPlaces);
    // Up to one row is centred by its own number of places; longer lists use fixed columns, so a
    // last row that is not full starts at the left.
    if (shown <= kRowPlaces) {
        const std::vector<float>& places = Places(shown, true);
        // Four entries in the row are drawn at 0.75 so that they fit beside each other; up to
        // three keep full size.
        const float scale = shown <= 3 ? 1.0f : 0.75f;
        for (std::size_t i = 0; i < shown; ++i) {
            addListEntry(stage::Point{places[i] * size.width, 0.55f * size.height}, scale, m_rewardKinds[i],
                         m_rewardIds[i], m_rewardAmounts[i], false);
        }
    } else {
        // Rows 1.35 frame heights apart, measured on the quality-5 frame.
        std::string frameName;
        GameHelper::getItemFrameColor(5, frameName);
        // Created only to be measured and never added to the panel; the Ptr releases it when the
        // block ends.
        stage::Ptr<stage::Sprite> probe(LoadPvrCczImage::GetSingleton()->CreateSprite(frameName.c_str()));
        // The 0.75 matches the scale the grid's entries are drawn at: a frame 100 high gives rows
        // 101.25 apart.
        const float step = 1.35f * (probe ? probe->ContentSize().height : 0.0f) * 0.75f;
        const std::vector<float>& columns = Places(kRowPlaces, true);
        for (std::size_t i = 0; i < shown; ++i) {
            // Fills row by row from the top: with four columns, i = 5 lands in row 1, column 1,
            // which is 0.4 of the width and one step below the first row.
            const std::size_t row = i / kRowPlaces;
            const stage::Point at{columns[i % kRowPlaces] * size.width,
                                  0.75f * size.height - static_cast<float>(row) * step};
            addListEntry(at, 0.75f, m_rewardKinds[i], m_rewardIds[i], m_rewardAmounts[i], false);
        }
    }
    addCloseButton(0.135f);
    return true;
}
