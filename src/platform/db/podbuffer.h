#pragma once
// A growable array of plain values in one malloc'd block, for the cells of
// large lists: it grows by doubling up to a limit, is trimmed to its size
// once filled, and gives its memory back on release.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace db {

template <typename T>
class PodBuffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PodBuffer() = default;
    ~PodBuffer() { std::free(mData); }
    PodBuffer(const PodBuffer&) = delete;
    PodBuffer& operator=(const PodBuffer&) = delete;
    PodBuffer(PodBuffer&& o) noexcept : mData(o.mData), mSize(o.mSize), mCapacity(o.mCapacity)
    {
        o.mData = nullptr;
        o.mSize = o.mCapacity = 0;
    }
    PodBuffer& operator=(PodBuffer&& o) noexcept
    {
        if (this != &o) {
            std::free(mData);
            mData = o.mData;
            mSize = o.mSize;
            mCapacity = o.mCapacity;
            o.mData = nullptr;
            o.mSize = o.mCapacity = 0;
        }
        return *this;
    }

    size_t size() const { return mSize; }
    size_t capacity() const { return mCapacity; }
    bool empty() const { return mSize == 0; }
    T* data() { return mData; }
    const T* data() const { return mData; }
    T& operator[](size_t i) { return mData[i]; }
    const T& operator[](size_t i) const { return mData[i]; }

    void reserve(size_t n)
    {
        if (n > mCapacity) setCapacity(n);
    }
    // Room for n more values, doubling as it grows but not beyond limit
    // (unless n itself needs more).
    void ensureRoom(size_t n, size_t limit = size_t(-1))
    {
        if (mSize + n <= mCapacity) return;
        const size_t doubled = std::min(mCapacity < 256 ? size_t(256) : mCapacity * 2, limit);
        setCapacity(std::max(mSize + n, doubled));
    }
    void push_back(const T& v)
    {
        ensureRoom(1);
        mData[mSize++] = v;
    }
    // Makes the size n; new values are left as they come (callers write them).
    void resize(size_t n)
    {
        reserve(n);
        mSize = n;
    }
    void append(const T* from, size_t n)
    {
        ensureRoom(n);
        if (n) std::memcpy(mData + mSize, from, n * sizeof(T));
        mSize += n;
    }
    void trim()
    {
        if (mCapacity > mSize) setCapacity(mSize);
    }
    void release()
    {
        std::free(mData);
        mData = nullptr;
        mSize = mCapacity = 0;
    }

private:
    void setCapacity(size_t n)
    {
        if (n == 0) {
            release();
            return;
        }
        void* p = std::realloc(mData, n * sizeof(T));
        if (!p) throw std::bad_alloc();
        mData = static_cast<T*>(p);
        mCapacity = n;
    }

    T* mData = nullptr;
    size_t mSize = 0;
    size_t mCapacity = 0;
};

} // namespace db
