// Shop slots and countdowns, the sign-in state, the adventure rest time and the heartbeat on the frame
// clock, captured at the test game server.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "AdventureData.h"
#include "ConnectedClient.h"
#include "DataPool.h"
#include "GoodsReturnData.h"
#include "HeartBeatData.h"
#include "Login/CGHeartBeatPacket.h"
#include "LoginDayData.h"
#include "SystemTimer.h"
#include "TestEnv.h"

namespace {

GoodsData Goods(int tableId) {
    GoodsData goods;
    goods.m_tableId = tableId;
    goods.m_price = 10;
    return goods;
}

TEST(GoodsReturnDataTest, CountdownsFallToZeroAndTheUnsetOneKeepsFalling) {
    GoodsReturnData shops;
    EXPECT_EQ(shops.GetLastUpdateTime(), -1);
    EXPECT_EQ(shops.GetCurrency(), -1);
    EXPECT_EQ(shops.GetCurrencyFaction(), -1);
    shops.SetLastUpdateTime(100);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        shops.Tick(30);
        seen.push_back(shops.GetLastUpdateTime());
    }
    EXPECT_EQ(seen, (std::vector<int>{70, 40, 10, 0}));
    shops.Tick(30);
    EXPECT_EQ(shops.GetLastUpdateTime(), 0) << "a countdown that reached 0 stays there";
    EXPECT_EQ(shops.GetLastUpdateTimeFaction(), -1 - 5 * 30) << "never set: keeps falling";

    shops.SetLastUpdateTimeFaction(static_cast<unsigned>(INT_MIN) + 10u);
    shops.Tick(30);
    EXPECT_EQ(shops.GetLastUpdateTimeFaction(), INT_MIN) << "stops at the lowest value, no wrap";
}

TEST(GoodsReturnDataTest, SlotsOutsideTheEightAreIgnoredOrAnswerSlotZero) {
    GoodsReturnData shops;
    shops.SetGoods(0, Goods(101));
    shops.SetGoods(7, Goods(107));
    shops.SetGoods(8, Goods(108));
    shops.SetGoods(-1, Goods(199));
    EXPECT_EQ(shops.getGoodsData(7).m_tableId, 107);
    EXPECT_EQ(shops.getGoodsData(9).m_tableId, 101) << "slot 0's record";
    EXPECT_EQ(shops.getGoodsData(-3).m_tableId, 101);

    shops.SetBuyData(3, 1);
    shops.SetBuyData(8, 1);
    EXPECT_EQ(shops.GetBuyData(3), 1);
    EXPECT_EQ(shops.GetBuyData(-1), 0);
    for (int slot = 0; slot < GoodsReturnData::kSlots; ++slot)
        EXPECT_EQ(shops.GetBuyData(slot), slot == 3 ? 1 : 0) << "SetBuyData(8) changed slot " << slot;

    shops.SetGoodsFaction(2, Goods(302));
    shops.SetBuyDataFaction(2, 4);
    EXPECT_EQ(shops.getGoodsDataFaction(2).m_tableId, 302);
    EXPECT_EQ(shops.getGoodsData(2).m_tableId, -1) << "the two shops are apart";
    EXPECT_EQ(shops.GetBuyDataFaction(2), 4);
    EXPECT_EQ(shops.GetBuyData(2), 0);
}

TEST(LoginDayDataTest, ReleaseKeepsTheLastAnswer) {
    LoginDayData day;
    day.setCurday(3);
    day.setCangetAward(1);
    day.setQianDay(5);
    day.setIsQian(1);
    day.setQianBox(2);
    day.setTableid(44);
    day.setCount(6);
    day.setMtype(2);
    day.Release();
    EXPECT_EQ(day.getCurDay(), 0);
    EXPECT_EQ(day.isCangetAward(), 0);
    EXPECT_EQ(day.getQianDay(), 0);
    EXPECT_EQ(day.isQian(), 0);
    EXPECT_EQ(day.isQianBox(), 0);
    EXPECT_EQ(day.getCount(), 6);
    EXPECT_EQ(day.getTableid(), 44);
    EXPECT_EQ(day.getMtype(), 2);
}

TEST(AdventureDataTest, RestTimeStopsAtZero) {
    const struct {
        int rest, tick, after;
    } cases[] = {{500, 600, 0}, {500, 200, 300}, {0, 600, 0}, {-5, 100, -5}};
    for (const auto& c : cases) {
        AdventureData adventure;
        adventure.setRestTime(c.rest);
        adventure.setCount(3);
        adventure.Tick(c.tick);
        EXPECT_EQ(adventure.getRestTime(), c.after) << c.rest << " - " << c.tick;
        adventure.Release();
        EXPECT_EQ(adventure.getCount(), 0);
    }
}

// The pool's own heartbeat, ticked by the root object on the manual frame clock.
class HeartBeatTest : public nettest::ConnectedClientTest {
protected:
    int HeartBeats() {
        Server().Pump();
        int count = 0;
        for (const nettest::ClientFrame& frame : ServerFrames()) {
            CGHeartBeatPacket packet;
            if (nettest::TestGameServer::Decode(frame, packet)) ++count;
        }
        return count;
    }
    HeartBeatData& Beat() { return *DataPool::GetSingleton()->getHeartBeatData(); }
};

TEST_F(HeartBeatTest, OneEveryFortySecondsOfTheFrameClock) {
    ASSERT_TRUE(DataPool::GetSingleton()->isInit);
    const std::uint64_t start = SystemTimer::GetSingleton()->GetNowTime();
    Tick(static_cast<unsigned>(39999 - start));
    EXPECT_FALSE(CollectFrames(1, 200)) << "none at 39,999 ms";
    EXPECT_EQ(Beat().GetLastSend(), 0);

    Tick(2);
    ASSERT_TRUE(CollectFrames(1));
    EXPECT_EQ(HeartBeats(), 1);
    EXPECT_EQ(ServerFrames()[0].body, "") << "an empty body";
    EXPECT_EQ(Beat().GetLastSend(), 40001);

    Tick(40000);  // 80,001: not yet past
    EXPECT_FALSE(CollectFrames(2, 200));
    Tick(1);
    ASSERT_TRUE(CollectFrames(2));
    EXPECT_EQ(HeartBeats(), 2);
    EXPECT_EQ(Beat().GetLastSend(), 80002);
}

class HeartBeatWithoutClockTest : public testenv::CleanTest {};

TEST_F(HeartBeatWithoutClockTest, NothingHappens) {
    sys::ManualClock clock(100000);
    HeartBeatData beat;
    beat.Initial();
    ASSERT_EQ(SystemTimer::GetSingletonPtr(), nullptr);
    beat.Tick(50000);
    EXPECT_EQ(beat.GetLastSend(), 0);
}

}  // namespace
