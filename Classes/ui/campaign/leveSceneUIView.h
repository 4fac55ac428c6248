// The campaign chapter map: five chapters of one type to a page, the type toggle, the page arrows,
// the marker on the furthest chapter reached and the tap that opens a chapter's level list.
#pragma once

#include <string>

#include "BaseView.h"
#include "MainNavgView.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"

class CopySceneGroup;

// One chapter button on the map with its name and stars.
class SceneItem : public stage::Node {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr float kFontSize = 16.0f;

    static SceneItem* creatItem(int stars, const char* name, bool enabled, const CopySceneGroup* chapter,
                                const char* normalFrame, const char* selectedFrame, int type);
    SceneItem() { TrackAs("SceneItem"); }
    bool initt();

    stage::MenuButton* button() const { return m_button; }
    const CopySceneGroup* chapter() const { return m_chapter; }
    int stars() const { return m_stars; }
    bool opened() const { return m_enabled; }

private:
    ~SceneItem() override = default;

    int m_stars = 0;
    std::string m_name;
    bool m_enabled = false;
    const CopySceneGroup* m_chapter = nullptr;
    std::string m_normalFrame, m_selectedFrame;
    int m_type = 0;
    stage::MenuButton* m_button = nullptr;  // a grandchild of this item
};

class leveSceneUIView final : public BaseView {
public:
    static constexpr int kMenuTag = 25;
    static constexpr int kItemZ = 300;
    static constexpr int kMarkerZ = 99;
    static constexpr int kPageSize = 5;
    static constexpr int kLockedText = 10018;  // UI text
    static constexpr int kDefaultRequiredLevel = 40;
    static constexpr int kHiddenChapter = 1000;
    static constexpr float kListDelay = 0.1f;

    static leveSceneUIView* create() { return BaseView::Make<leveSceneUIView>(); }
    leveSceneUIView();

    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool rebuild);
    void loadSceneBtn(int type);
    int getIndexByGroup(const CopySceneGroup* chapter) const;
    void UpdateStates(bool rebuild);
    void guidFUNC();
    // The last page: a partial last page counts, so every chapter can be reached.
    int lastPage() const;

    void nextScene(stage::Node* sender);
    void lastScene(stage::Node* sender);
    void onButtonSceneType(stage::Node* sender);
    void titleCallBack(stage::Node* sender);
    void onButtonJumpToLevelListUI(stage::Node* sender);
    static void enterIntoSceneList(float dt);

    int shownType() const { return m_type; }
    int chapterCount() const { return m_count; }
    const CopySceneGroup* currentChapter() const { return m_current; }
    stage::MenuButton* typeToggle() const { return m_toggle; }
    guidelinesLayer* overlay() const { return guidelinesLayer::hostedBy(this, m_overlay.Get()); }

    static int seletPage;

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::MenuButton> m_lastBtn, m_nextBtn;
    stage::Ptr<stage::Sprite> m_comitemBg;
    stage::Ptr<stage::Node> m_node, m_node1;

private:
    ~leveSceneUIView() override = default;

    int m_type = 0;
    const CopySceneGroup* m_current = nullptr;
    int m_count = 0;
    stage::MenuButton* m_toggle = nullptr;  // in the menu tagged kMenuTag
    stage::Ptr<guidelinesLayer> m_overlay;  // kept: an ended step takes it off this view
};

class leveSceneUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class leveSceneUI final : public UI {
public:
    static constexpr const char* kLayoutName = "leveSceneUI";
    static constexpr const char* kLayoutFile = "leveScene";
    static constexpr const char* kViewClass = "leveSceneUIView";
    static constexpr int kGroup = 0;

    leveSceneUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
