// The hand-written layouts of the player's own screens read cleanly, bind every member their views
// know and give every button a handler, so a misspelt name on either side fails here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutBindingTest.h"
#include "main/PlayerInformationUI.h"
#include "main/PlayerPhotoSetUI.h"
#include "main/SettingUI.h"
#include "main/VIPPrivilegeUI.h"
#include "system/Console.h"

namespace {

// Adds the loaders of the four screens to the reader of the base fixture, so a layout's root is
// built as the real view class and not as a plain node.
class PlayerLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        // The name on the left is the class name used inside the layout and must match it to the
        // letter; it need not be the C++ name, as this first pair shows.
        m_reader.Register("userInfoUIView", PlayerInformationUIViewLoader::loader());
        m_reader.Register("PlayerPhotoSetUIView", PlayerPhotoSetUIViewLoader::loader());
        m_reader.Register("SettingUIView", SettingUIViewLoader::loader());
        m_reader.Register("VIPPrivilegeUIView", VIPPrivilegeUIViewLoader::loader());
    }
};

TEST_F(PlayerLayoutsTest, EachLayoutBindsItsWholeView) {
    struct Case {
        const char* file;
        // Takes the root as a plain node, since the four views share no type that knows their
        // members. An empty list means that all checked members are bound.
        std::function<std::vector<std::string>(stage::Node*)> unbound;  // names left empty
    };
    const std::vector<Case> cases = {
        {"UserInfo.ccbi",
         [](stage::Node* root) {
             std::vector<std::string> missing;
             auto* view = dynamic_cast<PlayerInformationUIView*>(root);
             // A root of another class would make the member checks meaningless, so it is reported
             // as a single entry "<root>" and the function ends before it touches the view.
             if (!view) return std::vector<std::string>{"<root>"};
             // The name list ends with a null pointer, so a label added to kLabelNames is checked
             // here without a change to the test. These names are looked up in the view.
             for (const char* const* name = PlayerInformationUIView::kLabelNames; *name; ++name)
                 if (!view->Label(*name)) missing.push_back(*name);
             // The members have different node types, so they are held as const void*: all that
             // matters is whether the pointer is null. The strings serve the failure message and
             // look nothing up, so a new member needs its own entry here.
             const std::vector<std::pair<const char*, const void*>> others = {
                 {"infoNode", view->m_infoNode.Get()},
                 {"inviteNode", view->m_inviteNode.Get()},
                 {"changeNameNode", view->m_changeNameNode.Get()},
                 {"playerIcon", view->m_playerIcon.Get()},
                 {"changeSp", view->m_changeSp.Get()},
                 {"btnInvite", view->m_btnInvite.Get()},
                 {"musicMenuBtn", view->m_musicMenuBtn.Get()},
                 {"effectMenuBtn", view->m_effectMenuBtn.Get()},
                 {"topMenu", view->m_topMenu.Get()},
                 {"infoMenu", view->m_infoMenu.Get()}};
             for (const auto& [name, node] : others)
                 if (!node) missing.push_back(name);
             return missing;
         }},
        {"PhotoSetting.ccbi",
         [](stage::Node* root) {
             auto* view = dynamic_cast<PlayerPhotoSetUIView*>(root);
             if (!view) return std::vector<std::string>{"<root>"};
             std::vector<std::string> missing;
             // The reported names are not the C++ member names: a null m_title, for instance,
             // appears as "photoSetTitle".
             if (!view->m_title) missing.push_back("photoSetTitle");
             if (!view->m_playerIcon) missing.push_back("playerIcon");
             if (!view->m_defaultCaption) missing.push_back("defaultIconBtn");
             if (!view->m_blackCaption) missing.push_back("blackBtn");
             return missing;
         }},
        {"Setting.ccbi",
         [](stage::Node* root) {
             auto* view = dynamic_cast<SettingUIView*>(root);
             if (!view) return std::vector<std::string>{"<root>"};
             std::vector<std::string> missing;
             // Each text names the member beside it for the failure message. A pair with the wrong
             // member would hide a missing one, so the two sides have to be kept in step.
             const std::vector<std::pair<const char*, const void*>> members = {
                 {"setTitle", view->m_setTitle.Get()},
                 {"musicBtn", view->m_musicBtn.Get()},
                 {"audioBtn", view->m_audioBtn.Get()},
                 {"blankScreenBtn", view->m_blankScreenBtn.Get()},
                 {"nightBtn", view->m_nightBtn.Get()},
                 {"btnInvite", view->m_btnInvite.Get()},
                 {"btnGift", view->m_btnGift.Get()},
                 {"inviteBg", view->m_inviteBg.Get()},
                 {"giftCodeBg", view->m_giftCodeBg.Get()},
                 {"inviteTipsTxt", view->m_inviteTipsTxt.Get()},
                 {"giftCodeTipsTxt", view->m_giftCodeTipsTxt.Get()},
                 {"musicTipsTxt", view->m_musicTipsTxt.Get()},
                 {"otherTipsTxt", view->m_otherTipsTxt.Get()},
                 {"behindTipsTxt", view->m_behindTipsTxt.Get()},
                 {"inviteInputBtnTxt", view->m_inviteInputBtnTxt.Get()},
                 {"giftCodeInputBtnTxt", view->m_giftCodeInputBtnTxt.Get()},
                 {"musicSetTxt", view->m_musicSetTxt.Get()},
                 {"musicOpenBtnTxt", view->m_musicOpenBtnTxt.Get()},
                 {"effectSetTxt", view->m_effectSetTxt.Get()},
                 {"effectOpenBtnTxt", view->m_effectOpenBtnTxt.Get()},
                 {"blankScreenTxt", view->m_blankScreenTxt.Get()},
                 {"blankScreenBtnTxt", view->m_blankScreenBtnTxt.Get()},
                 {"nitghtTxt", view->m_nitghtTxt.Get()},
                 {"nitghtBtnTxt", view->m_nitghtBtnTxt.Get()},
                 {"behindTxt", view->m_behindTxt.Get()},
                 {"behindBtnTxt", view->m_behindBtnTxt.Get()},
             };
             for (const auto& [name, node] : members)
                 if (!node) missing.push_back(name);
             return missing;
         }},
        {"VipTeQuanView.ccbi",
         [](stage::Node* root) {
             auto* view = dynamic_cast<VIPPrivilegeUIView*>(root);
             if (!view) return std::vector<std::string>{"<root>"};
             std::vector<std::string> missing;
             // Besides the view's own nodes, the shared status and navigation parts are covered
             // too, as the view holds pointers to them.
             const std::vector<std::pair<const char*, const void*>> members = {
                 {"mMainStatus", view->mMainStatus.Get()},   {"mMainNavg", view->mMainNavg.Get()},
                 {"vipPrivilegeTitle", view->m_title.Get()}, {"explainTxt", view->m_explain.Get()},
                 {"leftBtn", view->m_leftBtn.Get()},         {"rightBtn", view->m_rightBtn.Get()}};
             for (const auto& [name, node] : members)
                 if (!node) missing.push_back(name);
             return missing;
         }},
    };
    // One pass per layout: read it, look at the reader's problems, then at the members, then at
    // the buttons. The last three checks are EXPECTs, so one run shows all of them for a layout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Catches what is logged while the layout is read, so that a failed read can print the
        // reason along with the assertion.
        sys::ConsoleCapture console;
        // The Ptr keeps the tree alive until the end of the pass, as the root is never added to a
        // stage.
        stage::Ptr<stage::Node> root(m_reader.Read(c.file));
        // Has to stop the test here, because the checks below use the root.
        ASSERT_NE(root, nullptr) << ::testing::PrintToString(console.Lines());
        EXPECT_TRUE(m_reader.Problems().empty()) << ::testing::PrintToString(m_reader.Problems());
        // Comparing with an empty vector, rather than asking for its size, makes a failure print
        // the names that are missing.
        EXPECT_EQ(c.unbound(root.Get()), std::vector<std::string>{});
        // Covers the other direction: a button may be bound to its member and still name a
        // selector that the view does not handle.
        EXPECT_EQ(testenv::UnhandledSelectors(*root), std::vector<std::string>{});
    }
}

}  // namespace
