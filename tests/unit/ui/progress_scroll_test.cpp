// Tests for the lapping progress bar and the scrolling label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressView.h"
#include "ScreenKit.h"
#include "ScrollLabel.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// Steps a progress bar and a table of text lines through a running stage and compares what they
// show with expected values. Both fixtures enter the main scene, and the tests then put their
// widget on it through the inherited driver. The bar tests set a start value without a run, start
// a run, step frames and read the percentage back from the inner bar. The label test builds a
// table from strings and looks its cells up by index.
class ProgressViewTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        Enter(SceneManger::SCENE_STATUS_MAIN);
    }
};

TEST_F(ProgressViewTest, RunsToItsTargetOverItsLaps) {
    const struct {
        const char* what;
        float start, target;
        int laps;
        ProgressIdenType direction;
        int wraps;        // jumps against the direction
        bool firstFrame;  // stops on the first frame
    } cases[] = {
        {"fill 80 to 30 over one lap", 80, 30, 1, PROGRESS_FILL, 1, false},
        {"fill to a lower target without laps", 80, 30, 0, PROGRESS_FILL, 0, true},
        {"fill 20 to 60", 20, 60, 0, PROGRESS_FILL, 0, false},
        {"fill 50 to 50 over two laps", 50, 50, 2, PROGRESS_FILL, 2, false},
        {"drain 30 to 80 over one lap", 30, 80, 1, PROGRESS_DRAIN, 1, false},
        {"drain to a higher target without laps", 30, 80, 0, PROGRESS_DRAIN, 0, true},
        {"drain 60 to 20", 60, 20, 0, PROGRESS_DRAIN, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressView* bar = ProgressView::createProgress("exp_bar.png");
        ASSERT_NE(bar, nullptr);
        m_driver.Show(bar);
        // Without a run the value has to be in place at once, which gives seen a known first
        // entry.
        bar->setProgressValue(c.start, 0, c.direction, false);
        EXPECT_FLOAT_EQ(bar->getBar()->Percent(), c.start);
        bar->setProgressValue(c.target, c.laps, c.direction, true);

        // Makes movement in the run's direction positive, so one test for moved < 0 finds wraps
        // both ways: a drain that jumps from 0 to 100 gives -1 * 100 = -100.
        const float sign = c.direction == PROGRESS_FILL ? 1.0f : -1.0f;
        std::vector<float> seen{c.start};
        // The cap of 500 frames turns a bar that does not stop into a failed isRunning() check
        // instead of an endless loop.
        for (int frame = 0; frame < 500 && bar->isRunning(); ++frame) {
            m_driver.Step();
            seen.push_back(bar->getBar()->Percent());
        }
        EXPECT_FALSE(bar->isRunning());
        EXPECT_EQ(seen.back(), c.target) << "exactly the target";
        EXPECT_EQ(bar->getLaps(), 0);
        if (c.firstFrame) {
            EXPECT_EQ(seen.size(), 2u);
        }
        int wraps = 0;
        for (std::size_t i = 1; i < seen.size(); ++i) {
            const float moved = sign * (seen[i] - seen[i - 1]);
            // The last pair is left out because the final step may reach the target against the
            // direction: filling 80 to 30 without laps gives seen = {80, 30} and moved = -50,
            // which is no wrap.
            if (moved < 0 && i + 1 < seen.size()) {
                ++wraps;
                // A wrap starts over from the far end: 0 when filling, 100 when draining.
                EXPECT_EQ(seen[i - 1], c.direction == PROGRESS_FILL ? 100.0f : 0.0f) << i;
            }
        }
        if (!c.firstFrame) {
            EXPECT_EQ(wraps, c.wraps);
        }
        bar->RemoveFromParent();
    }
}

TEST_F(ProgressViewTest, ASetValueStopsARun) {
    ProgressView* bar = ProgressView::createProgress("exp_bar.png");
    ASSERT_NE(bar, nullptr);
    m_driver.Show(bar);
    bar->setProgressValue(90, 3, PROGRESS_FILL, true);
    m_driver.Step(3);
    // If the run survived this plain set, the next three frames would move the bar away from 40.
    bar->setProgressValue(40, 0, PROGRESS_FILL, false);
    m_driver.Step(3);
    EXPECT_EQ(bar->getBar()->Percent(), 40.0f);
    EXPECT_FALSE(bar->isRunning());
    EXPECT_EQ(ProgressView::createProgress(nullptr), nullptr);
}

class ScrollLabelTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Enter(SceneManger::SCENE_STATUS_MAIN);
    }
};

TEST_F(ScrollLabelTest, OneCellPerLineInOrder) {
    // The empty list checks that a table still exists and holds no cells; the loop over the lines
    // then does nothing.
    const std::vector<std::vector<std::string>> cases = {{"first", "second", "third"}, {}};
    for (const auto& lines : cases) {
        SCOPED_TRACE(lines.size());
        ScrollLabel* label = ScrollLabel::createLabel(lines, stage::Size{300, 400});
        m_driver.Show(label);
        stage::TablePane* table = label->getTable();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->CellCount(), lines.size());
        ASSERT_EQ(table->LiveIndices().size(), lines.size());
        // Starts far above the rows, so the first comparison passes; after that a row must lie
        // lower than the one before it, as y grows upwards.
        float above = 1e9f;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            stage::TableCell* cell = table->CellAtIndex(i);
            ASSERT_NE(cell, nullptr);
            auto* text = dynamic_cast<stage::TextLabel*>(cell->FindByName("scrollLine"));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->Text(), lines[i]);
            EXPECT_LT(cell->Position().y, above) << "top down";
            above = cell->Position().y;
        }
        label->RemoveFromParent();
        m_driver.Step();
    }
}

}  // namespace
