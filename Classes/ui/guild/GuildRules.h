// What the guild screens share about guilds: the guild tables' rows, the name check, the list order,
// the members text and the own guild as the store holds it. No nodes, no state.
#pragma once

#include <optional>
#include <string>

class FactionPoolData;
struct FactionBaseData;

namespace guildrules {

constexpr int kFactionTable = 70;       // "Faction.tab"
constexpr int kFactionLevelTable = 71;  // "FactionLevel.tab", keyed by guild level
constexpr int kCommonItemTable = 4;     // "CommonItem.tab"
constexpr int kRenameCard = 12091019;   // the item a rename uses

// Faction.tab: the row of key 1, its column 1 the price of creating a guild.
constexpr int kPriceRow = 1;
constexpr int kPriceCol = 1;
// FactionLevel.tab columns.
constexpr int kLevelColNextExp = 1;  // experience for the next level; 0 at the top level
constexpr int kLevelColMembers = 2;  // member limit

// A guild name is refused from this display width on; its tip names the width below.
constexpr int kNameWidthLimit = 7;
constexpr int kNameWidthShown = 6;
// Characters the name and search boxes take.
constexpr int kNameInputLength = 6;

// The data pool's guild store, or null.
FactionPoolData* Guilds();
// The own guild record, or null when the player is in none.
const FactionBaseData* OwnGuild();
// The own role's permission; false without the store.
bool OwnHasPermission(int code);

// True for an acceptable guild name; otherwise the tip of the first failed rule is shown.
bool NameLegal(const std::string& text);

// The creation price; 0 without the row.
int CreationPrice();
// The level's member limit and next-level experience; none without the level's row.
std::optional<int> MemberLimit(int level);
std::optional<int> NextLevelExperience(int level);
// The UI text `textId` filled with the member count and the level's member limit; "" when the
// level has no row (there is no limit to show).
std::string MembersText(int textId, const FactionBaseData& guild);

// The guild list's order: larger sort value first (equal values in no defined order).
bool SortBefore(const FactionBaseData& a, const FactionBaseData& b);

}  // namespace guildrules
