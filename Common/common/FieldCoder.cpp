// The ring coders' view of the stream's rings and their slow paths; every bounds check ends in the
// stream's Fill.
#include "FieldCoder.h"

#include <algorithm>

#include "SocketStream.h"

template <bool Eager>
RingReader<Eager>::RingReader(SocketStream& stream, int& size) : m_stream(stream), m_size(size) {
    // Fill moves nothing without both rings, so neither does the fast path.
    if (stream.GetInputStream() && stream.GetOutputStream()) {
        m_ring = stream.GetInputStream();
        Refresh();
    }
}

template <bool Eager>
void RingReader<Eager>::Settle() {
    const int taken = static_cast<int>(m_cur - m_settled);
    if (taken == 0) return;
    // The fast path never wraps, so the head simply moves on.
    m_ring->m_head += taken;
    if (m_ring->m_bodyLeft >= 0) m_ring->m_bodyLeft -= taken;
    m_size += taken;
    m_settled = m_cur;
}

template <bool Eager>
void RingReader<Eager>::Refresh() {
    m_cur = m_end = m_settled = nullptr;
    if (!m_ring || !m_ring->m_buffer) return;
    const int head = m_ring->m_head;
    long long readable = m_ring->Length();
    if (m_ring->m_bodyLeft >= 0) readable = std::min<long long>(readable, m_ring->m_bodyLeft);
    // Up to the tail, or up to one byte short of the end when the bytes wrap: a field ending at the
    // very end moves through Fill, which wraps the head.
    const long long stretchEnd = m_ring->m_tail >= head ? m_ring->m_tail : m_ring->m_size - 1;
    const long long limit = std::max<long long>(head, std::min<long long>(head + readable, stretchEnd));
    char* base = m_ring->m_buffer.get();
    m_cur = m_settled = base + head;
    m_end = base + limit;
}

template <bool Eager>
bool RingReader<Eager>::Slow(char* data, int length) {
    if (!this->Ok()) return false;
    Settle();
    const bool moved = m_stream.Fill(data, length, EM_TYPE_MSG_MODE_READ, m_size) == length;
    Refresh();
    return moved;
}

template <bool Eager>
RingWriter<Eager>::RingWriter(SocketStream& stream, int& size) : m_stream(stream), m_size(size) {
    if (stream.GetInputStream() && stream.GetOutputStream()) {
        m_ring = stream.GetOutputStream();
        Refresh();
    }
}

template <bool Eager>
void RingWriter<Eager>::Settle() {
    const int put = static_cast<int>(m_cur - m_settled);
    if (put == 0) return;
    m_ring->m_tail += put;
    m_size += put;
    m_settled = m_cur;
}

template <bool Eager>
void RingWriter<Eager>::Refresh() {
    m_cur = m_end = m_settled = nullptr;
    if (!m_ring || !m_ring->m_buffer) return;
    // A write grows the ring when it would leave fewer than two bytes free; stopping a byte short of
    // the end keeps the tail from wrapping. Fields beyond either go through Fill.
    const long long head = m_ring->m_head;
    const long long size = m_ring->m_size;
    const long long tail = m_ring->m_tail;
    const long long limit = tail >= head ? std::min(size - 1, size + head - 2) : head - 2;
    char* base = m_ring->m_buffer.get();
    m_cur = m_settled = base + tail;
    m_end = base + std::max(limit, tail);
}

template <bool Eager>
bool RingWriter<Eager>::Slow(char* data, int length) {
    if (!this->Ok()) return false;
    Settle();
    const bool moved = m_stream.Fill(data, length, EM_TYPE_MSG_MODE_WRITE, m_size) == length;
    Refresh();
    return moved;
}

template class RingReader<true>;
template class RingReader<false>;
template class RingWriter<true>;
template class RingWriter<false>;
