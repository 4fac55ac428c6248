// A test over the development game server on loopback: the server process, the client's packet
// registry and one scripted connection. The server's exit code is checked at the end, where a
// sanitizer's finding in the server shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "DevServerClient.h"
#include "DevServerProcess.h"
#include "Login/CGCreateRolePacket.h"
#include "TestEnv.h"

namespace nettest {

class DevServerTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        ASSERT_TRUE(m_server.Running()) << DevServerProcess::ProgramPath();
        ASSERT_TRUE(m_registry.Ok());
    }
    void TearDown() override {
        m_client.reset();
        if (m_server.Running()) {
            EXPECT_EQ(m_server.Stop(), 0);
        }
        CleanTest::TearDown();
    }

    void Connect() {
        m_client = std::make_unique<ScriptedClient>(m_server.TcpPort());
        ASSERT_TRUE(m_client->Ok());
    }

    // Role "Tester" of user "player-1"; its two answers are decoded by the client's registry.
    void CreateTesterRole() {
        CGCreateRolePacket create;
        create.m_userId.Set("player-1");
        create.m_roleName.Set("Tester");
        ASSERT_TRUE(m_client->Send(create));
        for (int id : {5, 41}) {
            std::optional<ServerFrame> answer = m_client->Next();
            ASSERT_TRUE(answer && answer->id == id) << "answer " << id;
            m_registry.Take(*answer, [](Packet&) {});
        }
    }

    DevServerProcess m_server;
    ClientRegistry m_registry;
    std::unique_ptr<ScriptedClient> m_client;
};

}  // namespace nettest
