// The rune-raid target list.
#include "RuneData.h"

#include "Rune/GCRetRuneLootListPacket.h"

// Turns loot-list records into self-contained targets, copying the name by explicit length.
// Successive setRuneInfo calls accumulate, so Release must come first when a new list should
// replace the old.
RuneLootInfo::RuneLootInfo(const RuneLootData& record)
    : guid(record.m_player),
      portrait(record.m_portrait),
      level(record.m_level),
      value(record.m_value),
      state(record.m_state),
      entryValue(record.m_entryValue) {
    name.SetBytes(record.m_name.c_str(), record.m_name.Length());
}

void RuneData::setRuneInfo(const RuneLootData* records, int count) {
    if (!records) return;
    for (int i = 0; i < count; ++i) m_list.emplace_back(records[i]);
}
