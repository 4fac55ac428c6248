// The hero choice for one level of a magic-book slot: the free heroes of the level's table id, the
// strongest first, each with the level's two attribute values and a select button.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class ObjectHero;

class MagicBookSelListUIView final : public BaseView, public TableViewExDelegate {
public:
    // The attribute types of the slot table's bonus cells.
    enum FightBattleAttType : int {
        kAttack = 1,
        kHP = 2,
        kArmor = 3,
        kReduce = 4,
        kPenetra = 5,
        kMagicReduce = 6,
        kCrit = 7,
        kToughness = 8,
        kHit = 9,
        kDodge = 10,
        kVampire = 11,
        kRebound = 12,
        kStun = 13,
        kResStun = 14,
    };

    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kTitleText = 26008;
    static constexpr int kSelectText = 11008;
    static constexpr int kAttrTextBase = 26200;  // + the attribute type; 26201 for any unknown type
    static constexpr float kHeadScale = 0.7f;
    // The table and its cells, as fractions of the window.
    static constexpr float kTableWidth = 0.95f, kTableHeight = 0.7f, kTableY = 0.14f;
    static constexpr float kCellHeight = 0.16f;
    static constexpr float kCellGap = 10.0f;

    // The MagicHero.tab key of the level a hero is being chosen for.
    static int CREATE_LAYER_BOOKHEROID;

    static MagicBookSelListUIView* create() { return BaseView::Make<MagicBookSelListUIView>(); }
    MagicBookSelListUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool rebuild);

    // The hero's current value of the attribute type, through the type's UI text.
    static void setAttrStr(std::string& text, int type, const ObjectHero& hero);
    // Higher fight value first.
    static bool sortFaction(const ObjectHero* a, const ObjectHero* b);

    // The candidate at the sender's tag becomes the chosen hero; the list closes.
    void onButtonSelect(stage::Node* sender);
    void onButtonClose(stage::Node* sender);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    // Not owned: the object manager's heroes, which stay valid while the player is logged in.
    const std::vector<ObjectHero*>& candidates() const { return m_candidates; }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<stage::TextLabel> mTitleLB;

private:
    ~MagicBookSelListUIView() override;

    void buildCell(stage::TableCell* cell, std::size_t index);

    std::vector<ObjectHero*> m_candidates;
    stage::Ptr<stage::TablePane> m_table;
    int m_type1 = 0, m_type2 = 0;  // the level's two attribute types
};

class MagicBookSelListUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MagicBookSelListUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MagicBookSelList";
    static constexpr const char* kLayoutFile = "MagicBookSelList";
    static constexpr const char* kViewClass = "MagicBookSelListUIView";
    static constexpr int kGroup = 4;

    MagicBookSelListUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // A refresh only while shown and allowed.
    void UpdateData();
};
