// A campaign stage: row getters, the last fight's rewards and the drop list.
#include "CopyScene.h"

#include <algorithm>
#include <cstdlib>

#include "Copy/GCUpdateCopyScenePacket.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "ObjectManager.h"
#include "TableRow.h"

namespace {

constexpr int kMonsterTable = 9;
constexpr int kDropBoxTable = 16;

}  // namespace

// Cuts the text at each bar and converts every piece with atoi, so "3|-1|" gives 3, -1 and 0: the
// empty piece after the last bar still counts. Empty text gives no values at all, not a single 0.
std::vector<int> CopyScene::SplitInts(const std::string& text) {
    std::vector<int> values;
    std::size_t from = 0;
    // `from` may equal the length after a trailing bar; substr accepts that position and returns
    // an empty piece, while a larger one would throw.
    while (!text.empty() && from <= text.size()) {
        const std::size_t bar = text.find('|', from);
        values.push_back(
            std::atoi(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from).c_str()));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return values;
}

// The two arrays have no initialisers in the class, so they are filled here with the same (-1, 0)
// pair that marks an entry without an item.
CopyScene::CopyScene(int id) : m_id(id) {
    std::fill(std::begin(awardIds), std::end(awardIds), -1);
    std::fill(std::begin(awardCounts), std::end(awardCounts), 0);
}

std::string CopyScene::getName() const {
    return m_row.GetText(1, "");
}
std::string CopyScene::getInfo() const {
    return m_row.GetText(2, "");
}
int CopyScene::getActionCost() const {
    return m_row.GetInt(7, 0);
}
int CopyScene::getMaxChallengeNum() const {
    return m_row.GetInt(8, 0);
}
int CopyScene::getRecommendLevel() const {
    return m_row.GetInt(9, 0);
}
int CopyScene::getEXP() const {
    return m_row.GetInt(10, 0);
}
int CopyScene::getHeroExp() const {
    return m_row.GetInt(11, 0);
}
int CopyScene::getRewardMoney() const {
    return m_row.GetInt(12, 0);
}
int CopyScene::getMonster() const {
    return m_row.GetInt(13, 0);
}
std::string CopyScene::getIcon() const {
    return m_row.GetText(14, "");
}
std::string CopyScene::getDropInfo() const {
    return m_row.GetText(15, "");
}
std::string CopyScene::getImg() const {
    return m_row.GetText(16, "");
}
int CopyScene::getRefreshCost() const {
    return std::max(m_row.GetInt(17, 0), 0);
}
int CopyScene::getEnterLv() const {
    return m_row ? m_row.GetInt(19, 40) : 40;
}
std::string CopyScene::getBackgroundMusic() const {
    return m_row.GetText(20, "");
}
std::string CopyScene::getItemBg() const {
    return m_row.GetText(21, "");
}

void CopyScene::SetFightResult(int gold, int exp, const CopySceneItem* pairs, int count) {
    lastGold = std::max(gold, 0);
    lastExp = std::max(exp, 0);
    // The clamp keeps the loop inside both arrays, and null `pairs` makes the count 0 so nothing
    // is read. Entries from awardCount on keep older values: after 5 rewards and then 2, entries 2
    // to 4 are stale, and GetAwardItem refuses them by index.
    awardCount = pairs ? std::clamp(count, 0, kAwardCapacity) : 0;
    for (int i = 0; i < awardCount; ++i) {
        const bool item = pairs[i].m_tableId >= 0;
        awardIds[i] = item ? pairs[i].m_tableId : -1;
        awardCounts[i] = item ? pairs[i].m_count : 0;
    }
}

bool CopyScene::GetAwardItem(int index, std::string& name, std::string& desc, std::string& icon, int& count,
                             int& extra) const {
    if (index < 0 || index >= std::min(awardCount, kAwardCapacity)) return false;
    // Written before the look-up, so an entry without an item returns false with `count` 0, while
    // an index outside the range leaves every output untouched.
    count = awardCounts[index];
    DataPool* pool = DataPool::GetSingletonPtr();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    // getItemInfoById takes the icon before the description, the reverse of this method's own
    // parameter order.
    return objects && objects->getItemInfoById(awardIds[index], name, icon, desc, extra);
}

// Follows keys through two tables: the stage row's column 0 (m_id as the fallback) finds the
// monster row, whose column 10 finds the drop box, whose column 4 holds the list.
std::vector<int> CopyScene::GetDropItems() const {
    const DBRecord monster = TableRowByKey(kMonsterTable, m_row.GetInt(0, m_id));
    if (!monster) return {};
    const DBRecord box = TableRowByKey(kDropBoxTable, monster.GetInt(10, -1));
    if (!box) return {};
    return SplitInts(box.GetText(4, ""));
}
