// Test helper: a layout reader over the shipped main-screen layouts and the test layouts, with the
// status and navigation bars' loaders registered, for tests that check a layout binds its view.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEnv.h"
#include "stage/LayoutReader.h"

namespace testenv {

// How to use:
//
//   class MyLayouts : public testenv::LayoutBindingTest {
//       void SetUp() override {
//           LayoutBindingTest::SetUp();
//           m_reader.Register("MyView", MyViewLoader::loader());
//       }
//   };
//   auto* view = Read<MyView>("My.ccbi");                 // a reader problem fails the test
//   EXPECT_EQ(testenv::UnhandledButtons(*view), std::vector<std::string>{});
class LayoutBindingTest : public CleanTest {
protected:
    // A 640 x 960 frame, permissive assets, the sprite-sheet loader, and the bars' loaders.
    void SetUp() override;
    void TearDown() override;

    // The file's root as a T (null when it is another kind); any problem the reader noted fails.
    template <class T>
    T* Read(const std::string& file) {
        stage::Node* root = m_reader.Read(file);
        EXPECT_TRUE(m_reader.Problems().empty())
            << file << ": " << ::testing::PrintToString(m_reader.Problems());
        return dynamic_cast<T*>(root);
    }

    stage::LayoutReader m_reader;
};

// The selector names of the tree's buttons that got no handler (empty for a button without one).
std::vector<std::string> UnhandledButtons(const stage::Node& root);
// The same, leaving out buttons that name no selector (made by the view's own code, say).
std::vector<std::string> UnhandledSelectors(const stage::Node& root);

}  // namespace testenv
