// BookAnswers: the magic-book request's three kinds, each answered with the whole record.
#include "BookAnswers.h"

#include <string>

#include "Hero/GCHeroDeletePacket.h"
#include "MagicBook/CGMagicBookPacket.h"
#include "MagicBook/GCMagicBookPacket.h"

namespace devserver {
namespace {

// Levels index a slot's hero list, where entry 0 names the slot's first hero and entries 1 and 2
// the heroes that lift it to those levels.
constexpr int kTopLevel = 2;
constexpr int kChestTaken = 2;
// Taking a small chest moves it from 1 to 2. Any other starting value is refused.
constexpr int kChestToTake = 1;

}  // namespace

// True means the request belongs here, even when it cannot be read, in which case no record
// follows.
bool BookAnswers::Handle(const Request& request, Connection& connection) {
    if (request.id != CGMagicBookPacket::kPacketID) return false;
    auto ask = TakeRequest<CGMagicBookPacket>(request, connection);
    if (!ask) return true;
    switch (ask->m_kind) {
        case CGMagicBookPacket::kKindDecompose:
            GiveUp(*ask, connection);
            break;
        case CGMagicBookPacket::kKindTake:
            Take(*ask, connection);
            break;
        default:
            break;
    }
    // Sent after the change, so the record already holds the new level or chest. A refused request
    // and an unknown kind get the record too, unchanged.
    connection.Send(*Record());
    return true;
}

std::unique_ptr<GCMagicBookPacket> BookAnswers::Record() const {
    auto record = std::make_unique<GCMagicBookPacket>();
    record->m_books.m_owner = m_account.Role();
    // Books count from 1 but the array from 0, so book 1 fills element 0.
    MagicBooks& book = record->m_books.m_books[kBook - 1];
    int count = 0;
    for (const BookSlotRow& slot : m_tables.BookSlots(kBook)) {
        // Slots beyond the page capacity are left out, which keeps the index within the array.
        if (count == MagicBooks::kPageCapacity) break;
        const DevAccount::BookSlotState state = m_account.BookSlot(slot.key);
        // Held as kind, level, small chest (the wire sends kind, chest, level).
        book.m_pages[count].m_value1 = slot.kind;
        book.m_pages[count].m_value2 = state.level;
        book.m_pages[count].m_value3 = state.smallChest;
        ++count;
    }
    book.m_pageCount = count;
    return record;
}

void BookAnswers::GiveUp(const CGMagicBookPacket& ask, Connection& connection) {
    // Book and ownership are checked before any slot is touched, so a refusal leaves the account
    // as it was.
    if (ask.m_decomposeValue != kBook || !m_account.HoldsBookHero(ask.m_item)) {
        connection.Note("book " + std::to_string(ask.m_decomposeValue) + " takes no hero " +
                        std::to_string(ask.m_item.Value()));
        return;
    }
    // The first slot whose next level takes the hero.
    for (const BookSlotRow& slot : m_tables.BookSlots(kBook)) {
        DevAccount::BookSlotState& state = m_account.BookSlot(slot.key);
        // The level test must come first, as it bounds the index: level 0 reads entry 1, level 1
        // reads entry 2, and a slot at level 2 is skipped before entry 3 could be read.
        if (state.level >= kTopLevel || slot.heroes[state.level + 1] != DevAccount::kBookHero) continue;
        // The state is a reference into the account, so this raises the stored level. The hero is
        // given up in the same step, and one hero lifts just one slot.
        ++state.level;
        m_account.GiveUpBookHero(ask.m_item);
        GCHeroDeletePacket gone;
        gone.m_containerType = 0;
        gone.m_count = 1;
        gone.m_heroes[0].m_hero = ask.m_item;
        // The packet needs the position of the hero as well as its GUID, so the copies are
        // searched for the one with this GUID.
        for (int copy = 0; copy < DevAccount::kBookHeroCopies; ++copy)
            if (DevAccount::BookHeroGuid(copy) == ask.m_item)
                gone.m_heroes[0].m_position = static_cast<std::uint8_t>(DevAccount::BookCopyPosition(copy));
        connection.Send(gone);
        connection.Note("slot " + std::to_string(slot.key) + " filled to level " +
                        std::to_string(state.level));
        return;
    }
    connection.Note("no slot of book 1 takes that hero now");
}

void BookAnswers::Take(const CGMagicBookPacket& ask, Connection& connection) {
    if (ask.m_takeValue != kBook || ask.m_takeKind != CGMagicBookPacket::kTakeSmall) {
        connection.Note("no chest to take in book " + std::to_string(ask.m_takeValue));
        return;
    }
    for (const BookSlotRow& slot : m_tables.BookSlots(kBook)) {
        // The request names a slot by its first hero and not by its key. The first match decides:
        // a refusal there ends the search.
        if (slot.heroes[0] != ask.m_takeSmallValue) continue;
        DevAccount::BookSlotState& state = m_account.BookSlot(slot.key);
        if (state.smallChest != kChestToTake) {
            connection.Note("the small chest of slot " + std::to_string(slot.key) + " is not to be taken");
            return;
        }
        state.smallChest = kChestTaken;
        return;
    }
    connection.Note("no slot of book 1 starts with hero " + std::to_string(ask.m_takeSmallValue));
}

}  // namespace devserver
