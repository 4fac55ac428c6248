// The notice board: the chosen server's notices as a scrolling column of styled text blocks, opened
// once after the first entry into the game and again from the player profile.
#pragma once

#include <string>
#include <vector>

#include "BaseView.h"
#include "UI.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

class PlacardRecord;
class ScrollViewEx;

// One notice drawn as stacked labels, one per content line, each in its own font, size and colour.
class PlacardBaseView final : public BaseView {
public:
    static constexpr const char* kDefaultFont = "Microsoft YaHei";
    static constexpr int kDefaultSize = 24;
    static constexpr int kMinSize = 18;
    static constexpr int kMaxSize = 30;
    static constexpr float kWrapShare = 0.85f;  // of the given width

    // Null when the record is missing.
    static PlacardBaseView* createPBV(const PlacardRecord* record, stage::Size size);
    PlacardBaseView();

    bool mInit(const PlacardRecord* record, stage::Size size);
    // Width as given, height the sum of the labels' heights.
    stage::Size getPBVSize() const { return m_size; }
    int recordId() const { return m_recordId; }
    const std::vector<stage::Ptr<stage::TextLabel>>& labels() const { return m_labels; }

    // Every "#" becomes a line break.
    static std::string analysisString(const std::string& text);
    // A colour entry counts only as six hexadecimal digits (RR GG BB); anything else is white.
    static stage::Color3 ParseColor(const std::string& entry);

private:
    ~PlacardBaseView() override = default;

    int m_recordId = -1;  // the store may replace its records; the view keeps only the id
    stage::Size m_size;
    std::vector<stage::Ptr<stage::TextLabel>> m_labels;
};

class placardUIView final : public BaseView {
public:
    static constexpr int kTitleText = 10001;
    static constexpr int kCloseText = 10000;
    static constexpr const char* kCloseArgument = "close the newsPage";
    static constexpr const char* kFont = "Microsoft YaHei";

    static placardUIView* create() { return BaseView::Make<placardUIView>(); }
    placardUIView();

    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    // Rebuilds the column from the notice store and pops the board in.
    void onDataUpdate(bool refresh);
    void closeInfoCallBack(stage::Node* sender);

    stage::Node* container() const { return m_container.Get(); }
    ScrollViewEx* scroll() const { return m_scroll.Get(); }
    const std::vector<PlacardBaseView*>& notices() const { return m_notices; }

    stage::Ptr<stage::TextLabel> m_title;     // "PlacardTitle"
    stage::Ptr<stage::TextLabel> m_closeTxt;  // "closeBtnTxt"

private:
    ~placardUIView() override = default;

    stage::Ptr<stage::Node> m_container;
    stage::Ptr<ScrollViewEx> m_scroll;
    std::vector<PlacardBaseView*> m_notices;  // inside the column, top first; owned by the tree
};

class placardUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class placardUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "PlacardUIView";
    static constexpr const char* kViewClass = "placardUIView";
    static constexpr int kGroup = 9;

    // Whether the next plain show event may open the board; the opening uses it up.
    static inline bool fristShow = true;

    placardUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
