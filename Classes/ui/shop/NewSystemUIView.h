// The new-feature pop-up: the feature the level just reached opened, with a button that goes there.
// Built in code once its entrance has finished.
#pragma once

#include "BaseView.h"
#include "UI.h"
#include "stage/Menu.h"

class NewSystemUIView final : public BaseView {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kTable = 44;  // NewSystem.tab, read by line
    static constexpr int kKindCell = 0;
    static constexpr int kLevelCell = 1;
    static constexpr int kPictureCell = 5;
    static constexpr int kTitleText = 10016;  // UI texts
    static constexpr int kGoToText = 15006;
    static constexpr int kLastTutorialLevel = 29;

    static NewSystemUIView* create() { return BaseView::Make<NewSystemUIView>(); }
    NewSystemUIView();

    bool init() { return BaseView::init(); }

    void onButtonGoTo(stage::Node* sender);

    // The table line the pop-up shows and acts on (-1 before it is built or without a line).
    int line() const { return m_line; }
    // The first line whose opening level plus 3 reaches `level`, else the last; -1 without lines.
    static int PickLine(int level);

protected:
    void OnEnterFinished() override;

private:
    ~NewSystemUIView() override = default;
    void build();

    int m_line = -1;
};

class NewSystemUI final : public UI {
public:
    static constexpr int kGroup = 9;

    NewSystemUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
};
