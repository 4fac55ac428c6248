// RingBuffer: growth and wrapped copies.
#include "RingBuffer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

// Keeps bytes in a circular array between a head and a tail index. Equal indexes mean empty, so a
// full ring could not be told from an empty one, and Append grows the array before the last free
// byte is used. Copies that cross the end of the array are done in two parts. The maximum is only
// stored here; growth itself stops at the int range or when memory runs out.
bool RingBuffer::Init(int size, int max) {
    if (size <= 0 || max <= 0) return false;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(size)]());
    if (!buffer) return false;
    m_buffer = std::move(buffer);
    m_size = size;
    m_max = max;
    m_initialSize = size;
    m_head = m_tail = 0;
    return true;
}

bool RingBuffer::Resize(int n) {
    if (n <= 0 || m_size <= 0) return false;
    // At size 100, n = 10 grows to 150 and n = 80 to 180; growing by at least half keeps small
    // appends from reallocating each time.
    long long grown = static_cast<long long>(m_size) + std::max(n, m_size / 2);
    if (grown > INT_MAX) return false;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(grown)]());
    if (!buffer) return false;
    // Length and CopyOut use the old size and head, so both must run before the members change.
    int held = Length();
    CopyOut(0, buffer.get(), held);
    m_buffer = std::move(buffer);
    m_size = static_cast<int>(grown);
    m_head = 0;
    m_tail = held;
    return true;
}

bool RingBuffer::Peek(char* buf, int n) const {
    if (!buf || n <= 0 || !m_buffer || n > Length()) return false;
    CopyOut(0, buf, n);
    return true;
}

void RingBuffer::Initsize() {
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(m_initialSize)]());
    if (buffer) {
        m_buffer = std::move(buffer);
        m_size = m_initialSize;
    } else if (m_buffer) {
        // Keep the old buffer rather than lose the ring; its contents are dropped all the same.
        std::memset(m_buffer.get(), 0, static_cast<size_t>(m_size));
    }
    m_head = m_tail = 0;
}

bool RingBuffer::Append(const char* source, int n) {
    if (!source || n <= 0 || !m_buffer) return false;
    int free = m_size - Length();  // an empty ring counts its whole size
    // At size 16 with 10 held, free is 6: 4 bytes fit, while 5 make need 1, and Resize(1) grows
    // the ring to 24.
    if (n >= free - 1) {
        long long need = static_cast<long long>(n) - (free - 1) + 1;
        if (need > INT_MAX || !Resize(static_cast<int>(need))) return false;
    }
    // Uses the size and tail as Resize may have left them. At size 16 and tail 14, 5 bytes split
    // into 2 at the end and 3 at the start, and the tail becomes 3.
    int first = std::min(n, m_size - m_tail);
    std::memcpy(m_buffer.get() + m_tail, source, static_cast<size_t>(first));
    if (first < n) std::memcpy(m_buffer.get(), source + first, static_cast<size_t>(n - first));
    m_tail = static_cast<int>((static_cast<long long>(m_tail) + n) % m_size);
    return true;
}

void RingBuffer::Overwrite(int offset, const char* source, int n) {
    if (n <= 0) return;
    // Head and tail stay put, so the number of held bytes does not change.
    int start = Wrap(m_head, offset);
    int first = std::min(n, m_size - start);
    std::memcpy(m_buffer.get() + start, source, static_cast<size_t>(first));
    if (first < n) std::memcpy(m_buffer.get(), source + first, static_cast<size_t>(n - first));
}
