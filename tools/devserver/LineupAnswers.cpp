// LineupAnswers: a line-up list or a replacement, checked against the heroes the role holds.
#include "LineupAnswers.h"

#include <algorithm>
#include <string>

#include "LineUp/CGReplaceFightHeroPacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"

namespace devserver {
namespace {

// Both handlers rely on this check: they pick the other line-up by asking only whether the type is
// the companions, which would misread a third type.
bool KnownType(int type) {
    return type == DevAccount::kBattleLineup || type == DevAccount::kCompanions;
}

// Free positions hold the empty guid, so searching for an empty guid finds any free position.
// Callers rule that case out where it matters.
bool Holds(const DevAccount::Lineup& lineup, X_GUID guid) {
    return std::find(lineup.begin(), lineup.end(), guid) != lineup.end();
}

}  // namespace

// Returns true for both of its packet ids, even when the body does not decode or the change is
// refused.
bool LineupAnswers::Handle(const Request& request, Connection& connection) {
    if (request.id == CGSetMatrixObjectPacket::kPacketID) {
        if (auto ask = TakeRequest<CGSetMatrixObjectPacket>(request, connection)) SetLineup(*ask, connection);
        return true;
    }
    if (request.id == CGReplaceFightHeroPacket::kPacketID) {
        if (auto ask = TakeRequest<CGReplaceFightHeroPacket>(request, connection)) Replace(*ask, connection);
        return true;
    }
    return false;
}

// Builds the new line-up from scratch, so positions the request does not name end up empty. The
// account is written only after every place has passed; one bad entry refuses the whole list.
void LineupAnswers::SetLineup(const CGSetMatrixObjectPacket& ask, Connection& connection) {
    if (!m_account.HasRole() || !KnownType(ask.m_matrixType)) {
        connection.Note("no line-up of type " + std::to_string(ask.m_matrixType) + "; no answer");
        return;
    }
    DevAccount::Lineup lineup{};
    const int count = std::clamp(ask.m_count, 0, CGSetMatrixObjectPacket::kPlaceCapacity);
    for (int i = 0; i < count; ++i) {
        const PositionGuid& place = ask.m_places[i];
        const bool fits = place.m_position >= 0 && place.m_position < static_cast<int>(lineup.size());
        // The range test comes first so that the index on the next line is evaluated only for a
        // position inside the array. Two entries for position 2 fail on the second, and so does
        // one hero named for two positions.
        if (!fits || !m_account.OwnsHero(place.m_guid) || Holds(lineup, place.m_guid) ||
            lineup[static_cast<std::size_t>(place.m_position)] != X_GUID{}) {
            connection.Note("place " + std::to_string(place.m_position) + " names no free position or no hero of " +
                            "the role's; the line-up is kept");
            return;
        }
        lineup[static_cast<std::size_t>(place.m_position)] = place.m_guid;
    }
    const DevAccount::Lineup& other =
        m_account.LineupOf(ask.m_matrixType == DevAccount::kCompanions ? DevAccount::kBattleLineup : DevAccount::kCompanions);
    for (const X_GUID& guid : lineup) {
        // Empty positions are skipped; otherwise a free position in both line-ups would count as a
        // shared hero.
        if (guid != X_GUID{} && Holds(other, guid)) {
            connection.Note("a hero of the other line-up; the line-up is kept");
            return;
        }
    }
    // Only the battle line-up must keep at least one hero; the companions may be cleared
    // completely.
    if (ask.m_matrixType == DevAccount::kBattleLineup && std::all_of(lineup.begin(), lineup.end(), [](X_GUID g) { return g == X_GUID{}; })) {
        connection.Note("an empty battle line-up; the line-up is kept");
        return;
    }
    // Stored first, because the record sent next is built from what the account holds.
    m_account.SetLineup(ask.m_matrixType, lineup);
    connection.Send(*m_account.LineupRecord(ask.m_matrixType));
}

void LineupAnswers::Replace(const CGReplaceFightHeroPacket& ask, Connection& connection) {
    if (!m_account.HasRole() || !KnownType(ask.m_matrixType)) {
        connection.Note("no line-up of type " + std::to_string(ask.m_matrixType) + "; no answer");
        return;
    }
    // A copy, unlike the reference to the other line-up below. The edit through the iterator
    // changes only this copy until SetLineup stores it.
    DevAccount::Lineup lineup = m_account.LineupOf(ask.m_matrixType);
    const DevAccount::Lineup& other =
        m_account.LineupOf(ask.m_matrixType == DevAccount::kCompanions ? DevAccount::kBattleLineup : DevAccount::kCompanions);
    const auto current = std::find(lineup.begin(), lineup.end(), ask.m_first);
    // An empty first guid is refused because the search would match a free position and the
    // request would fill it instead of replacing a hero. The second hero may be in neither
    // line-up, which also refuses replacing a hero with itself.
    if (ask.m_first == X_GUID{} || current == lineup.end() || !m_account.OwnsHero(ask.m_second) ||
        Holds(lineup, ask.m_second) || Holds(other, ask.m_second)) {
        connection.Note("the replacement names no line-up hero or no free hero of the role's; the line-up is kept");
        return;
    }
    *current = ask.m_second;
    m_account.SetLineup(ask.m_matrixType, lineup);
    connection.Send(*m_account.LineupRecord(ask.m_matrixType));
}

}  // namespace devserver
