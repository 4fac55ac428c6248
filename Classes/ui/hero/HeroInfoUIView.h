// The own hero detail: the hero picture on its pedestal with stars, name, level, HP and attack, its
// three forms, the attribute panel with the two bonus lines, and a table of four sections (skills,
// bonds, talents, description); a bond tap re-targets the screen to the partner.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "BaseView.h"
#include "DBRecord.h"
#include "ModalDialogDelegate.h"
#include "ScrollViewPageDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class HeroIcon;
class ObjectHero;

// One talent line: its name, its condition and its effect, unlocked or not.
class LabelItem final : public BaseView {
public:
    static constexpr int kFontSize = 20;
    static constexpr std::size_t kOneLineEffect = 50;  // bytes an effect may have beside the condition
    static constexpr std::size_t kLongEffect = 60;     // bytes from which an unlocked effect takes two lines

    // Null texts count as empty.
    static LabelItem* create(const char* name, const char* condition, const char* effect, stage::Size size,
                             bool unlocked);
    LabelItem() { TrackAs("LabelItem"); }
    bool initt();

    bool unlocked() const { return m_unlocked; }
    stage::TextLabel* nameLabel() const { return m_nameLabel; }
    stage::TextLabel* conditionLabel() const { return m_conditionLabel; }
    stage::TextLabel* effectLabel() const { return m_effectLabel; }

private:
    ~LabelItem() override = default;

    const char* m_name = "";       // borrowed from the talent row
    const char* m_condition = "";  // borrowed from the talent row
    std::string m_effect;
    stage::Size m_size;
    bool m_unlocked = false;
    stage::TextLabel* m_nameLabel = nullptr;  // children of this item
    stage::TextLabel* m_conditionLabel = nullptr;
    stage::TextLabel* m_effectLabel = nullptr;
};

// One bond entry: the partner's icon (ringed while the bond is active) and the bond's three texts.
class IconItem final : public BaseView {
public:
    static constexpr int kFontSize = 24;

    static IconItem* create(const DBRecord& bondRow, bool active);
    IconItem() { TrackAs("IconItem"); }
    bool initt();

    // Called with this item as the sender when the icon is tapped.
    template <class T>
    void setSelector(T* target, void (T::*handler)(stage::Node*)) {
        m_target = target;
        m_call = [target, handler](stage::Node* sender) { (target->*handler)(sender); };
    }
    void itemback(stage::Node* sender);

    bool active() const { return m_active; }
    int partnerId() const { return m_partnerId; }
    HeroIcon* icon() const { return m_icon; }

private:
    ~IconItem() override = default;

    DBRecord m_row;  // inside the bond table
    std::string m_title, m_effect, m_kind;  // cells 1, 2 and 9
    bool m_active = false;
    int m_partnerId = -1;
    HeroIcon* m_icon = nullptr;           // a child of this item
    stage::Object* m_target = nullptr;    // not owned: the view that holds this item
    std::function<void(stage::Node*)> m_call;
};

class HeroInfoUIView final : public BaseView,
                             public TableViewExDelegate,
                             public ScrollViewPageDelegate,
                             public ModalDialogDelegate {
public:
    static constexpr const char* kSetArmature = "zhuangbeiguangquan";
    static constexpr int kSections = 4;
    static constexpr int kForms = 3;
    static constexpr int kBonds = 4;
    static constexpr std::size_t kOneLineDescription = 67;  // bytes below which a skill text takes one line

    // The layout's labels, bound by these names.
    static constexpr int kLabelCount = 32;
    static const char* const kLabelNames[kLabelCount];

    static HeroInfoUIView* create() { return BaseView::Make<HeroInfoUIView>(); }
    HeroInfoUIView();
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void dialogDidClick(int button, ModalDialogView* dialog) override;
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void tableCellTouched(stage::TablePane* table, stage::TableCell* cell) override;
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void scrollViewInitPage(stage::Node*, int) override {}
    void scrollViewClick(stage::Point, stage::Point, stage::Node*, int) override {}
    void scrollViewScrollEnd(stage::Node*, int) override {}
    void onDataUpdate(bool refresh);

    void updataHeroinfo();
    void onUpdataFriend(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    void onButtonOpenHeroProperty(stage::Node* sender);
    void onButtonCloseHeroProperty(stage::Node* sender);

    // The star-bonus rule for equipment of that grade.
    static float equipAddHpAndAttByStar(int grade, int multiplier);

    ObjectHero* currentHero() const { return mCurHero; }
    ObjectHero* openingHero() const { return m_openingHero; }
    stage::Node* art() const { return m_art.Get(); }
    stage::TablePane* table() const { return m_table.Get(); }
    float talentFactor() const { return m_talentFactor; }
    stage::TextLabel* label(const std::string& key) const;

    // Layout members.
    stage::Ptr<stage::Node> infoNode, downNode, herobady, herostar;
    stage::Ptr<stage::NineSlice> expBg;
    std::array<stage::Ptr<stage::Sprite>, kForms> hero_;
    std::array<stage::Ptr<stage::TextLabel>, kForms> name, type;

private:
    ~HeroInfoUIView() override = default;

    void setUpExperienceBar();
    void fillArt(ObjectHero& hero);
    // The parts every section cell starts with; returns the section background.
    stage::Sprite* addSectionHead(stage::TableCell* cell, stage::Size size, int title, float barScaleX,
                                  stage::Point backgroundScale);
    void fillSkills(stage::TableCell* cell, stage::Size size);
    void fillBonds(stage::TableCell* cell, stage::Size size);
    void fillTalents(stage::TableCell* cell, stage::Size size);
    void fillDescription(stage::TableCell* cell, stage::Size size);

    std::map<std::string, stage::Ptr<stage::TextLabel>> m_labels;
    stage::Ptr<stage::Node> m_art;        // a child of this view, rebuilt on every refresh
    ObjectHero* mCurHero = nullptr;       // owned by the ObjectManager
    ObjectHero* m_openingHero = nullptr;  // owned by the ObjectManager
    stage::Size m_barSize, m_backgroundSize;
    std::vector<int> m_talents;
    float m_talentFactor = 1.2f;
    stage::Ptr<stage::TablePane> m_table;  // a child of downNode, replaced on every refresh
};

class HeroInfoUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class HeroInfoUI final : public UI {
public:
    static constexpr const char* kLayoutName = "heroInfo";
    static constexpr const char* kLayoutFile = "HeroToInfo";
    static constexpr const char* kViewClass = "HeroInfoUIView";
    static constexpr int kGroup = 2;

    HeroInfoUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
