// The guild rules: table look-ups, the name check and the members text.
#include "guild/GuildRules.h"

#include "DataPool.h"
#include "FactionPoolData.h"
#include "Guild/FactionBaseData.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "entry/selectRoleView.h"

namespace guildrules {

// Answers the guild screens' questions from the data pool's guild store and the guild tables,
// keeping no state of its own. The store look-ups pass a missing pool on as null or false, and the
// level look-ups pass a missing row on as an empty optional.
FactionPoolData* Guilds() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getFactionPoolData() : nullptr;
}

const FactionBaseData* OwnGuild() {
    const FactionPoolData* guilds = Guilds();
    return guilds ? guilds->getMyFaction() : nullptr;
}

bool OwnHasPermission(int code) {
    const FactionPoolData* guilds = Guilds();
    return guilds && guilds->ownHasPermission(code);
}

bool NameLegal(const std::string& text) {
    return SelectRoleView::nameLegal(text, kNameWidthLimit, kNameWidthShown);
}

int CreationPrice() {
    return TableRowByKey(kFactionTable, kPriceRow).GetInt(kPriceCol, 0);
}

namespace {

// A missing row and a cell holding 0 stay distinct: the first gives nullopt, the second gives 0.
std::optional<int> LevelCell(int level, int cell) {
    const DBRecord row = TableRowByKey(kFactionLevelTable, level);
    if (!row) return std::nullopt;
    return row.GetInt(cell, 0);
}

}  // namespace

std::optional<int> MemberLimit(int level) {
    return LevelCell(level, kLevelColMembers);
}

std::optional<int> NextLevelExperience(int level) {
    return LevelCell(level, kLevelColNextExp);
}

std::string MembersText(int textId, const FactionBaseData& guild) {
    const std::optional<int> limit = MemberLimit(guild.m_level);
    if (!limit) return std::string();
    return TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(textId, 1), guild.m_memberCount, *limit);
}

// The comparison is strict, as std::sort requires: 5 goes before 3, and two equal values give
// false both ways.
bool SortBefore(const FactionBaseData& a, const FactionBaseData& b) {
    return a.m_rank > b.m_rank;
}

}  // namespace guildrules
