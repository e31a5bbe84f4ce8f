#pragma once
// Fixed-block memory pools, sized once at initialisation: the stack allocates nothing on its receive
// and send paths. Each block carries a link word ahead of the user area; link word and spacing follow
// the build's pointer size and strictest alignment, so any record fits a block of its own size.

#include <cstddef>
#include <cstdint>

constexpr size_t POOL_LINK_WORD = alignof(std::max_align_t);
static_assert(POOL_LINK_WORD >= sizeof(void*), "the link word holds a pointer");

/// Bytes from one block to the next for a user area of `blockSize` bytes.
constexpr uint32_t PoolBlockSpacing(uint32_t blockSize) {
    return static_cast<uint32_t>((blockSize + POOL_LINK_WORD + alignof(std::max_align_t) - 1) /
                                 alignof(std::max_align_t) * alignof(std::max_align_t));
}

struct POOL_DEF {
    uint32_t count;
    uint32_t blockSize;
};

enum POOL_INDEX_T : uint32_t { POOL_SINGLE = 0, POOL_FAST = 1, POOL_MULTI = 2, POOL_DOB = 3, POOL_COUNT = 4 };

/// Builds `count` pools; 0, or 4 when memory is short (nothing stays allocated then).
int PoolConstruct(uint32_t count, const POOL_DEF* defs);
/// Releases every pool; 0, or 5 when there are none.
int PoolDestruct();
bool PoolIsConstructed();
/// A block of pool `index`, or null.
void* PoolAlloc(uint32_t index);
/// 0, or 6 when `block` is not a used block of the pool.
int PoolFree(uint32_t index, void* block);
uint32_t GetNumberOfFreeEntries(uint32_t index);
uint32_t GetNumberOfUsedEntries(uint32_t index);
uint32_t PoolBlockCount(uint32_t index);
void PoolPrintFreeListSize(uint32_t index);
void PoolPrintUsedListSize(uint32_t index);
