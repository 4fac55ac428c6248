// The fixture of the equipment list, strengthening and refine screens: equipment rows that show each
// rule, the attribute table, the texts the screens write, tutorial rows, and the player's gold, level
// and VIP bonus, over the item screens' kit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ItemEquip.h"
#include "ItemKit.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ModelFixtures.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "VIPData.h"
#include "item/EquipStrengUIView.h"
#include "item/EquipmentListUIView.h"
#include "item/EquipmentRefineUIView.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

namespace equiptest {

// Equipment rows: (id, point, grade, base attack, base HP, extra pairs).
enum Piece : int {
    kHelm = 10200001,       // point 1, grade 3, attack 100, HP 500, defence 40; extra Speed 9
    kHelmLow = 10200002,    // point 1, grade 2, attack 80
    kHelmTop = 10200003,    // point 1, grade 4, HP 300
    kMail = 10200004,       // point 2, grade 3, HP 500
    kMailLow = 10200005,    // point 2, grade 1, HP 200
    kRing = 10200006,       // point 5, grade 3, neither attack nor HP: extras Speed 9, Crit 12 %
    kBoots = 10200007,      // point 3, grade 3, attack 60: extras Block (id 0) 12, Speed 9
    kBig = 10200008,        // point 6, grade 5, HP 3,000,000,000
    kOddExtras = 10200009,  // point 4: defence 40, MP 10; extras Speed 9, (-1), (55 no row), Crit 12, Hit 5
};

// Attribute rows: Speed (4), Crit (8, a percentage), Hit (7), Block (0).
constexpr int kSpeed = 4, kCrit = 8, kHit = 7, kBlock = 0;

// VIP levels and their cap bonus (column 7).
constexpr int kVipBonus5 = 1, kVipNoBonus = 2;

class EquipScreenTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        using testenv::kEquipTable;
        m_tables.Define(itemtest::kAttributeTable, {"AttributeData.tab", 3, {}, {1}, {}});
        m_tables.Row(itemtest::kAttributeTable, {{0, std::to_string(kSpeed)}, {1, "Speed"}, {2, "0"}});
        m_tables.Row(itemtest::kAttributeTable, {{0, std::to_string(kCrit)}, {1, "Crit"}, {2, "1"}});
        m_tables.Row(itemtest::kAttributeTable, {{0, std::to_string(kHit)}, {1, "Hit"}, {2, "0"}});
        m_tables.Row(itemtest::kAttributeTable, {{0, std::to_string(kBlock)}, {1, "Block"}, {2, "0"}});
        using Pairs = std::vector<std::pair<int, int>>;
        auto piece = [this](int id, int point, int grade, const char* attack, const char* hp,
                            const Pairs& extras, std::map<int, std::string> more = {}) {
            std::map<int, std::string> row{{0, std::to_string(id)},
                                           {1, "E" + std::to_string(id % 100)},
                                           {3, "e.png"},
                                           {5, std::to_string(point)},
                                           {6, attack},
                                           {9, hp},
                                           {37, std::to_string(grade)}};
            for (int pair = 0; pair < 4; ++pair) {
                const bool given = pair < static_cast<int>(extras.size());
                row[12 + 2 * pair] = std::to_string(given ? extras[pair].first : -1);
                row[13 + 2 * pair] = std::to_string(given ? extras[pair].second : -1);
            }
            for (auto& [cell, value] : more) row[cell] = value;
            m_tables.Row(kEquipTable, row);
        };
        piece(kHelm, 1, 3, "100", "500", {{kSpeed, 9}}, {{8, "40"}});
        piece(kHelmLow, 1, 2, "80", "0", {});
        piece(kHelmTop, 1, 4, "0", "300", {});
        piece(kMail, 2, 3, "0", "500", {});
        piece(kMailLow, 2, 1, "0", "200", {});
        piece(kRing, 5, 3, "0", "0", {{kSpeed, 9}, {kCrit, 12}});
        piece(kBoots, 3, 3, "60", "0", {{kBlock, 12}, {kSpeed, 9}});
        piece(kBig, 6, 5, "0", "3000000000", {});
        piece(kOddExtras, 4, 3, "0", "0", {{kSpeed, 9}, {-1, 4}, {55, 3}, {kCrit, 12}},
              {{8, "40"}, {11, "10"}});
        // The refine rows of grades 3 and 4: HP and attack bonuses 30 and 40 per level over 1000.
        m_tables.Row(
            testenv::kEquipRefineTable,
            {{0, "3"}, {1, "30"}, {2, "40"}, {3, "1000"}, {4, "100|200|300|400|500|600|700|800|900|1000"}});
        m_tables.Row(testenv::kEquipRefineTable, {{0, "4"}, {1, "0"}, {2, "0"}, {3, "1000"}, {4, "50|50"}});
        for (const auto& [level, bonus] : {std::pair{kVipBonus5, "5"}, std::pair{kVipNoBonus, "-1"}})
            m_tables.Row(testenv::kVipTable, {{0, std::to_string(level)}, {7, bonus}});
        for (const auto& [id, text] : Texts()) UiText(id, text);
        for (int step : {14, 64, 81}) m_tables.GuideStep(step, 1, "EquipmentList");
        for (int step : {65, 66, 67}) m_tables.GuideStep(step, 2, "EquipStrengUi");
    }

    static std::vector<std::pair<int, std::string>> Texts() {
        return {{10002, "Not enough gold"},
                {10501, "Helm"},
                {10502, "Mail"},
                {10600, "Atk "},
                {10601, "HP "},
                {10700, "Lv %d"},
                {10701, "Atk %lld"},
                {10702, "HP %lld"},
                {10900, "Refining raises"},
                {10901, "the bonuses"},
                {10902, "No bonus"},
                {10903, "HP +%.1f%%"},
                {10904, "Atk +%.1f%%"},
                {10906, "Refine"},
                {10907, "Tap to choose"},
                {10908, "Needs grade %d %s"},
                {10909, "Same grade"},
                {10910, "Same part"},
                {10911, "Refine %d"},
                {10913, "Refining"},
                {10914, "Level cap"},
                {10916, "Perfect"},
                {10918, "Choose a material"},
                {11000, "%d pieces"},
                {11001, "Book"},
                {11002, "Wear"},
                {11003, "Equipment"},
                {11004, "Materials"},
                {11005, "Refine"},
                {11006, "Strengthen"},
                {11007, "Replace"},
                {11008, "Use"},
                {11009, "Worn by %s"},
                {11010, "Put on"},
                {11011, "Def "},
                {11012, "MP "},
                {13421, "It was worked on. Consume it?"},
                {13727, "Refine"},
                {25140, "Strengthening"},
                {25141, "Auto"},
                {25142, "Cost"},
                {25143, "Next level"}};
    }

    PlayerData& Player() { return *Self().GetPlayerData(); }
    void SetPlayer(int gold, int level = 30, int vip = kVipBonus5) {
        Player().SetGold(gold);
        Player().SetLevel(static_cast<std::int16_t>(level));
        Player().getVIPData()->setVipLvl(static_cast<short>(vip));
    }
    // A piece laid into equipment slot `slot` with its strengthen and refine levels.
    ItemEquip* Piece(int tableId, unsigned slot, int star = 0, int refine = 0) {
        ItemEquip* piece = Equip(tableId, slot);
        if (!piece) return nullptr;
        piece->SetStar(star);
        piece->SetCompletionLvl(refine);
        return piece;
    }
    // A hero of the fixture in the line-up wearing the pieces.
    ObjectHero* Wearer(const std::vector<ItemEquip*>& pieces, std::uint64_t guid = 0x9001) {
        ObjectHero* hero =
            itemtest::AddHero(Self(), guid, static_cast<int>(guid & 0xF), testenv::kFixtureHero);
        itemtest::Wear(*hero, pieces);
        m_lineup.push_back(hero);
        itemtest::SetLineup(Self(), m_lineup);
        return hero;
    }

    static std::string Text(const stage::TextLabel* label) { return label ? label->Text() : "<no label>"; }
    // The buttons of a subtree bound to that handler name, in tree order.
    static std::vector<stage::MenuButton*> Buttons(const stage::Node& node, const std::string& selector) {
        std::vector<stage::MenuButton*> found;
        for (const auto& child : node.Children()) {
            auto* button = dynamic_cast<stage::MenuButton*>(child.Get());
            if (button && button->SelectorName() == selector) found.push_back(button);
            for (stage::MenuButton* inner : Buttons(*child, selector)) found.push_back(inner);
        }
        return found;
    }
    static stage::MenuButton* Button(const stage::Node& node, const std::string& selector) {
        const std::vector<stage::MenuButton*> found = Buttons(node, selector);
        return found.empty() ? nullptr : found.front();
    }
    // The texts of a subtree's labels, in tree order.
    static std::vector<std::string> Texts(const stage::Node& node) {
        std::vector<std::string> texts;
        for (const auto& child : node.Children()) {
            if (auto* label = dynamic_cast<const stage::TextLabel*>(child.Get()))
                texts.push_back(label->Text());
            for (const std::string& inner : Texts(*child)) texts.push_back(inner);
        }
        return texts;
    }
    // The events queued and not yet run, leaving out the waiting overlay's, which requests raise.
    static std::vector<int> Pushed() {
        std::vector<int> ids;
        for (int id : testenv::PushedEvents().Ids())
            if (id != GAME_EVENT_DYNAMIC_LOAD_SHOW && id != GAME_EVENT_DYNAMIC_LOAD_CLOSE) ids.push_back(id);
        return ids;
    }
    static bool Contains(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static int Overlays(const stage::Node& view) {
        int n = 0;
        for (const auto& child : view.Children()) n += child->Tag() == guidelinesLayer::kHostTag;
        return n;
    }

    std::vector<ObjectHero*> m_lineup;
};

}  // namespace equiptest
