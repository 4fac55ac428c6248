// The fight result screen: victory or defeat panel over the field, texts and rewards by the kind of
// fight, the world-boss panel, the replay and the buttons that leave the battle.
#pragma once

#include <map>
#include <string>

#include "BaseView.h"
#include "UI.h"

namespace stage {
class Sprite;
class TextLabel;
}  // namespace stage

class ItemEquip;

class FightResultUIView : public BaseView {
public:
    static constexpr int kSlots = 5;
    static constexpr float kSlotScale = 0.7f;
    static constexpr float kSlotYFactor = 0.92f;
    static constexpr float kBossCloseSeconds = 5.0f;
    static constexpr int kBossSource = 13;
    static constexpr int kGuideTag = 10011001;
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr float kNameFontSize = 18.0f;

    static FightResultUIView* create() { return BaseView::Make<FightResultUIView>(); }
    FightResultUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void onDataUpdate(bool refresh);

    void onBtnEquip(stage::Node* sender);
    void onBtnHero(stage::Node* sender);
    void onBtnKnow(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    void onButtonReplay(stage::Node* sender);
    void onButtonSurewin(stage::Node* sender);
    void onButtonUp(stage::Node* sender);
    void onButtonGet(stage::Node* sender);
    void onButtonSure(stage::Node* sender);
    // The tutorial overlay's hole.
    void onGuideBattleClose(stage::Node* sender);
    // An equipment reward cell: its equipment becomes the pool's selected one.
    void onEquipBtn(stage::Node* sender);

    // Layout members by their names in the file; null when absent or of another kind.
    stage::Node* member(const std::string& name) const;
    stage::TextLabel* label(const std::string& name) const;
    stage::Node* getContent() const { return m_content.Get(); }
    stage::Node* getGuide() const { return m_guide.Get(); }
    // True once this view has left the battle.
    bool hasLeft() const { return m_left; }

protected:
    ~FightResultUIView() override = default;
    void OnEnter() override;
    void OnExit() override;

private:
    // The one way out of the battle: the first call leaves (scene status 1, then the return by
    // source); any later one does nothing.
    bool leave(bool win);
    void setTexts();
    void playVictory();
    void playDefeat();
    void lossTexts(int source);
    void winRewards(int source);
    // The world-boss panel; false without the prize record.
    bool bossPanel();
    void guidFUNC();
    // One reward cell in slot `slot` (a campaign cell may be an equipment cell and selects its
    // preview); `wanted` becomes true when the id is the pool's selected item. False when the
    // slot is missing.
    bool addRewardCell(int slot, int tableId, int count, bool campaign, bool* wanted);
    void setText(const char* name, const std::string& text);
    void hide(const char* name);

    std::map<std::string, stage::Ptr<stage::Node>> m_members;
    stage::Ptr<stage::Node> m_content;
    stage::Ptr<stage::Node> m_guide;
    std::map<stage::Node*, ItemEquip*> m_equipCells;  // cell -> its preview, owned by the ObjectManager
    bool m_left = false;
};

class FightResultUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FightResultUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "FightResult";
    static constexpr const char* kViewClass = "FightResultUIView";

    FightResultUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
