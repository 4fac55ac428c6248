// The byte ring shared by the input and the output stream: storage, growth and wrapped copies.
#pragma once

#include <cstring>
#include <memory>

class RingBuffer {
public:
    RingBuffer() = default;
    RingBuffer(const RingBuffer&) = delete;
    RingBuffer& operator=(const RingBuffer&) = delete;

    // `size` zeroed bytes, empty; `max` is the capacity beyond which the owner gives up.
    // False unless both are positive.
    bool Init(int size, int max);
    // Bytes held.
    int Length() const {
        if (m_tail >= m_head) return m_tail - m_head;
        return m_size - m_head + m_tail;
    }
    // Grows to size + max(n, size / 2) keeping the held bytes, now from index 0. False (nothing
    // changes) for n <= 0, a size that no longer fits an int, or a failed allocation.
    bool Resize(int n);
    // Copies the first n held bytes without taking them; all or nothing.
    bool Peek(char* buf, int n) const;
    // Empties the ring, keeping its buffer.
    void CleanUp() { m_head = m_tail = 0; }
    // Drops the buffer and everything held; a new zeroed buffer of the size given to Init.
    void Initsize();

    int GetSize() const { return m_size; }
    int GetMax() const { return m_max; }
    int GetHead() const { return m_head; }
    int GetTail() const { return m_tail; }

protected:
    // Appends n bytes, growing first when n >= (size - Length()) - 1; all or nothing.
    bool Append(const char* source, int n);
    // Copies n bytes from `offset` bytes past head (wrapping); the caller checked they are held.
    // Inline: every received field comes through here.
    void CopyOut(int offset, char* destination, int n) const {
        if (n <= 0) return;
        const int start = Wrap(m_head, offset);
        const int first = n < m_size - start ? n : m_size - start;
        std::memcpy(destination, m_buffer.get() + start, static_cast<size_t>(first));
        if (first < n) std::memcpy(destination + first, m_buffer.get(), static_cast<size_t>(n - first));
    }
    // Overwrites n held bytes at `offset` past head (wrapping).
    void Overwrite(int offset, const char* source, int n);
    void Advance(int n) { m_head = Wrap(m_head, n); }
    // index + n within the ring; n is never more than the ring's size, so one subtraction does (the
    // packet loop moves a few bytes at a time, and a division per move showed in its cost).
    int Wrap(int index, int n) const {
        const long long at = static_cast<long long>(index) + n;
        return static_cast<int>(at >= m_size ? at - m_size : at);
    }

    std::unique_ptr<char[]> m_buffer;
    int m_size = 0;
    int m_max = 0;
    int m_head = 0;
    int m_tail = 0;
    int m_initialSize = 0;
};
