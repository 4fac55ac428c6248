// Test helper: the three magic-book screens over fixture books and slots, with the client connected
// to the test game server (requests are read there) and heroes placed in the player's container.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DataPool.h"
#include "EventSystem.h"
#include "MagicBook/GCMagicBookPacket.h"
#include "MagicBookData.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "RequestKit.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "ScreenKit.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "hero/MagicBookGateUIView.h"
#include "hero/MagicBookMainUIView.h"
#include "hero/MagicBookSelListUIView.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace magicbooktest {

// One slot record as the store holds it.
struct SlotState {
    int kind;
    int level;
    int chest;
};

// The fixture's slots: slot s (1-based) of book b has base key b * 1000 + s * 10, its level k row
// key + k; the hero of that level is HeroOf(s, k), whose kind is KindOf(s, k).
inline int SlotKey(int book, int slot) {
    return book * 1000 + slot * 10;
}
inline int HeroOf(int slot, int level) {
    return 7000 + slot * 10 + level;
}
inline int KindOf(int slot, int level) {
    return 700 + slot * 10 + level;
}
inline std::string ArtOf(int slot, int level) {
    return "mb" + std::to_string(HeroOf(slot, level)) + ".png";
}

// How to use:
//
//   class MyBookTest : public magicbooktest::MagicBookTest {};
//   TEST_F(MyBookTest, ...) {
//       SetRecord(1, {{KindOf(1, 0), 0, 1}});  // book 1: slot 1 at level 0, its chest to take
//       FreeHero(0x11, HeroOf(1, 1));           // a candidate for slot 1's level 1
//       OpenMain(1);                            // the gate's entry into book 1
//   }
//
// Book 1 has 7 slots and opens at level 10; book 2 has 10 slots and needs level 40; book 3 is not
// available; books 4 to 6 have no row. The player is level 30.
class MagicBookTest : public nettest::RequestTest {
protected:
    static constexpr int kLangUITable = 22;
    static constexpr int kMutexTable = 13;
    static constexpr int kBookTable = 78;
    static constexpr int kSlotTable = 79;
    static constexpr int kPlayerLevel = 30;

    void SetUp() override {
        m_tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
        m_tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
        m_tables.Define(kBookTable, {"MagicBook.tab", 8, {}, {7}, {}});
        m_tables.Define(kSlotTable, {"MagicHero.tab", 9, {}, {}, {}});
        for (int group = 0; group <= 9; ++group) {
            std::map<int, std::string> row{{0, std::to_string(group)}};
            for (int cell = 1; cell <= 10; ++cell) row[cell] = "0";
            m_tables.Row(kMutexTable, row);
        }
        const std::pair<int, const char*> uiTexts[] = {{26000, "Magic books"},
                                                       {26001, "Bonus %d and %d"},
                                                       {26002, "This book is closed"},
                                                       {26003, "Opens at level %d"},
                                                       {26004, "No chest yet"},
                                                       {26005, "Level %d needed"},
                                                       {26006, "Give heroes to the book"},
                                                       {26007, "Chest of %d"},
                                                       {26008, "Choose a hero"},
                                                       {26009, "Chest not earned"},
                                                       {26010, "Chest already opened"},
                                                       {26101, "Attack +%d"},
                                                       {26102, "HP +%d"},
                                                       {26201, "Attack %lld"},
                                                       {26202, "HP %lld"},
                                                       {26203, "Armor %d"},
                                                       {11008, "Select"}};
        for (const auto& [id, text] : uiTexts)
            m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        m_tables.Row(testenv::kLangTable, {{0, "2259"}, {1, "Nothing to take"}, {2, "1"}});
        m_tables.Row(kBookTable,
                     {{0, "1"}, {1, "1"}, {2, "10"}, {4, "500"}, {5, "20"}, {6, "30"}, {7, "Book of Ash"}});
        m_tables.Row(kBookTable, {{0, "2"}, {1, "1"}, {2, "40"}, {5, "2"}, {6, "3"}, {7, "Book of Oak"}});
        m_tables.Row(kBookTable, {{0, "3"}, {1, "0"}, {2, "1"}, {7, "Book of Salt"}});
        AddSlots(1, 7);
        AddSlots(2, 10);
        for (int slot = 1; slot <= 10; ++slot)
            for (int level = 0; level < 3; ++level)
                m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(HeroOf(slot, level))},
                                                       {1, std::to_string(KindOf(slot, level))},
                                                       {2, "Hero " + std::to_string(HeroOf(slot, level))},
                                                       {5, "3"},
                                                       {50, ArtOf(slot, level)}});
        nettest::RequestTest::SetUp();
        if (HasFatalFailure()) return;
        stage::Stage::Shared().Assets().SetPermissive(true);
        testenv::AddLayoutPaths();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/hero/");
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
        Self().GetPlayerData()->SetLevel(kPlayerLevel);
        MagicBookGateUIView::CREATE_LAYER_BOOKID = 1;
        MagicBookMainUIView::CREATE_LAYER_BOOKID = 1;
        MagicBookMainUIView::CREATE_LAYER_INDEX = 0;
        MagicBookMainUIView::CREATE_LAYER_HEROGUID = X_GUID(0);
        MagicBookSelListUIView::CREATE_LAYER_BOOKHEROID = 0;
    }

    // Slots 1..count of the book, three rows each: level k needs HeroOf(slot, k) and gives attack
    // (type 1) slot * 10 + k and HP (type 2) slot * 100 + k.
    void AddSlots(int book, int count) {
        for (int slot = 1; slot <= count; ++slot)
            for (int level = 0; level < 3; ++level)
                m_tables.Row(kSlotTable, {{0, std::to_string(SlotKey(book, slot) + level)},
                                          {1, std::to_string(book)},
                                          {3, std::to_string(HeroOf(slot, level))},
                                          {4, "1"},
                                          {5, std::to_string(slot * 10 + level)},
                                          {6, "2"},
                                          {7, std::to_string(slot * 100 + level)},
                                          {8, std::to_string(level)}});
    }

    DataPool& Pool() { return *DataPool::GetSingleton(); }

    // The book record with the given slot records (the rest empty: kind 0, level 0) and big chest.
    static std::unique_ptr<GCMagicBookPacket> RecordPacket(int book, const std::vector<SlotState>& slots,
                                                           int bigChest = 0) {
        auto packet = std::make_unique<GCMagicBookPacket>();
        MagicBooks& state = packet->m_books.m_books[book - 1];
        state.m_pageCount = static_cast<int>(slots.size());
        state.m_bookValue = bigChest;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            state.m_pages[i].m_value1 = slots[i].kind;
            state.m_pages[i].m_value2 = slots[i].level;
            state.m_pages[i].m_value3 = slots[i].chest;
        }
        for (int k = 0; k < MagicBooks::kValueCount; ++k) state.m_values[k] = 100 + k;
        return packet;
    }
    void SetRecord(int book, const std::vector<SlotState>& slots, int bigChest = 0) {
        Pool().getMagicBookData()->OnMagicBookData(RecordPacket(book, slots, bigChest).get());
    }

    // A hero of the table id at the next place of container 0.
    ObjectHero* FreeHero(std::uint64_t guid, int tableId, std::int64_t fight = 0, std::uint32_t status = 0) {
        auto* hero =
            static_cast<ObjectHero*>(Pool().getObjectManager()->CreateObject(OBJECT_TYPE_HERO, X_GUID(guid)));
        hero->SetTableID(tableId);
        hero->setNewHeroFightValue(fight);
        hero->SetStatus(status);
        hero->SetQuality(3);
        Self().SetHeroVectorSize(static_cast<unsigned>(m_heroes + 1), EM_HERO_CONTAINER_NORMAL);
        Self().Add_Hero(m_heroes++, EM_HERO_CONTAINER_NORMAL, hero, 0);
        return hero;
    }

    template <class T>
    T* ViewOf() {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (ui->isShow())
                if (auto* view = dynamic_cast<T*>(ui->getView())) return view;
        return nullptr;
    }
    MagicBookGateUIView* Gate() { return ViewOf<MagicBookGateUIView>(); }
    MagicBookMainUIView* Main() { return ViewOf<MagicBookMainUIView>(); }
    MagicBookSelListUIView* List() { return ViewOf<MagicBookSelListUIView>(); }

    void Show(int event) {
        EventSystem::GetSingleton()->PushEventAndProcessNow(event);
        m_driver.Step();
    }
    // Runs the queued events and one frame.
    void Settle() {
        EventSystem::GetSingleton()->Tick(0);
        m_driver.Step();
    }
    // Book `book` straight on the main screen, first slot selected.
    void OpenMain(int book) {
        MagicBookMainUIView::CREATE_LAYER_BOOKID = book;
        MagicBookMainUIView::CREATE_LAYER_INDEX = 0;
        Show(GAME_EVENT_MAGIC_BOOK_MAIN_SHOW);
        ASSERT_NE(Main(), nullptr);
    }

    static std::string Ui(int id) { return UtilTools::GET_TEXT_FROM_LANG(id, 1); }

    static stage::MenuButton* ButtonTagged(const stage::Node& node, int tag) {
        for (const auto& child : node.Children()) {
            auto* button = dynamic_cast<stage::MenuButton*>(child.Get());
            if (button && button->Tag() == tag) return button;
            if (stage::MenuButton* found = ButtonTagged(*child, tag)) return found;
        }
        return nullptr;
    }
    // Slot i's button on the main screen, its row scrolled into view first.
    stage::MenuButton* SlotButton(int i) {
        stage::TablePane* table = Main() ? Main()->table() : nullptr;
        if (!table) return nullptr;
        const std::size_t row = static_cast<std::size_t>((i - 1) / MagicBookMainUIView::kSlotsPerRow);
        if (row >= table->CellCount()) return nullptr;
        if (!table->CellAtIndex(row)) table->SetOffset({0.0f, -table->CellRect(row).origin.y});
        stage::TableCell* cell = table->CellAtIndex(row);
        return cell ? ButtonTagged(*cell, MagicBookMainUIView::kSlotTagBase + i) : nullptr;
    }

    stage::testing::ScreenDriver m_driver;
    int m_heroes = 0;
};

}  // namespace magicbooktest
