// The avatar picker: every hero of the hero handbook as a portrait, five a row; a tap makes it the
// head icon at once (kept locally), and closing tells the server when the choice changed.
#pragma once

#include <cstddef>
#include <vector>

#include "BaseView.h"
#include "HandBookData.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"

namespace stage {
class Sprite;
class TextLabel;
}  // namespace stage

class PlayerPhotoSetUIView final : public BaseView, public TableViewExDelegate {
public:
    static constexpr int kPortraitTag = 99;
    static constexpr int kPerRow = 5;
    static constexpr float kIconScale = 0.7f;

    static PlayerPhotoSetUIView* create() { return BaseView::Make<PlayerPhotoSetUIView>(); }
    PlayerPhotoSetUIView();

    // The head-icon id at opening, -1 without a player, its data or a head-icon row.
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool full);

    void onButtonClose(stage::Node* sender);
    void onButtonUseDefault(stage::Node* sender);
    // The tap answer of every portrait; the icon's user data is the hero id.
    void onButtonChargeIcon(stage::Node* icon);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    int getOpeningHeadId() const { return m_openingHeadId; }
    const std::vector<Handbook>& getEntries() const { return m_entries; }
    stage::Node* getContentNode() const { return m_content.Get(); }
    stage::TablePane* getTable() const { return m_table.Get(); }

    stage::Ptr<stage::TextLabel> m_title;
    stage::Ptr<stage::Sprite> m_playerIcon;
    stage::Ptr<stage::TextLabel> m_defaultCaption;
    stage::Ptr<stage::TextLabel> m_blackCaption;

private:
    ~PlayerPhotoSetUIView() override;

    stage::Ptr<stage::Node> m_content;
    stage::Ptr<stage::TablePane> m_table;
    std::vector<Handbook> m_entries;
    int m_openingHeadId = -1;
};

class PlayerPhotoSetUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class PlayerPhotoSetUI final : public UI {
public:
    PlayerPhotoSetUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
