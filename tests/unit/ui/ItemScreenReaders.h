// Readers of the item screens' hand-built rows and the stores they show, for the item screen tests.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DataPool.h"
#include "HandBookData.h"
#include "MessageTipData.h"
#include "Service/GCHandbookPacket.h"
#include "Service/GCSendUINoticeDataPacket.h"
#include "stage/Menu.h"
#include "stage/Node.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

namespace itemtest {

// The descendants of `root` of type T, in tree order.
template <class T>
std::vector<T*> NodesUnder(const stage::Node* root) {
    std::vector<T*> found;
    if (!root) return found;
    for (const auto& child : root->Children()) {
        if (auto* typed = dynamic_cast<T*>(child.Get())) found.push_back(typed);
        for (T* deeper : NodesUnder<T>(child.Get())) found.push_back(deeper);
    }
    return found;
}

// The cell of row `i` of a list, scrolled into view first when it is not; null past the rows.
inline stage::TableCell* CellInView(stage::TablePane* table, std::size_t i) {
    if (!table || i >= table->CellCount()) return nullptr;
    if (!table->CellAtIndex(i)) table->SetOffset({0.0f, -table->CellRect(i).origin.y});
    return table->CellAtIndex(i);
}

inline stage::MenuButton* ButtonUnder(const stage::Node* root, const std::string& selector) {
    for (stage::MenuButton* button : NodesUnder<stage::MenuButton>(root))
        if (button->SelectorName() == selector) return button;
    return nullptr;
}

// Texts of the shown labels under `root` (it and the labels visible) that contain `part`.
inline std::vector<std::string> ShownTextsUnder(const stage::Node* root, const std::string& part) {
    std::vector<std::string> texts;
    for (stage::TextLabel* label : NodesUnder<stage::TextLabel>(root)) {
        bool shown = true;
        for (const stage::Node* node = label; node && node != root; node = node->Parent())
            shown = shown && node->IsVisible();
        if (shown && label->Text().find(part) != std::string::npos) texts.push_back(label->Text());
    }
    return texts;
}

// The book of a store kind becomes exactly these (table id, count) entries, as the server's answer
// leaves it (sorted by the store).
inline void SetBook(GOODS_ILLUS_HANDBOOK kind, const std::vector<std::pair<int, int>>& entries) {
    HandBookData& book = *DataPool::GetSingleton()->getHandBookData();
    book.Release();
    auto packet = std::make_unique<GCHandbookPacket>();
    packet->m_count = 1;
    // The packet numbers the books 2 heroes, 1 equipment, 0 goods.
    packet->m_books[0].m_kind = kind == GOODS_ILLUS_HANDBOOK_HERO ? 2 : kind == GOODS_ILLUS_HANDBOOK_EQUIP ? 1 : 0;
    packet->m_books[0].m_count = static_cast<int>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        packet->m_books[0].m_entries[i].m_tableId = entries[i].first;
        packet->m_books[0].m_entries[i].m_count = entries[i].second;
    }
    book.load(packet.get());
}

// The badge counters of the message-tip store.
inline void SetNoticeCounters(const std::vector<int>& counters) {
    GCSendUINoticeDataPacket packet;
    for (std::size_t i = 0; i < counters.size() && i < GCSendUINoticeDataPacket::kCount; ++i)
        packet.m_counts[i] = static_cast<std::int16_t>(counters[i]);
    DataPool::GetSingleton()->getMessageTipData()->load(&packet);
}

}  // namespace itemtest
