// Tests for the tutorial overlay: how a step ends or is skipped, what it shows, its hole and arrow
// geometry, and the order of an ending that the screen's own handler can observe.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DataPool.h"
#include "GuideData.h"
#include "MenuEx.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "ScreenKit.h"
#include "guidelinesLayer.h"
#include "stage/ClipNode.h"
#include "stage/Menu.h"
#include "stage/ShapeNode.h"
#include "stage/Stage.h"

namespace {

using stage::Point;

const char* const kUiLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "10021\tSkip\t1\n";
// Steps, each the first of its own group, reports off; then portrait, direction, the screen, portrait kind,
// hole x and y, size factors b and a, shape, skip and hint.
const char* const kGuide =
    "step\tgroup\treport\tc3\tportrait\tdir\tlayout\tkind\tx\ty\tb\ta\tshape\tskip\thint\n"
    "INT\tINT\tINT\tINT\tSTRING\tINT\tSTRING\tINT\tFLOAT\tFLOAT\tFLOAT\tFLOAT\tINT\tINT\tSTRING\n"
    "10\t1\t-1\t0\tzhp_guide.png\t-1\tHostA\t2\t0.5\t0.5\t0.1\t0.2\t2\t1\tTap anywhere\n"
    "11\t2\t-1\t0\t-1\t4\tHostA\t2\t0.5\t0.5\t0.1\t0.2\t2\t1\tTap the hole\n"
    "12\t3\t-1\t0\t-1\t2\tHostB\t2\t0.3\t0.7\t0.1\t0.2\t1\t0\tElsewhere\n"
    "13\t4\t-1\t0\tunused\t1\tHostA\t1\t0.5\t0.5\t0.1\t0.2\t1\t0\tGuide\n"
    "14\t5\t-1\t0\tunused\t3\tHostA\t3\t0.5\t0.5\t0.1\t0.2\t2\t0\tNo portrait\n"
    "92\t6\t-1\t0\tunused\t4\tHostA\t1\t0.5\t0.5\t0.1\t0.2\t2\t0\tLater\n";

// A screen that hosts the tutorial the way every screen does, with one button of its own beneath.
class TutorHost : public BaseView {
public:
    void refresh() {
        UI* controller = static_cast<UI*>(UserData());
        guidelinesLayer::hostOn(this, controller->getGuideStep(), &TutorHost::onHole, button);
    }
    // The screen's handler of the hole's button; records what it can see of the ending.
    void onHole(stage::Node* sender) {
        ++calls;
        senderSeen = sender;
        auto* overlay = dynamic_cast<guidelinesLayer*>(ChildByTag(guidelinesLayer::kHostTag));
        overlayAttached = overlay != nullptr;
        controllerStep = static_cast<UI*>(UserData())->getGuideStep();
        lastStepSeen = DataPool::GetSingleton()->getGuideData()->getLastStep();
        if (refreshOnHole) refresh();
    }
    stage::MenuButton* button = nullptr;
    int calls = 0;
    stage::Node* senderSeen = nullptr;
    bool overlayAttached = true;
    int controllerStep = 0;
    int lastStepSeen = 0;
    bool refreshOnHole = false;
};

class TutorialOverlayTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        m_tables.Register(22, kUiLang);
        m_tables.Register(29, kGuide);
        StartRegistry();
        Enter(SceneManger::SCENE_STATUS_MAIN);
        ObjectManager* objects = DataPool::GetSingleton()->getObjectManager();
        objects->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F));
        Player().SetLevel(1);
        m_controller = UISystem::GetSingleton()->getAllUI().front().get();

        m_host = BaseView::Make<TutorHost>();
        m_host->SetUserData(m_controller);
        m_host->button = ShowWithButton(m_host, stage::Size{100, 100}, Point{60, 60});
    }

    PlayerData& Player() { return *DataPool::GetSingleton()->getObjectManager()->getSelf()->GetPlayerData(); }
    GuideData& Guide() { return *DataPool::GetSingleton()->getGuideData(); }

    // The tutorial at the first step of a group, shown by the host.
    guidelinesLayer* Show(int group, int step) {
        Guide().Initial();
        Guide().SetTipGroup(group - 1);
        EXPECT_EQ(Guide().getCurStep(), step);
        m_controller->setGuideStep(step);
        m_host->refresh();
        return dynamic_cast<guidelinesLayer*>(m_host->ChildByTag(guidelinesLayer::kHostTag));
    }

    UI* m_controller = nullptr;
    TutorHost* m_host = nullptr;
};

TEST_F(TutorialOverlayTest, AStepWithoutHoleEndsOnTheFirstFinishedTouch) {
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "ended");
        m_host->calls = 0;
        guidelinesLayer* overlay = Show(1, 10);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->LocalZ(), guidelinesLayer::kHostZ);
        EXPECT_EQ(m_driver.Find("guideHole"), nullptr);
        EXPECT_EQ(m_driver.Find("guideArrow"), nullptr);

        m_driver.Press(Point{60, 60});
        EXPECT_EQ(m_host->calls, 0) << "a touch that has not finished ends nothing";
        if (cancelled)
            m_driver.Cancel();
        else
            m_driver.Release(Point{60, 60});

        EXPECT_EQ(m_host->calls, 1);
        EXPECT_EQ(m_host->senderSeen, m_host->button);
        // The order of the ending as the screen's handler sees it.
        EXPECT_FALSE(m_host->overlayAttached);
        EXPECT_EQ(m_host->controllerStep, -1);
        EXPECT_EQ(m_host->lastStepSeen, -1) << "the guide moves on after the handler";
        EXPECT_EQ(Guide().getLastStep(), 10);
        EXPECT_EQ(Guide().getCurStep(), 11);
        EXPECT_EQ(m_controller->getGuideStep(), -1);
        EXPECT_EQ(m_host->ChildByTag(guidelinesLayer::kHostTag), nullptr);
        EXPECT_EQ(m_host->button->Activations(), 0u);
        EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVNET_GUIDE_SHOW), (std::vector<std::string>{"HostA"}));
        m_driver.Step();
    }
    EXPECT_EQ(stage::Object::LiveCount("guidelinesLayer"), 0);
}

TEST_F(TutorialOverlayTest, OnlyTheHoleEndsAStepAndManyTouchesEndItAnyway) {
    guidelinesLayer* overlay = Show(2, 11);
    ASSERT_NE(overlay, nullptr);
    stage::Ptr<guidelinesLayer> watch(overlay);
    for (Point at : {Point{60, 60}, Point{600, 100}, Point{10, 950}}) m_driver.Tap(at);
    EXPECT_EQ(overlay->Parent(), m_host);
    EXPECT_EQ(m_host->calls, 0);
    EXPECT_EQ(m_host->button->Activations(), 0u) << "nothing beneath the overlay is touched";
    EXPECT_EQ(Guide().getCurStep(), 11);

    ASSERT_TRUE(m_driver.TapNode("guideHole"));
    EXPECT_EQ(m_host->calls, 1);
    EXPECT_EQ(Guide().getLastStep(), 11);
    EXPECT_EQ(overlay->Parent(), nullptr);
    EXPECT_TRUE(overlay->isFinished());

    // A step the player cannot find the hole of ends after 65,535 finished touches.
    overlay = Show(2, 11);
    ASSERT_NE(overlay, nullptr);
    for (int i = 0; i < guidelinesLayer::kTouchFallback - 2; ++i) m_driver.Tap(Point{600, 100});
    EXPECT_EQ(overlay->Parent(), m_host);
    m_driver.Tap(Point{600, 100});
    EXPECT_EQ(overlay->Parent(), nullptr);
    EXPECT_EQ(m_host->calls, 2);
    EXPECT_EQ(Guide().getLastStep(), 11);
}

TEST_F(TutorialOverlayTest, SkipLeavesTheSectionWithoutTheHandler) {
    for (int step : {10, 11}) {
        SCOPED_TRACE(step);
        m_host->calls = 0;
        guidelinesLayer* overlay = Show(step - 9, step);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(m_driver.LabelText("guideSkipLabel"), "Skip");
        ASSERT_TRUE(m_driver.TapNode("guideSkip"));
        EXPECT_EQ(m_host->calls, 0);
        EXPECT_EQ(Guide().getLastStep(), step);
        EXPECT_EQ(Guide().getCurStep(), 90) << "the next section's start, not the next step";
        EXPECT_EQ(m_controller->getGuideStep(), -1);
        EXPECT_EQ(m_host->ChildByTag(guidelinesLayer::kHostTag), nullptr);
        m_driver.Step();
    }
}

TEST_F(TutorialOverlayTest, PortraitAndHintByRow) {
    const struct {
        const char* what;
        int step, role;
        const char* portrait;  // "" for none, and then no hint box either
        float fx, fy;
        const char* hint;
    } cases[] = {
        {"named picture", 10, 0, "zhp_guide.png", 0.73f, 0.3f, "Tap anywhere"},
        {"no portrait", 11, 0, "", 0, 0, ""},
        {"guide character", 13, 0, "zhp_magenashou.png", 0.26f, 0.42f, "Guide"},
        {"role 50060", 13, 50060, "zhp_aomijiashou.png", 0.26f, 0.48f, "Guide"},
        {"role 50070 at step 92", 92, 50070, "zhp_qishilingzhushou.png", 0.23f, 0.5f, "Later"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Player().SetHeroTableId(c.role);
        m_controller->setGuideStep(c.step);
        m_host->refresh();
        ASSERT_NE(m_host->ChildByTag(guidelinesLayer::kHostTag), nullptr);
        EXPECT_EQ(m_driver.FrameName("guidePortrait"), c.portrait);
        EXPECT_EQ(m_driver.Find("guideHintBox") != nullptr, *c.portrait != '\0');
        EXPECT_EQ(m_driver.LabelText("guideHint"), c.hint);
        if (const stage::Node* portrait = m_driver.Find("guidePortrait")) {
            EXPECT_NEAR(portrait->Position().x, c.fx * 640, 1e-3);
            EXPECT_NEAR(portrait->Position().y, c.fy * 960, 1e-3);
        }
        if (c.step == 11) {
            EXPECT_NE(m_driver.Find("guideHole"), nullptr);
            EXPECT_NE(m_driver.Find("guideArrow"), nullptr);
            EXPECT_NE(m_driver.Find("guideSkip"), nullptr);
        }
        m_controller->setGuideStep(-1);
        m_host->refresh();
        m_driver.Step();
    }
}

TEST_F(TutorialOverlayTest, HoleAndArrowGeometry) {
    const float s = std::min(640.0f / 768.0f, 960.0f / 1024.0f);
    const float arrow = 64.0f * s;  // every picture is 64 x 64 here
    const struct {
        int step;
        bool ellipse;
        float rotation;
        Point a, b;  // from the hole
    } cases[] = {
        {13, true, 90.0f, {-1.2f * arrow, -0.005f * arrow}, {-arrow, -0.005f * arrow}},
        {12, true, 180.0f, {0, arrow}, {0, 0.85f * arrow}},
        {14, false, -90.0f, {1.2f * arrow, -0.005f * arrow}, {arrow, -0.005f * arrow}},
        {11, false, 0.0f, {0, -arrow}, {0, -0.85f * arrow}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        stage::Ptr<guidelinesLayer> overlay(guidelinesLayer::createLayer(c.step, m_host, true));
        ASSERT_TRUE(overlay);
        m_host->AddChild(overlay.Get());
        const Point hole = overlay->getHolePosition();
        stage::ClipNode* mask = overlay->getMask();
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->IsInverted());
        ASSERT_EQ(mask->Stencil()->ChildCount(), 1u);
        auto* shape = dynamic_cast<stage::ShapeNode*>(mask->Stencil()->Children()[0].Get());
        ASSERT_NE(shape, nullptr);
        EXPECT_NEAR(shape->Position().x, hole.x, 1e-3);
        EXPECT_NEAR(shape->Position().y, hole.y, 1e-3);
        ASSERT_EQ(shape->Polygons().size(), 1u);
        const std::vector<Point>& points = shape->Polygons()[0].points;
        if (c.ellipse) {
            // Radii: height x column 10 across, width x column 11 up, not scaled.
            ASSERT_EQ(points.size(), 100u);
            EXPECT_NEAR(points[0].x, 0.1f * 960, 1e-3);
            EXPECT_NEAR(points[0].y, 0.0f, 1e-3);
            EXPECT_NEAR(points[25].x, 0.0f, 0.01);
            EXPECT_NEAR(points[25].y, 0.2f * 640, 1e-3);
            EXPECT_NE(m_driver.Find("guideRing"), nullptr);
        } else {
            // Width from column 11 and the window width, height from column 10 and its height, scaled.
            ASSERT_EQ(points.size(), 4u);
            EXPECT_NEAR(points[0].x, -0.2f * 640 * s * 0.5f, 1e-3);
            EXPECT_NEAR(points[0].y, -0.1f * 960 * s * 0.5f, 1e-3);
            EXPECT_NEAR(points[2].x, 0.2f * 640 * s * 0.5f, 1e-3);
            EXPECT_NEAR(points[2].y, 0.1f * 960 * s * 0.5f, 1e-3);
            EXPECT_EQ(m_driver.Find("guideRing"), nullptr);
        }
        stage::Node* arrowNode = overlay->FindByName("guideArrow");
        ASSERT_NE(arrowNode, nullptr);
        EXPECT_FLOAT_EQ(arrowNode->Rotation(), c.rotation);
        const Point a = hole + c.a;
        const Point b = hole + c.b;
        EXPECT_NEAR(arrowNode->Position().x, a.x, 1e-3);
        EXPECT_NEAR(arrowNode->Position().y, a.y, 1e-3);
        stage::Stage::Shared().Step(0.5f);
        EXPECT_NEAR(arrowNode->Position().x, b.x, 1e-3);
        EXPECT_NEAR(arrowNode->Position().y, b.y, 1e-3);
        stage::Stage::Shared().Step(0.5f);
        EXPECT_NEAR(arrowNode->Position().x, a.x, 1e-3);
        EXPECT_NEAR(arrowNode->Position().y, a.y, 1e-3);
        overlay->RemoveFromParent(true);
        m_driver.Step();
    }
    // Without the bounce the arrow stands at B.
    stage::Ptr<guidelinesLayer> still(guidelinesLayer::createLayer(11, m_host, false));
    ASSERT_TRUE(still);
    const stage::Node* arrowNode = still->FindByName("guideArrow");
    ASSERT_NE(arrowNode, nullptr);
    EXPECT_NEAR(arrowNode->Position().y, still->getHolePosition().y - 0.85f * arrow, 1e-3);
    EXPECT_EQ(guidelinesLayer::createLayer(-1, m_host, true), nullptr);
    EXPECT_EQ(guidelinesLayer::createLayer(77, m_host, true), nullptr) << "no row";
}

TEST_F(TutorialOverlayTest, AHandlerThatRefreshesItsViewLeavesNoOverlayForTheFinishedStep) {
    m_host->refreshOnHole = true;
    guidelinesLayer* overlay = Show(2, 11);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(m_driver.TapNode("guideHole"));
    EXPECT_EQ(m_host->calls, 1);
    // Step 12 belongs to another screen: this one shows none.
    EXPECT_EQ(m_host->ChildByTag(guidelinesLayer::kHostTag), nullptr);
    const std::vector<testenv::PushedEvent> pushed = testenv::PushedEvents().All();
    ASSERT_FALSE(pushed.empty());
    EXPECT_EQ(pushed.back().id, GAME_EVNET_GUIDE_SHOW);
    EXPECT_EQ(pushed.back().args, (std::vector<std::string>{"HostB"}));
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("guidelinesLayer"), 0);
    // The hole's place is the screen's own again; the tutorial does not advance twice.
    m_driver.Tap(Point{320, 480});
    EXPECT_EQ(Guide().getLastStep(), 11);
    EXPECT_EQ(Guide().getCurStep(), 12);
    EXPECT_EQ(m_host->calls, 1);

    // When the next step is this screen's, its refresh shows that step's overlay only.
    m_controller->setGuideStep(12);
    m_host->refresh();
    auto* next = dynamic_cast<guidelinesLayer*>(m_host->ChildByTag(guidelinesLayer::kHostTag));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getStepId(), 12);
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("guidelinesLayer"), 1);
}

}  // namespace
