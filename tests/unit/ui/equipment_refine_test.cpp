// The refine screen: the target level and its cap, the material picked by itself, the texts without
// a material, the question before a worked material goes, the request and the perfect panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AudioCalls.h"
#include "EquipmentScreenFixture.h"
#include "Item/CGEquipRefinePacket.h"
#include "ModalDialogView.h"
#include "SoundSystem.h"
#include "UtilTools.h"

namespace {

using namespace equiptest;

// Drives the screen through its show event. A test fills the bag, sets the player's gold and the
// pool's selectEquip and selectItem, then calls Open, so those selections must be in place first.
// Presses are direct calls of the view's handlers, and the frames they send are compared with
// Refines or with nothing at all. The screen also writes selectItem back, when it picks a material
// and when it uses one up. Open can return null after a failed expectation, so callers assert the
// view.
class EquipRefineTest : public EquipScreenTest {
protected:
    EquipmentRefineUIView* Open() {
        Push(GAME_EVENT_EQUIP_FEFINE_SHOW);
        m_driver.Step();
        auto* view = ViewOf<EquipmentRefineUIView, EquipmentRefineUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    // Gives a missing label and a hidden one their own texts, so a failed comparison also says why
    // the expected words were not there.
    static std::string Shown(const EquipmentRefineUIView& view, const char* label) {
        const stage::TextLabel* found = view.Label(label);
        if (!found) return "<no label>";
        return stage::testing::ScreenDriver::VisibleInTree(found) ? found->Text() : "<hidden>";
    }
    static ModalDialogView* Dialog(const EquipmentRefineUIView& view) {
        return dynamic_cast<ModalDialogView*>(view.ChildByTag(EquipmentRefineUIView::kAskDialogTag));
    }
    // The returned check keeps references to both pieces, so it has to run while they still exist.
    static nettest::Expect Refines(const ItemEquip& piece, const ItemEquip& material) {
        return nettest::Sends<CGEquipRefinePacket>([&](const CGEquipRefinePacket& sent) {
            EXPECT_EQ(sent.m_equip, piece.GetGUID());
            EXPECT_EQ(sent.m_second, material.GetGUID());
        });
    }
};

TEST_F(EquipRefineTest, TheTargetIsOnePlusTheMaterialsLevelCappedAtTen) {
    struct Case {
        int level, material;
        const char* target;          // "heroLvNew"
        const char* name;            // "heroNameNew", or null to skip
        const char *hpNow, *hpThen;  // the HP refine bonus: 30 per level over 1000, in percent
    };
    SetPlayer(1000000);
    // The target is the piece's level plus the material's plus one: 3 + 2 + 1 gives 6, while 3 + 8
    // + 1 would be 12 and stops at 10. The bonus follows the capped level: 6 x 30 = 180 over 1000
    // is 18.0%, and 10 x 30 = 300 is 30.0%.
    for (const Case& c : {Case{3, 2, "Refine 6", "E1+6", "HP +9.0%", "HP +18.0%"},
                          Case{3, 8, "Refine 10", nullptr, "HP +9.0%", "HP +30.0%"},
                          Case{0, 0, "Refine 1", "E1+1", "HP +0.0%", "HP +3.0%"}}) {
        SCOPED_TRACE(c.material);
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
        Pool().selectEquip = Piece(kHelm, 0, 0, c.level);
        ItemEquip* material = Piece(kHelm, 1, 0, c.material);
        Pool().selectItem = material;
        EquipmentRefineUIView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(*view, "heroLvOld"), "Refine " + std::to_string(c.level));
        EXPECT_EQ(Shown(*view, "heroLvNew"), c.target);
        if (c.name) {
            EXPECT_EQ(Shown(*view, "heroNameNew"), c.name);
        }
        // Both main attributes, each through its text, now and at the target.
        EXPECT_EQ(Shown(*view, "heroHpOld").rfind("Atk ", 0), 0u);
        // The label names do not follow their content: heroHpOld carries the attack text and
        // heroAttNew the HP text. A result of 0 from rfind at position 0 means that the text
        // starts with the prefix.
        EXPECT_EQ(Shown(*view, "heroAttNew").rfind("HP ", 0), 0u);
        EXPECT_EQ(Shown(*view, "equipAppendOld1"), c.hpNow);
        EXPECT_EQ(Shown(*view, "equipAppendNew1"), c.hpThen);
        EXPECT_EQ(Shown(*view, "heroInfoDec2"), "<hidden>") << "the bonus block shows instead";
        EXPECT_EQ(Shown(*view, "NeedTxt"), material->GetEName(-1));
    }
}

TEST_F(EquipRefineTest, TheMaterialIsPickedByTheRuleOrNamedWhenMissing) {
    SetPlayer(1000000);
    ItemEquip* piece = Piece(kHelm, 0);
    Wearer({Piece(kHelm, 1)});
    Piece(kHelmLow, 2);
    Piece(kMail, 3);
    // Slots 4 and 5 both hold a loose helm like the selected piece; the one at refine level 2 in
    // slot 4 is the expected pick.
    ItemEquip* fit = Piece(kHelm, 4, 0, 2);
    Piece(kHelm, 5);
    Pool().selectEquip = piece;
    Pool().selectItem = nullptr;
    EquipmentRefineUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Pool().selectItem, fit) << "neither the piece, a worn piece, another grade nor another point";
    EXPECT_EQ(Shown(*view, "NeedTxt"), fit->GetEName(-1));
    EXPECT_EQ(Shown(*view, "goldTxt"), std::to_string(piece->GetRefinePayNum(2)));

    // Anything but equipment selected counts as no material; with no candidate the text names what is needed.
    itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
    piece = Piece(kHelm, 0);
    Pool().selectEquip = piece;
    // The potion is an item but no equipment, so opening has to drop it. The bag holds no second
    // piece to take its place, and the selection ends as null.
    Pool().selectItem = itemtest::PutInBag(testenv::kFixturePotion, 0x8800, EM_ITEM_CONTAINER_GOODS, 0);
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Pool().selectItem, nullptr);
    EXPECT_EQ(Shown(*view, "NeedTxt"), "Needs grade 3 Helm");
    std::vector<int> pushed;
    nettest::Nothing(FramesOf([&] {
        view->onButtonGoods(nullptr);
        pushed = Pushed();
    }));
    EXPECT_EQ(pushed, std::vector<int>{}) << "the material button does nothing";
    nettest::Nothing(FramesOf([&] { view->onButtonRefine(nullptr); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{"Choose a material"});
}

TEST_F(EquipRefineTest, AWorkedMaterialIsConsumedOnlyAfterAYes) {
    struct Case {
        const char* name;
        int star, refine;
        bool asks;
    };
    // A strengthen level or a refine level of 1 is enough to bring up the question; a material
    // with both at 0 goes at once.
    for (const Case& c :
         {Case{"plain", 0, 0, false}, Case{"strengthened", 1, 0, true}, Case{"refined", 0, 1, true}}) {
        SCOPED_TRACE(c.name);
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
        SetPlayer(1000000);
        ItemEquip* piece = Piece(kHelm, 0);
        ItemEquip* material = Piece(kHelm, 1, c.star, c.refine);
        Pool().selectEquip = piece;
        Pool().selectItem = material;
        EquipmentRefineUIView* view = Open();
        ASSERT_NE(view, nullptr);
        const nettest::Frames pressed = FramesOf([&] { view->onButtonRefine(nullptr); });
        if (!c.asks) {
            Refines(*piece, *material)(pressed);
            EXPECT_NE(view->effect(), nullptr);
            EXPECT_EQ(Pool().selectItem, nullptr) << "gold covered the cost: the material is used up";
            continue;
        }
        nettest::Nothing(pressed);
        ModalDialogView* dialog = Dialog(*view);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->LocalZ(), EquipmentRefineUIView::kAskDialogZ);
        // Button index 0 is the yes. The press before it sent nothing, so the request leaves only
        // with this answer.
        Refines(*piece, *material)(FramesOf([&] { view->dialogDidClick(0, dialog); }));
        EXPECT_EQ(Pool().selectItem, nullptr);
    }

    // A no sends nothing; gold below the cost still sends and keeps the material.
    itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
    ItemEquip* piece = Piece(kHelm, 0);
    ItemEquip* material = Piece(kHelm, 1, 1);
    Pool().selectEquip = piece;
    Pool().selectItem = material;
    SetPlayer(piece->GetRefinePayNum(0) - 1);
    EquipmentRefineUIView* view = Open();
    ASSERT_NE(view, nullptr);
    view->onButtonRefine(nullptr);
    ASSERT_NE(Dialog(*view), nullptr);
    nettest::Nothing(FramesOf([&] { view->dialogDidClick(1, Dialog(*view)); }));
    m_driver.Step();
    EXPECT_EQ(Dialog(*view), nullptr) << "either answer closes the question";
    // With the star back at 0 the material counts as plain, and a press on the same open view
    // sends without asking. It stays selected this time because the gold is one short of the cost.
    material->SetStar(0);
    Refines(*piece, *material)(FramesOf([&] { view->onButtonRefine(nullptr); }));
    EXPECT_EQ(Pool().selectItem, material);
}

TEST_F(EquipRefineTest, FromLevelTenOnlyThePerfectPanelShows) {
    SetPlayer(1000000);
    // Opening plays the enter sound, which must be counted exactly once, so earlier calls are
    // cleared first.
    sys::AudioEngine::Shared().ClearCalls();
    Pool().selectEquip = Piece(kHelm, 0, 2, 10);
    Pool().selectItem = nullptr;
    EquipmentRefineUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(testenv::AudioCalls(SoundSystem::EnterViewFile(EquipmentRefineUIView::kEnterSound)), 1);
    EXPECT_TRUE(view->m_wanmeiNode->IsVisible());
    EXPECT_FALSE(view->m_infoNode->IsVisible());
    EXPECT_FALSE(view->m_ensureBtn->IsVisible());
    EXPECT_FALSE(view->m_equipIcon->IsVisible());
    for (const char* label : {"goldTxt", "NeedTxt", "clickTxt", "wanmeiDec2"})
        EXPECT_EQ(Shown(*view, label), "<hidden>") << label;
    EXPECT_EQ(Shown(*view, "ensureNameBtn"), "Perfect");
    EXPECT_EQ(Shown(*view, "wanmeiHeroLv"), "Refine 10");
    // The text is read straight from the label because Shown would give its placeholder if
    // heroNameOld is hidden in this state.
    EXPECT_EQ(Shown(*view, "wanmeiHeroName"), view->Label("heroNameOld")->Text());
    EXPECT_EQ(Shown(*view, "wanmeiDec0"), "Refining raises");
    EXPECT_EQ(view->iconNode()->Children().size(), 0u);
    ASSERT_NE(view->perfectNode(), nullptr);
    EXPECT_FALSE(view->perfectNode()->Children().empty()) << "the piece's icon and stars";

    // Below the maximum the panel goes again.
    Pool().selectEquip->SetCompletionLvl(9);
    // Level 9 is the last one below the maximum. The refresh runs on the open view and must leave
    // perfectNode null, not merely hide the panel.
    view->onDataUpdate(true);
    EXPECT_FALSE(view->m_wanmeiNode->IsVisible());
    EXPECT_EQ(view->perfectNode(), nullptr);
}

}  // namespace
