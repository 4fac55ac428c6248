// The book chooser: six book buttons (the chosen one disabled), the chosen book's description,
// level limit and fill progress, its entry button and its big chest.
#pragma once

#include <string>

#include "BaseView.h"
#include "UI.h"
#include "stage/FillBar.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class MagicBookGateUIView final : public BaseView {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kBookTagBase = 1000;  // the layout tags book k with 1000 + k
    static constexpr int kTitleText = 26000;
    static constexpr int kDescText = 26001;
    static constexpr int kClosedText = 26002;
    static constexpr int kLevelText = 26003;
    static constexpr int kChestRefusedText = 26004;
    static constexpr int kLimitText = 26005;
    static constexpr int kChestTakenText = 2259;  // general text

    // The book chosen on the gate, 1..6; kept while the gate is closed.
    static int CREATE_LAYER_BOOKID;

    static MagicBookGateUIView* create() { return BaseView::Make<MagicBookGateUIView>(); }
    MagicBookGateUIView();

    // Keeps the screen scale.
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool rebuild);
    // A non-zero book becomes the chosen one (above 6: book 1); then every button, label and the
    // progress bar show the chosen book.
    void setBookState(int book);

    void onButtonBook(stage::Node* sender);
    void onButtonBookEntry(stage::Node* sender);
    void onButtonBookChest(stage::Node* sender);
    void onButtonClose(stage::Node* sender);

    stage::FillBar* progressBar() const { return m_progress.Get(); }
    float scale() const { return m_scale; }

    // Layout members.
    stage::Ptr<stage::TextLabel> mTitleLB, mDescLB, mLimitLB;
    stage::Ptr<stage::MenuButton> mBookBTNEntry, mBookBTNChest;
    stage::Ptr<stage::Sprite> mLockSPEntry, mProgressBgSP;
    stage::Ptr<stage::MenuButton> mBookBTN[6];
    stage::Ptr<stage::Sprite> mGraySP[6], mLockSP[6];

private:
    ~MagicBookGateUIView() override = default;

    void showProgress();

    stage::Ptr<stage::FillBar> m_progress;  // a child of this view; replaced on every state change
    float m_scale = 1.0f;
};

class MagicBookGateUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MagicBookGateUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MagicBookGate";
    static constexpr const char* kLayoutFile = "MagicBookGate";
    static constexpr const char* kViewClass = "MagicBookGateUIView";
    static constexpr int kGroup = 2;

    MagicBookGateUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // The record's answer: a refresh only while shown and allowed.
    void UpdateData();
};
