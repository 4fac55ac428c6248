// The story dialogue layer: a dimmed screen with the speaker's portrait and one line of a
// conversation at a time; every finished touch shows the next line, and after the last one the
// opener is called back and the layer removes itself.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "BaseView.h"
#include "CellHandler.h"
#include "DBRecord.h"

namespace stage {
class ColorLayer;
class Menu;
class TextLabel;
}  // namespace stage

// Only ever a line index; the name is the one callers know.
using DIALOGDIRECTION = int;

class DialogLayer : public BaseView {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kLineZ = 150;
    static constexpr int kCellPortrait = 2;
    static constexpr int kCellSide = 3;
    static constexpr int kCellText = 6;
    static constexpr int kCellEnd = 9;
    static constexpr int kSpeakerText = 1531;  // language text: the name of any other speaker
    static constexpr int kContinueText = 13007;
    static constexpr float kFontSize = 24.0f;
    static constexpr const char* kFont = "Microsoft YaHei";

    // Null for a negative first line (-1 is how callers say "none") or when it cannot be built.
    // The caller adds the layer to its own view; `selector` runs on `target` with `sender` after
    // the conversation's last line.
    template <class T>
    static DialogLayer* createLayer(int firstLine, T* target, void (T::*selector)(stage::Node*),
                                    stage::Node* sender, bool flag, int conversation) {
        CellHandler callback;
        callback.Set(target, selector);
        return createLayer(firstLine, std::move(callback), sender, flag, conversation);
    }
    static DialogLayer* createLayer(int firstLine, CellHandler callback, stage::Node* sender, bool flag,
                                    int conversation);
    DialogLayer();

    bool initGuideLayer(int firstLine, CellHandler callback, stage::Node* sender, bool flag,
                        int conversation);
    // Rebuilds the display: portrait and side from row `line`, text from the current line.
    virtual void initLayer(DIALOGDIRECTION line);
    // Advances to the next line, or ends the conversation; the sender is not used.
    void guideMenuItemCallback(stage::Node* sender);

    int getCurrentLine() const { return m_currentLine; }
    int getConversation() const { return m_conversation; }
    const std::string& getCurrentText() const { return m_currentText; }
    stage::TextLabel* getTextLabel() const { return m_textLabel.Get(); }

    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    ~DialogLayer() override = default;

private:
    // The row of that index, or a null record outside the conversation.
    DBRecord rowAt(int index) const;

    stage::Ptr<stage::Node> m_root;  // a child: everything of the current line
    stage::Ptr<stage::ColorLayer> m_dimLayer;
    stage::Ptr<stage::Menu> m_menu;  // empty: touches are offered to it all the same
    bool m_menuClaimed = false;
    int m_currentLine = 0;
    CellHandler m_callback;           // its target is the opener's view, which holds this layer
    stage::Node* m_sender = nullptr;  // not owned: a node of the opener's view, like the target
    bool m_flag = false;
    int m_conversation = -1;
    stage::Ptr<stage::TextLabel> m_textLabel;
    float m_scale = 1.0f;
    std::vector<DBRecord> m_rows;  // views into the dialogue table, read again for every display
    std::string m_currentText;
};
