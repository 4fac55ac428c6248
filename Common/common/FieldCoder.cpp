// The reader's and writer's slow paths and their view of the stream's rings; every bounds check
// ends in the stream's Fill.
#include "FieldCoder.h"

#include <algorithm>

#include "SocketStream.h"

PacketReader::PacketReader(SocketStream& stream, int& size) : m_stream(stream), m_size(size) {
    // Fill moves nothing without both rings, so neither does the fast path.
    if (stream.GetInputStream() && stream.GetOutputStream()) {
        m_ring = stream.GetInputStream();
        m_head = &m_ring->m_head;
        m_settledHead = *m_head;
        Refresh();
    }
}

void PacketReader::Settle() {
    if (!m_ring) return;
    // The fast path never wraps, so the bytes it took are the head's distance travelled.
    if (m_ring->m_bodyLeft >= 0) m_ring->m_bodyLeft -= *m_head - m_settledHead;
    m_settledHead = *m_head;
}

void PacketReader::Refresh() {
    m_limit = -1;
    if (!m_ring || !m_ring->m_buffer) return;
    const int head = m_ring->m_head;
    long long readable = m_ring->Length();
    if (m_ring->m_bodyLeft >= 0) readable = std::min<long long>(readable, m_ring->m_bodyLeft);
    // Up to the tail, or up to one byte short of the end when the bytes wrap: a field ending at the
    // very end moves through Fill, which wraps the head.
    const long long stretchEnd = m_ring->m_tail >= head ? m_ring->m_tail : m_ring->m_size - 1;
    m_limit = static_cast<int>(std::min<long long>(head + readable, stretchEnd));
    m_base = m_ring->m_buffer.get();
}

bool PacketReader::Slow(char* data, int length) {
    Settle();
    const bool moved = m_stream.Fill(data, length, EM_TYPE_MSG_MODE_READ, m_size) == length;
    m_settledHead = *m_head;
    Refresh();
    return moved;
}

PacketWriter::PacketWriter(SocketStream& stream, int& size) : m_stream(stream), m_size(size) {
    if (stream.GetInputStream() && stream.GetOutputStream()) {
        m_ring = stream.GetOutputStream();
        m_tail = &m_ring->m_tail;
        Refresh();
    }
}

void PacketWriter::Refresh() {
    m_limit = -1;
    if (!m_ring || !m_ring->m_buffer) return;
    // A write grows the ring when it would leave fewer than two bytes free; stopping a byte short of
    // the end keeps the tail from wrapping. Fields beyond either go through Fill.
    const long long head = m_ring->m_head;
    const long long size = m_ring->m_size;
    const long long tail = m_ring->m_tail;
    const long long limit = tail >= head ? std::min(size - 1, size + head - 2) : head - 2;
    m_limit = static_cast<int>(std::max(limit, -1LL));
    m_base = m_ring->m_buffer.get();
}

bool PacketWriter::Slow(char* data, int length) {
    const bool moved = m_stream.Fill(data, length, EM_TYPE_MSG_MODE_WRITE, m_size) == length;
    Refresh();
    return moved;
}
