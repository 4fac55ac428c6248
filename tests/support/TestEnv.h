// Test helpers: a temporary folder and a clean process state for every test.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace testenv {

// A fresh folder under the system temp folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }  // ends with '/'
    std::string File(const std::string& name) const { return m_path + name; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::string m_path;
};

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
