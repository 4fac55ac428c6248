// Handlers of the guild packets: the guild store takes each one, then the guild screens are told.
#include "DBRecord.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "FactionPoolData.h"
#include "HandlerSupport.h"
#include "PacketHandlers.h"
#include "TableRow.h"
#include "TextFormat.h"

using namespace handlers;

namespace {

// Turns incoming guild packets into up to three effects: new data in the FactionPoolData store, a
// tip from the UI text table, and events for the guild screens. Handlers go through StoreAndTip or
// TipOnly where the plain shape fits, and are written out where the order or the choice of tip
// differs. The store is updated before the events are pushed, so a screen that reads it on an
// event finds the new data. A null packet gives 0; a missing store skips only the store calls.
constexpr int kFactionTaskTable = 74;
constexpr int kCommonItemTable = 4;

// Fetched anew on every call and possibly null, so callers test the pointer before using it.
FactionPoolData* Guild() {
    return Pool().getFactionPoolData();
}

// Guild packets whose store call and tip run in one shape: store first, then the tip and events.
template <class P, class Load>
int StoreAndTip(P* packet, Load load, int tip, std::initializer_list<int> events) {
    // A null packet ends the call before the store, the tip or any event is touched, and 0 reports
    // it.
    if (!packet) return 0;
    // The member pointer selects the store method, so one template serves packets of different
    // types. Without a store the tip and the events still go out and the result is still 1.
    if (FactionPoolData* guild = Guild()) (guild->*load)(packet);
    // Handlers with nothing to say pass 0 as the tip, which leaves only the store call and the
    // events.
    if (tip > 0) UiTip(tip);
    for (int id : events) Push(id);
    return 1;
}

// Takes the packet as a plain pointer because only its presence matters: no field is read and the
// guild store stays as it was.
int TipOnly(const void* packet, int tip, std::initializer_list<int> events) {
    if (!packet) return 0;
    UiTip(tip);
    for (int id : events) Push(id);
    return 1;
}

// The reward tip of a taken augury: the task's item name and amount in UI text 24086.
std::string AugurRewardTip(int taskId) {
    const DataBase* tasks = TableByIndex(kFactionTaskTable);
    if (!tasks) return {};
    // Walks the table line by line and compares column 1, so the first row with the wanted id
    // decides. Columns 7 and 8 of that row give the item's key and the amount.
    for (int line = 0; line < tasks->GetRecordsNum(); ++line) {
        const DBRecord row = tasks->GetRecordByLineNum(line);
        const int id = row.GetInt(1, 0);
        // Id 0 is skipped even when taskId is 0, the value the caller passes without a guild
        // store; that case falls through to the empty text.
        if (id == 0 || id != taskId) continue;
        std::string name;
        // A missing item table leaves the name empty, but the tip is still built with the amount.
        if (const DataBase* items = TableByIndex(kCommonItemTable)) {
            const DBRecord item = items->GetRecordByIndexKey(row.GetInt(7, 0));
            name = item.GetText(1, "");
        }
        const std::string pattern = UiText(24086);
        // The filled pattern is cut to 1024 bytes by Bounded, however long the item name or the
        // pattern is.
        return Bounded(TextFormat::Format(pattern.c_str(), name.c_str(), row.GetInt(8, 0)));
    }
    return {};
}

}  // namespace

int GCFactionCreatePacketHandler::Execute(GCFactionCreatePacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnFactionCreateData, 24108,
                       {GAME_EVENT_FACTION_CREATE_CLOSE, GAME_EVENT_FACTION_MAINUI_SHOW});
}

int GCFactionViewMemsPacketHandler::Execute(GCFactionViewMemsPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnFactionMemsData, 0, {GAME_EVENT_FACTION_MEMBER_UPDATE});
}

int GCFactionApplyPacketHandler::Execute(GCFactionApplyPacket* packet, Player*) {
    return TipOnly(packet, 24044, {});
}

int GCFactionApplyRefusePacketHandler::Execute(GCFactionApplyRefusePacket* packet, Player*) {
    return TipOnly(packet, 24072, {GAME_EVENT_FACTION_MEMBER_APPLY});
}

int GCFactionAcceptApplyPacketHandler::Execute(GCFactionAcceptApplyPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnFactionAcceptApplyData, 24071, {});
}

int GCModifyFactionNamePacketHandler::Execute(GCModifyFactionNamePacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnModifyFactionNameData, 24051,
                       {GAME_EVENT_FACTION_CREATE_CLOSE, GAME_EVENT_FACTION_MAINUI_UPDATE});
}

int GCModifyFactionMsgPacketHandler::Execute(GCModifyFactionMsgPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnModifyFactionMsgData, 24051,
                       {GAME_EVENT_FACTION_MODIFY_MSG_CLOSE, GAME_EVENT_FACTION_MAINUI_UPDATE});
}

int GCModifyFactionKouHaoPacketHandler::Execute(GCModifyFactionKouHaoPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnModifyFactionKouHaoData, 24051,
                       {GAME_EVENT_FACTION_MODIFY_MSG_CLOSE});
}

int GCAppointFactionSecPacketHandler::Execute(GCAppointFactionSecPacket* packet, Player*) {
    return TipOnly(packet, 24072, {GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE});
}

// Written out because the tip comes before the store call here, unlike in StoreAndTip. The closing
// event still follows the store call.
int GCTransferFactionHeadPacketHandler::Execute(GCTransferFactionHeadPacket* packet, Player*) {
    if (!packet) return 0;
    UiTip(24072);
    if (FactionPoolData* guild = Guild()) guild->OnTransferFactionHead(packet);
    Push(GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE);
    return 1;
}

int GCKickFactionMemberPacketHandler::Execute(GCKickFactionMemberPacket* packet, Player*) {
    return TipOnly(packet, 24072, {GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE});
}

// Nothing is loaded from the packet: being removed from the guild releases the store, and only
// then are the four guild screens told to close.
int GCBeKickedFactionMemberPacketHandler::Execute(GCBeKickedFactionMemberPacket* packet, Player*) {
    if (!packet) return 0;
    UiTip(24073);
    if (FactionPoolData* guild = Guild()) guild->Release();
    for (int id : {GAME_EVENT_FACTION_OPTION_CLOSE, GAME_EVENT_FACTION_MEMBER_CLOSE,
                   GAME_EVENT_FACTION_MAINUI_CLOSE, GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE})
        Push(id);
    return 1;
}

int GCListFactionPacketHandler::Execute(GCListFactionPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnListFactionData, 0, {GAME_EVENT_FACTION_JOIN_UPDATA});
}

int GCAskFactionAugurInfoPacketHandler::Execute(GCAskFactionAugurInfoPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnAskFactionAugurInfo, 0, {GAME_EVENT_FACTION_AUGUR_UPDATE});
}

int GCFactionAugurPacketHandler::Execute(GCFactionAugurPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnFactionAugur, 0, {GAME_EVENT_FACTION_AUGUR_UPDATE});
}

int GCTakeFactionAugurPacketHandler::Execute(GCTakeFactionAugurPacket* packet, Player*) {
    if (!packet) return 0;
    FactionPoolData* guild = Guild();
    // The task being rewarded is the one the store held before this packet replaces it.
    const int taskId = guild ? guild->getAugury(GCTakeFactionAugurPacket::kTaskAugury) : 0;
    if (guild) guild->OnTakeFactionAugur(packet);
    Push(GAME_EVENT_FACTION_AUGUR_UPDATE);
    // The update event has gone out whatever the flag says; the flag decides only about the tip.
    // With flag 1 and result 1 the reward text is shown, with flag 1 and result 0 text 24085, and
    // with flag 0 none.
    if (packet->ShowFlag() != 0) {
        if (packet->Result() == 1)
            Tip(AugurRewardTip(taskId));
        else
            UiTip(24085);
    }
    return 1;
}

int GCEventFactionPacketHandler::Execute(GCEventFactionPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnEventFactionData, 0, {GAME_EVENT_FACTION_MAINUI_UPDATE});
}

int GCListFactionAppliesPacketHandler::Execute(GCListFactionAppliesPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnFactionAppliesData, 0, {GAME_EVENT_FACTION_MEMBER_UPDATE});
}

int GCEventApplyCountPacketHandler::Execute(GCEventApplyCountPacket* packet, Player*) {
    if (!packet) return 0;
    if (FactionPoolData* guild = Guild()) guild->OnEventApplyCount(packet);
    // Kind 1 also refreshes the main page and the member screen; other kinds refresh the guild
    // main screen alone.
    if (packet->m_kind == 1) {
        Push(GAME_EVENT_MAINPAGE_UPDATA);
        Push(GAME_EVENT_FACTION_MAINUI_UPDATE);
        Push(GAME_EVENT_FACTION_MEMBER_UPDATE);
    } else {
        Push(GAME_EVENT_FACTION_MAINUI_UPDATE);
    }
    return 1;
}

int GCApplyInfoChangedPacketHandler::Execute(GCApplyInfoChangedPacket* packet, Player*) {
    return StoreAndTip(packet, &FactionPoolData::OnApplyInfoChanged, 0, {GAME_EVENT_FACTION_JOIN_UPDATA});
}
