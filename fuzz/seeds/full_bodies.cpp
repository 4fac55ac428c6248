// Writes the full-size seeds of the packet fuzz targets: for every received id whose largest body is
// above libFuzzer's default input limit, its fullest bodies, encoded by the packet classes themselves.
//
//   full_body_seeds OUT   writes OUT/packet_decode/full_<id>_<form> (id, then the body) and
//                         OUT/packet_loop/full_<id>_<form> (piece byte 0, then the whole frame)
//
// Fails (exit status 1) when a body does not encode, does not fit its id's largest body, does not
// read back whole into the same bytes, or when an id above the default limit has no seed here.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PacketClientFactoryManager.h"
#include "ReceivedPacketList.h"
#include "SocketClient.h"
#include "SocketStream.h"

namespace {

// libFuzzer's input limit when neither -max_len nor a larger seed says otherwise.
constexpr unsigned kDefaultFuzzLimit = 4096;

// The item class with the most fields.
constexpr int kEquipTableId = 10000001;

// One seed to write. The table holds only the recipe: WriteForm calls make and drops the packet
// when it returns, so two full-size packets of different forms are not held at once.
struct Form {
    // Taken from the packet class's kPacketID. It keys the registry lookups and the seeded set in
    // main, and its low sixteen bits open the packet_decode seed.
    int id;
    // Ends the seed's file name, so forms that share an id need different names; with equal names
    // the later form would overwrite the earlier one's files. It is not owned: the table passes
    // string literals.
    const char* name;
    std::function<std::unique_ptr<Packet>()> make;
};

// T has to be spelled out at each call: it cannot be deduced from a lambda, and naming it fixes
// the parameter type the lambda converts to. That is also what lets the table write its fills with
// auto&.
template <class T>
Form Full(const char* name, std::function<void(T&)> fill) {
    // fill is captured by copy because the returned Form outlives this call and its parameter.
    return {T::kPacketID, name, [fill] {
                auto packet = std::make_unique<T>();
                // Works on a newly constructed packet, so whatever fill does not set keeps its
                // initial value. The fills set counts and the selectors that go with them, not the
                // contents of the entries.
                fill(*packet);
                return std::unique_ptr<Packet>(std::move(packet));
            }};
}

// Shared by the fight info packet and the show_battle form. The loops walk the whole containers
// instead of stopping at the counts, so every nested count is set whatever the order of the
// assignments.
void FillFullFight(cFightInfo& fight) {
    fight.attackerCount = cFightInfo::kSideCapacity;
    fight.defenderCount = cFightInfo::kSideCapacity;
    fight.roundCount = cFightInfo::kRoundCapacity;
    for (cFightRoundInfo& round : fight.rounds) {
        round.attackerInfoCount = cFightRoundInfo::kInfoCapacity;
        round.defenderInfoCount = cFightRoundInfo::kInfoCapacity;
        // Both sides' objects have an impact count of their own, so a full attackerInfos alone
        // would leave the defenders' part of the round short.
        for (cFObjectInfo& info : round.attackerInfos) info.impactCount = cFObjectInfo::kImpactCapacity;
        for (cFObjectInfo& info : round.defenderInfos) info.impactCount = cFObjectInfo::kImpactCapacity;
        round.attackCount = cFightRoundInfo::kAttackCapacity;
        for (cAttackInfo& attack : round.attacks) {
            attack.skillCount = cAttackInfo::kSkillCapacity;
            for (cSkillAttack& skill : attack.skills) {
                skill.impactCount = cSkillAttack::kImpactCapacity;
                // The deepest level: the number of targets is the product of the capacities of
                // rounds, attacks, skills, impacts and targets. One count missed higher up
                // therefore shrinks the body by everything below it.
                for (cImpactInfo& impact : skill.impacts) impact.targetCount = cImpactInfo::kTargetCapacity;
            }
        }
    }
}

// Shared by the hero list packet itself and by the team form, which carries the same packet class
// as its m_team member.
void FillFullTeam(GCNewHeroListPacket& team) {
    team.m_heroCount = GCNewHeroListPacket::kHeroCapacity;
    for (HeroListEntry& hero : team.m_heroes) hero.m_attr.m_skillCount = HeroAttrData::kSkillCapacity;
}

// Every count at its capacity; an id whose body takes one of several forms has one seed per large form.
const std::vector<Form>& Forms() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order here is the order in which main writes and reports the seeds.
    static const std::vector<Form> forms = {
        Full<GCNewItemListPacket>("equips",
                                  [](auto& p) {
                                      p.m_count = GCNewItemListPacket::kItemCapacity;
                                      // The count alone does not give the fullest body: the table
                                      // id decides the item's class, and with it how many fields
                                      // each entry has.
                                      for (auto& entry : p.m_items) entry.m_item.m_tableId = kEquipTableId;
                                  }),
        Full<GCItemDeletePacket>("all", [](auto& p) { p.m_count = GCItemDeletePacket::kItemCapacity; }),
        Full<GCItemListNotifyPacket>("all",
                                     [](auto& p) { p.m_count = GCItemListNotifyPacket::kAwardCapacity; }),
        Full<GCBoxItemOpenPacket>("all", [](auto& p) { p.m_count = GCBoxItemOpenPacket::kEntryCapacity; }),
        Full<GCChatPacket>("all", [](auto& p) { p.m_count = GCChatPacket::kMessageCapacity; }),
        Full<GCNewHeroListPacket>("all", FillFullTeam),
        Full<GCDecomposeHeroPacket>("all", [](auto& p) { p.m_count = GCDecomposeHeroPacket::kItemCapacity; }),
        Full<GCFactionViewMemsPacket>("all", [](auto& p) { p.m_count = GCFactionViewMemsPacket::kCapacity; }),
        Full<GCListFactionPacket>("all", [](auto& p) { p.m_count = GCListFactionPacket::kCapacity; }),
        Full<GCListFactionAppliesPacket>("all",
                                         [](auto& p) { p.m_count = GCListFactionAppliesPacket::kCapacity; }),
        Full<GCHuoDongListPacket>("all",
                                  [](auto& p) {
                                      p.m_mask = 0xFFFF;
                                      p.m_activityCount = GCHuoDongListPacket::kActivityCapacity;
                                      // Three nested levels, activities, parts and lines, and each
                                      // count sits in its own parent object, so every activity and
                                      // every part has to be visited.
                                      for (MyHuoDongData& activity : p.m_activities) {
                                          activity.m_partCount = MyHuoDongData::kPartCapacity;
                                          for (HuoDongType& part : activity.m_parts)
                                              part.m_lineCount = HuoDongType::kLineCapacity;
                                      }
                                  }),
        Full<GCExplorePacket>("all",
                              [](auto& p) {
                                  p.m_mask = 0xFFFF;
                                  p.m_itemCount = GCExplorePacket::kItemCapacity;
                              }),
        Full<GCSendRankingListPacket>("both",
                                      [](auto& p) {
                                          // One packet carries both lists side by side, so both
                                          // counts are filled in a single form, unlike the packets
                                          // below where a selector picks one part.
                                          p.m_fightCount = GCSendRankingListPacket::kCapacity;
                                          p.m_copySceneCount = GCSendRankingListPacket::kCapacity;
                                      }),
        Full<GCMagnificentMatchPacket>(
            "all", [](auto& p) { p.m_dataLength = GCMagnificentMatchPacket::kDataCapacity; }),
        Full<GCPowerMallDataPacket>("mall",
                                    [](auto& p) {
                                        // The kind and the filled member go together: this form
                                        // fills m_mall, and the ranks form of the same id fills
                                        // m_ranks under the other kind. A new kind with a large
                                        // body needs an entry of its own.
                                        p.m_kind = GCPowerMallDataPacket::kKindMall;
                                        p.m_mall.m_purchaseCount = _POWERMALL_LOAD::kPurchaseCapacity;
                                        p.m_mall.m_regionCount = _POWERMALL_LOAD::kRegionCapacity;
                                        for (PlayerRegionMall& region : p.m_mall.m_regions)
                                            region.m_entryCount = PlayerRegionMall::kEntryCapacity;
                                    }),
        Full<GCPowerMallDataPacket>("ranks",
                                    [](auto& p) {
                                        p.m_kind = GCPowerMallDataPacket::kKindRankRegion;
                                        p.m_ranks.m_count = PlayerLevelPowerRanks::kCapacity;
                                    }),
        Full<GCRanksByTypePacket>("players",
                                  [](auto& p) {
                                      // The type is paired with the list it stands for: kTypePower
                                      // with m_playerRanks here, kTypeFaction with m_factionRanks
                                      // in the guilds form.
                                      p.m_type = GCRanksByTypePacket::kTypePower;
                                      p.m_playerRanks.m_count = PlayerLevelPowerRanks::kCapacity;
                                  }),
        Full<GCRanksByTypePacket>("guilds",
                                  [](auto& p) {
                                      p.m_type = GCRanksByTypePacket::kTypeFaction;
                                      p.m_factionRanks.m_count = FactionRanks::kCapacity;
                                  }),
        Full<MCMasterTestPacket>("group_battles",
                                 [](auto& p) {
                                     // The result and the sub code are set as a matching pair,
                                     // together with the one part that belongs to them. The four
                                     // other forms of this id below follow the same pattern.
                                     p.m_result = MCMasterTestPacket::kResultGroupBattles;
                                     p.m_subCode = MCMasterTestPacket::kSubGroupBattles;
                                     p.m_groupBattleCount = MCMasterTestPacket::kGroupBattleCapacity;
                                 }),
        Full<MCMasterTestPacket>("own_battles",
                                 [](auto& p) {
                                     p.m_result = MCMasterTestPacket::kResultOwnBattles;
                                     p.m_subCode = MCMasterTestPacket::kSubOwnBattles;
                                     p.m_ownBattleCount = MCMasterTestPacket::kOwnBattleCapacity;
                                 }),
        Full<MCMasterTestPacket>("show_battle",
                                 [](auto& p) {
                                     p.m_result = MCMasterTestPacket::kResultShowBattle;
                                     p.m_subCode = MCMasterTestPacket::kSubShowBattle;
                                     FillFullFight(p.m_fightInfo);
                                 }),
        Full<MCMasterTestPacket>("team",
                                 [](auto& p) {
                                     p.m_result = MCMasterTestPacket::kResultPlayerTeam;
                                     p.m_subCode = MCMasterTestPacket::kSubPlayerTeam;
                                     FillFullTeam(p.m_team);
                                 }),
        Full<MCMasterTestPacket>("group_players",
                                 [](auto& p) {
                                     p.m_result = MCMasterTestPacket::kResultGroupPlayers;
                                     p.m_subCode = MCMasterTestPacket::kSubGroupPlayers;
                                     p.m_groupPlayerCount = MCMasterTestPacket::kGroupPlayerCapacity;
                                 }),
        Full<GCRetAchievementPacket>("all", [](auto& p) { p.m_count = GCRetAchievementPacket::kCapacity; }),
        Full<GCHandbookPacket>("all",
                               [](auto& p) {
                                   p.m_count = GCHandbookPacket::kCapacity;
                                   for (HandbookNum& book : p.m_books) book.m_count = HandbookNum::kCapacity;
                               }),
        Full<GCFightInfoPacket>("all", [](auto& p) { FillFullFight(p.m_fightInfo); }),
        Full<GCUpdateCopyScenePacket>(
            "all", [](auto& p) { p.m_itemCount = GCUpdateCopyScenePacket::kItemCapacity; }),
        Full<GCArenaChallengePrizePacket>("all", [](auto& p) { p.m_length = FIGHT_BLOB_BUFFER_SIZE; }),
        Full<GCChangeReportDataPacket>("all", [](auto& p) { p.m_length = FIGHT_BLOB_BUFFER_SIZE; }),
        Full<GCFriendListPacket>("all", [](auto& p) { p.m_count = GCFriendListPacket::kCapacity; }),
        Full<GCMailOpenPacket>("all", [](auto& p) { p.m_box.m_count = MailBoxData::kCapacity; }),
        Full<GCMissionListPacket>("all", [](auto& p) { p.m_count = GCMissionListPacket::kCapacity; }),
    };
    return forms;
}

// A folder that is already there counts as success, so the tool can run again into the same OUT.
// errno is read only after mkdir has failed. mkdir makes a single level, so the parent must exist
// first.
bool MakeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

// Replaces an existing file of that name. A failed write can leave a partial file behind, but the
// caller learns of it from the result.
bool WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered bytes may reach the disk only at this point and fail there.
    return std::fclose(f) == 0 && ok;
}

// The frame the stream writes for the packet; empty when it does not encode.
std::string Encode(SocketStream& stream, Packet& packet) {
    OutputStream& out = *stream.GetOutputStream();
    // The stream is shared by all forms, and a failed WritePacket returns below without clearing
    // the ring. Emptying it first keeps such remains out of the next frame.
    out.CleanUp();
    if (!stream.WritePacket(&packet)) return std::string();
    std::string frame(static_cast<std::size_t>(out.Length()), '\0');
    // The bytes are copied out before CleanUp empties the ring, so the returned frame does not
    // depend on the stream and survives the second Encode in WriteForm.
    out.Peek(frame.data(), out.Length());
    out.CleanUp();
    return frame;
}

// One form: encoded, checked against the registry, read back whole into the same bytes, written.
bool WriteForm(const Form& form, PacketClientFactoryManager& registry, SocketStream& stream,
               const std::string& out) {
    const std::unique_ptr<Packet> packet = form.make();
    const std::string frame = Encode(stream, *packet);
    const std::string label = std::to_string(form.id) + " " + form.name;
    // An empty frame is how Encode reports failure. The check also protects the unsigned
    // subtraction below, which would wrap to a huge body size for a frame shorter than the header.
    if (frame.size() < static_cast<std::size_t>(PACKET_HEADER_SIZE)) {
        std::fprintf(stderr, "full_body_seeds: %s does not encode\n", label.c_str());
        return false;
    }
    const std::size_t body = frame.size() - PACKET_HEADER_SIZE;
    const unsigned largest = registry.GetPacketMaxSize(static_cast<short>(form.id));
    if (!registry.AcceptsBodyLength(static_cast<short>(form.id), static_cast<int>(body))) {
        std::fprintf(stderr, "full_body_seeds: %s has %zu bytes, above the largest body %u\n", label.c_str(),
                     body, largest);
        return false;
    }
    // The packet to read into comes from the registry, as opposed to the one form.make built, and
    // is handed back to it with RemovePacket.
    Packet* received = registry.CreatePacket(static_cast<short>(form.id));
    stream.GetInputStream()->Feed(frame.data(), static_cast<int>(frame.size()));
    // The order matters: nothing is read without a packet, and encoding again makes sense only
    // after a complete read. Comparing the whole frames covers the header as well as the body.
    const bool whole = received && stream.ReadPacket(received) &&
                       received->GetSize() == static_cast<int>(body) && Encode(stream, *received) == frame;
    // Handed back before the result is looked at, so the failing return below does not keep the
    // packet.
    registry.RemovePacket(received);
    if (!whole) {
        std::fprintf(stderr, "full_body_seeds: %s does not read back into the same bytes\n", label.c_str());
        return false;
    }
    const std::string file = "full_" + std::to_string(form.id) + "_" + form.name;
    // The id goes in low byte first, then the body without its header. For an id of 300 the two
    // bytes are 300 & 0xFF = 44 and 300 >> 8 = 1. The seed is thus two bytes longer than the body.
    const std::string decode = std::string(1, static_cast<char>(form.id & 0xFF)) +
                               static_cast<char>((form.id >> 8) & 0xFF) + frame.substr(PACKET_HEADER_SIZE);
    // The leading zero byte is built with the count constructor, since a "\0" literal would
    // convert to an empty string and the byte would be lost. If the first file fails, the second
    // is not attempted.
    if (!WriteFile(out + "/packet_decode/" + file, decode) ||
        !WriteFile(out + "/packet_loop/" + file, std::string(1, '\0') + frame)) {
        std::fprintf(stderr, "full_body_seeds: cannot write %s under %s\n", file.c_str(), out.c_str());
        return false;
    }
    // Shows the body next to the largest one allowed for the id, which is where a form that falls
    // short of its limit can be seen.
    std::printf("%-5d %-14s %8zu of %8u bytes\n", form.id, form.name, body, largest);
    return true;
}

}  // namespace

// Exit status 2 means wrong usage, 1 a failure and 0 that each form was written and each id above
// the limit is covered.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: full_body_seeds OUT\n");
        return 2;
    }
    const std::string out = argv[1];
    // OUT comes first because the two folders inside it cannot be made without it.
    if (!MakeFolder(out) || !MakeFolder(out + "/packet_decode") || !MakeFolder(out + "/packet_loop")) {
        std::fprintf(stderr, "full_body_seeds: cannot make the folders under %s\n", out.c_str());
        return 1;
    }
    PacketClientFactoryManager registry;
    if (!registry.Init()) return 1;
    SocketClient socket;  // never connected: the rings alone are used
    SocketStream stream;
    // The stream is given the socket's address; the socket is declared before it and so is
    // destroyed after it.
    if (!stream.Init(&socket, 64, 1 << 26, 64, 1 << 26)) return 1;

    // A failing form only clears this flag and the loop goes on, so one run reports all the
    // failures.
    bool ok = true;
    std::set<int> seeded;
    for (const Form& form : Forms()) {
        if (WriteForm(form, registry, stream, out)) {
            // An id counts as seeded once one of its forms is written. If another of its forms
            // fails, the exit status still reports it through ok.
            seeded.insert(form.id);
        } else {
            ok = false;
        }
    }
    for (const ReceivedPacketRow& row : kReceivedPackets) {
        // Catches a received packet that has grown past the limit or been added without an entry
        // in Forms(). The comparison is strict: a largest body of 4096 needs no seed, one of 4097
        // does.
        if (row.maxBody > kDefaultFuzzLimit && !seeded.count(row.id)) {
            std::fprintf(stderr, "full_body_seeds: %d %s (largest body %u) has no full-size seed\n", row.id,
                         row.name, row.maxBody);
            ok = false;
        }
    }
    registry.Release();
    return ok ? 0 : 1;
}
