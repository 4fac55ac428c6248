// Test helpers: a temporary folder and a clean process state for every test.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"

namespace testenv {

// Drops every process-wide object (root object, stage, stores, clocks) so a test starts clean.
void ResetProcessState();

// Base fixture: clean state before and after, the key/value store and writable folder in a temp dir,
// console echo off.
class CleanTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TempDir m_dir;
};

}  // namespace testenv
