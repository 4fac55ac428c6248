// Tests for the adventure item dialogue: its entry, its description, its confirm and its removal.
#include <gtest/gtest.h>

#include <string>

#include "AdventureLayer.h"
#include "DataPool.h"
#include "Item.h"
#include "ModelTables.h"
#include "ObjectManager.h"
#include "ScreenKit.h"
#include "stage/Menu.h"
#include "stage/Stage.h"

namespace {

using stage::Point;

// Opens the item dialogue on a bare host screen and checks what it shows and how it goes away. The
// fixture fills the text and item tables and puts an AdventureHost on the main scene, and Open
// adds a new dialogue to that host. The simulated clock and touches of m_driver then carry the
// dialogue through its entry to the confirm. The confirm calls back into the host, whose flags
// choose whether the handler removes the dialogue, the screen or neither.
const char* const kUiLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "13309\tOn we go\t1\n"
    "13310\tA find of the road\t1\n";
// Item 12010002 has no row here, so its dialogue must fall back to text 13310.
const char* const kDescriptions =
    "id\tdescription\n"
    "INT\tSTRING\n"
    "12010001\tA shiny stone\n";

// The adventure screen: its confirm handler may close the dialogue itself, or the whole screen.
class AdventureHost : public BaseView {
public:
    // The call is recorded before either removal, so that no member is touched after the host has
    // taken itself off the scene, when its last reference may be gone.
    void onConfirm(stage::Node* sender) {
        ++calls;
        senderSeen = sender;
        if (removeLayer && layer) layer->RemoveFromParent(true);
        if (removeSelf) RemoveFromParent(true);
    }
    AdventureLayer* layer = nullptr;
    int calls = 0;
    stage::Node* senderSeen = nullptr;
    bool removeLayer = false;
    bool removeSelf = false;
};

class AdventureLayerTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        m_tables.Register(22, kUiLang);
        m_tables.Register(AdventureLayer::kDescriptionTable, kDescriptions);
        m_model.Row(testenv::kCommonItemTable, {{0, "12010001"}, {1, "Stone"}, {3, "icon_stone.png"}});
        m_model.Row(testenv::kCommonItemTable, {{0, "12010002"}, {1, "Ore"}, {3, "icon_ore.png"}});
        m_model.RegisterAll();
        Enter(SceneManger::SCENE_STATUS_MAIN);
        m_host = BaseView::Make<AdventureHost>();
        SceneManger::GetSingleton()->AddChildToScene(m_host, true, false);
    }

    // Gives null when CreateItem does, and Open hands that null on to createLayer.
    Item* MakeItem(int id, int count) {
        Item* item = DataPool::GetSingleton()->getObjectManager()->CreateItem(id, X_GUID());
        if (item) item->SetCount(count);
        return item;
    }
    // Passes m_host both before and after the handler, and the handler must see it in senderSeen.
    // The host's pointer is overwritten even by a null, which keeps it from naming the dialogue of
    // an earlier case.
    AdventureLayer* Open(int id, int count) {
        AdventureLayer* layer = AdventureLayer::createLayer(7, m_host, &AdventureHost::onConfirm, m_host,
                                                            false, MakeItem(id, count), 4);
        if (layer) m_host->AddChild(layer);
        m_host->layer = layer;
        return layer;
    }

    testenv::ModelTables m_model;
    AdventureHost* m_host = nullptr;
};

TEST_F(AdventureLayerTest, TheConfirmWaitsForTheEntry) {
    AdventureLayer* layer = Open(12010001, 3);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(m_driver.LabelText("adventureTitle"), "Stone *3");
    EXPECT_EQ(m_driver.Find("adventureTitle")->Color(), (stage::Color3{225, 0, 225})) << "quality 4";
    EXPECT_EQ(m_driver.FrameName("adventureIcon"), "icon_stone.png");
    stage::MenuButton* confirm = layer->getConfirmButton();
    ASSERT_NE(confirm, nullptr);
    const Point at = stage::testing::ScreenDriver::CentreOf(*confirm);

    m_driver.Tap(at);
    // The entry takes more than 0.2 seconds and is over by about 0.35, the sum of this wait and
    // the next one.
    m_driver.RunFor(0.2f);
    m_driver.Tap(at);
    EXPECT_EQ(m_host->calls, 0) << "hidden while the item drops in";
    EXPECT_FALSE(m_driver.VisibleInTree("adventureConfirmLabel"));
    EXPECT_EQ(layer->Parent(), m_host);

    m_driver.RunFor(0.15f);
    EXPECT_TRUE(m_driver.VisibleInTree("adventureConfirm"));
    EXPECT_TRUE(m_driver.VisibleInTree("adventureConfirmLabel"));
    EXPECT_EQ(m_driver.LabelText("adventureConfirmLabel"), "On we go");
    const stage::Node* item = m_driver.Find("adventureItem");
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->Position().y, 0.0f);
    m_driver.Tap(at);
    EXPECT_EQ(m_host->calls, 1);
    EXPECT_EQ(m_host->senderSeen, m_host);
    // removeLayer is false here, so it is the dialogue that takes itself off its host.
    EXPECT_EQ(layer->Parent(), nullptr);
}

TEST_F(AdventureLayerTest, DescriptionFromTheTableOrTheDefault) {
    const struct {
        int id;
        const char* description;
    } cases[] = {{12010001, "A shiny stone"}, {12010002, "A find of the road"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        AdventureLayer* layer = Open(c.id, 1);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(m_driver.LabelText("adventureDescription"), c.description);
        // The old dialogue has to go first, since the next case looks its label up by the same
        // node name.
        layer->RemoveFromParent(true);
        m_driver.Step();
    }
    EXPECT_EQ(AdventureLayer::createLayer(-1, m_host, &AdventureHost::onConfirm, nullptr, false,
                                          MakeItem(12010001, 1), 4),
              nullptr);
    EXPECT_EQ(AdventureLayer::createLayer(7, m_host, &AdventureHost::onConfirm, nullptr, false, nullptr, 4),
              nullptr);
}

TEST_F(AdventureLayerTest, AHandlerThatRemovesTheLayerOrItsScreenRunsClean) {
    stage::Ptr<AdventureHost> host(m_host);  // the test reads it after the screen went
    for (bool wholeScreen : {false, true}) {
        SCOPED_TRACE(wholeScreen ? "screen" : "layer");
        m_host->removeLayer = !wholeScreen;
        m_host->removeSelf = wholeScreen;
        AdventureLayer* layer = Open(12010001, 1);
        ASSERT_NE(layer, nullptr);
        m_driver.RunFor(0.4f);
        ASSERT_TRUE(m_driver.TapNode("adventureConfirm"));
        // The counter is not reset between the passes, so it reads 1 after the first and 2 after
        // the second.
        EXPECT_EQ(m_host->calls, wholeScreen ? 2 : 1);
        m_driver.Step(2);
        // In the second pass the test still holds the host, so a count of zero shows that the
        // dialogue left the host as well.
        EXPECT_EQ(stage::Object::LiveCount("AdventureLayer"), 0);
    }
    EXPECT_EQ(m_host->Parent(), nullptr);
}

}  // namespace
