// The bag, owned-items popup, selling and handbook layouts: each binds its whole view, and every
// button in them reaches a handler.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LayoutBindingTest.h"
#include "item/BagOwnUIView.h"
#include "item/BagUIView.h"
#include "item/EquipmentCellUIView.h"
#include "item/EquipmentTujianUIView.h"
#include "system/FileUtils.h"

namespace {

using Members = std::vector<std::pair<const char*, const void*>>;

// Reads the real layout files from the source tree and registers a loader for each view under its
// class name. Registration has to come before a layout is read, since the reader needs the loader
// to build a root of that class.
class ItemLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/item/");
        m_reader.Register("BagUIView", BagUIViewLoader::loader());
        m_reader.Register("BagOwnUIView", BagOwnUIViewLoader::loader());
        m_reader.Register("EquipmentCellUIView", EquipmentCellUIViewLoader::loader());
        m_reader.Register("EquipmentTujianUIView", EquipmentTujianUIViewLoader::loader());
    }
};

// Turns a list function for one view type into a function on a plain node, so that layouts with
// different views fit into one table. If the root has another type, it returns an empty list and
// sets found to false. An empty list alone would look as if nothing were missing, so callers must
// check found too.
template <class View>
std::function<Members(stage::Node*, bool&)> MembersOf(std::function<Members(View&)> list) {
    return [list](stage::Node* root, bool& found) {
        auto* view = dynamic_cast<View*>(root);
        found = view != nullptr;
        return view ? list(*view) : Members{};
    };
}

TEST_F(ItemLayoutsTest, EachLayoutBindsItsWholeView) {
    const struct {
        // The file name doesn't tell which view is inside: BagOwn.ccbi holds a BagUIView, while
        // BagOwnUIView belongs to ActvityQiYuDao.ccbi.
        const char* file;
        std::function<Members(stage::Node*, bool&)> members;
    } cases[] = {
        {"BagOwn.ccbi", MembersOf<BagUIView>([](BagUIView& v) {
             // The strings only name a member in a failure message. What is tested is the pointer
             // beside it, so a new member of the view has to be added here by hand to be covered.
             return Members{{"mMainNavg", v.mMainNavg.Get()},         {"mMainStatus", v.mMainStatus.Get()},
                            {"BtnTxt_Cell", v.m_btnTxtCell.Get()},     {"BtnTxt_Good", v.m_btnTxtGood.Get()},
                            {"BtnTxt_Peifang", v.m_btnTxtPeifang.Get()}, {"BtnTxt_Tujian", v.m_btnTxtTujian.Get()},
                            {"btnGood", v.m_btnGood.Get()},           {"btnPeifang", v.m_btnPeifang.Get()}};
         })},
        {"ActvityQiYuDao.ccbi", MembersOf<BagOwnUIView>([](BagOwnUIView& v) {
             return Members{{"mMainStatused", v.mMainStatused.Get()},
                            {"titTxt", v.m_titTxt.Get()},
                            {"infoLabel", v.m_infoLabel.Get()},
                            {"scale9Sprite", v.m_scale9Sprite.Get()}};
         })},
        {"EquipmentSell.ccbi", MembersOf<EquipmentCellUIView>([](EquipmentCellUIView& v) {
             return Members{{"mMainNavg", v.mMainNavg.Get()},   {"mMainStatus", v.mMainStatus.Get()},
                            {"selectNum", v.m_selectNum.Get()}, {"totalNum", v.m_totalNum.Get()},
                            {"titleTxt", v.m_titleTxt.Get()},   {"BtnTxt_cell", v.m_btnTxtCell.Get()}};
         })},
        {"EquipmentTujian.ccbi", MembersOf<EquipmentTujianUIView>([](EquipmentTujianUIView& v) {
             return Members{{"mMainNavg", v.mMainNavg.Get()},         {"mMainStatus", v.mMainStatus.Get()},
                            {"BtnTxt_Sprite", v.m_btnTxtSprite.Get()}, {"BtnTxt_Equip", v.m_btnTxtEquip.Get()},
                            {"BtnTxt_Goods", v.m_btnTxtGoods.Get()},   {"spriteBtn", v.m_spriteBtn.Get()},
                            {"equipBtn", v.m_equipBtn.Get()},         {"goodsBtn", v.m_goodsBtn.Get()}};
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Read as a plain node, so that a root of the wrong class is reported through found.
        stage::Node* root = Read<stage::Node>(c.file);
        // This stops the whole test, since the steps below dereference root. The later checks let
        // the remaining layouts run.
        ASSERT_NE(root, nullptr);
        bool found = false;
        std::vector<std::string> missing;
        // The call fills in found before the loop starts, and the returned list lives until the
        // loop ends.
        for (const auto& [name, node] : c.members(root, found))
            if (!node) missing.push_back(name);
        EXPECT_TRUE(found) << "the root is the screen's view";
        // Comparing with an empty list makes a failure print the names of the unbound members.
        EXPECT_EQ(missing, std::vector<std::string>{});
        EXPECT_EQ(testenv::UnhandledSelectors(*root), std::vector<std::string>{});
    }
}

}  // namespace
