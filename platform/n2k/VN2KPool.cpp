#include "VN2KPool.h"

#include "VN2KEnv.h"

#include <cstring>
#include <new>

namespace {

// A free block's link word holds the next free block; a used block's holds its pool record, which no
// block address equals: a release is checked in constant time.
struct PoolRecord {
    uint8_t* base = nullptr;
    uint8_t* freeHead = nullptr;
    uint32_t used = 0;
    uint32_t count = 0;
    uint32_t spacing = 0;
};

PoolRecord* m_pPools = nullptr;
uint32_t m_poolCount = 0;

constexpr const char* kPoolNames[POOL_COUNT] = {"Single Packet Pool.", "Fast Packet Pool.",
                                                "Multi Packet Pool.", "DOB Pool."};

uint8_t*& linkOf(uint8_t* block) {
    return *reinterpret_cast<uint8_t**>(block);
}

const char* nameOf(uint32_t index) {
    return index < POOL_COUNT ? kPoolNames[index] : "Pool.";
}

void traceCounts(uint32_t index, const char* from) {
    if (!VN2KTraceEnabled() || VN2KTraceLevel() != 3)
        return;
    VN2KTrace("Pool Information: Called from %s\n", from);
    PoolPrintFreeListSize(index);
    PoolPrintUsedListSize(index);
}

} // namespace

int PoolConstruct(uint32_t count, const POOL_DEF* defs) {
    if (m_pPools)
        PoolDestruct();
    m_pPools = static_cast<PoolRecord*>(LibEnvMalloc(sizeof(PoolRecord) * count));
    if (!m_pPools)
        return 4;
    for (uint32_t i = 0; i < count; ++i)
        new (&m_pPools[i]) PoolRecord();
    m_poolCount = count;
    for (uint32_t i = 0; i < count; ++i) {
        PoolRecord& pool = m_pPools[i];
        if (defs[i].count == 0)
            continue;
        pool.spacing = PoolBlockSpacing(defs[i].blockSize);
        const size_t bytes = static_cast<size_t>(defs[i].count) * pool.spacing;
        pool.base = static_cast<uint8_t*>(LibEnvMalloc(bytes));
        if (!pool.base) {
            PoolDestruct();
            return 4;
        }
        std::memset(pool.base, 0, bytes);
        pool.count = defs[i].count;
        // Free list from the highest block down to the first.
        for (uint32_t b = 0; b < pool.count; ++b) {
            uint8_t* block = pool.base + static_cast<size_t>(b) * pool.spacing;
            linkOf(block) = pool.freeHead;
            pool.freeHead = block;
        }
    }
    return 0;
}

int PoolDestruct() {
    if (!m_pPools)
        return 5;
    for (uint32_t i = 0; i < m_poolCount; ++i)
        LibEnvFree(m_pPools[i].base);
    LibEnvFree(m_pPools);
    m_pPools = nullptr;
    m_poolCount = 0;
    return 0;
}

bool PoolIsConstructed() {
    return m_pPools != nullptr;
}

void* PoolAlloc(uint32_t index) {
    if (!m_pPools || index >= m_poolCount)
        return nullptr;
    PoolRecord& pool = m_pPools[index];
    uint8_t* block = pool.freeHead;
    if (!block)
        return nullptr;
    pool.freeHead = linkOf(block);
    linkOf(block) = reinterpret_cast<uint8_t*>(&pool);
    ++pool.used;
    traceCounts(index, "Alloc");
    return block + POOL_LINK_WORD;
}

int PoolFree(uint32_t index, void* user) {
    if (!m_pPools || index >= m_poolCount || !user)
        return 6;
    PoolRecord& pool = m_pPools[index];
    uint8_t* block = static_cast<uint8_t*>(user) - POOL_LINK_WORD;
    // Only used blocks of this pool can go back: a double release or a foreign pointer changes nothing.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(pool.base);
    if (!pool.base || offset >= uintptr_t(pool.count) * pool.spacing || offset % pool.spacing != 0 ||
        linkOf(block) != reinterpret_cast<uint8_t*>(&pool))
        return 6;
    linkOf(block) = pool.freeHead;
    pool.freeHead = block;
    --pool.used;
    traceCounts(index, "Free");
    return 0;
}

uint32_t GetNumberOfFreeEntries(uint32_t index) {
    return m_pPools && index < m_poolCount ? m_pPools[index].count - m_pPools[index].used : 0;
}

uint32_t GetNumberOfUsedEntries(uint32_t index) {
    return m_pPools && index < m_poolCount ? m_pPools[index].used : 0;
}

uint32_t PoolBlockCount(uint32_t index) {
    return m_pPools && index < m_poolCount ? m_pPools[index].count : 0;
}

void PoolPrintFreeListSize(uint32_t index) {
    VN2KTrace("%s Number of Free Blocks %u:.\n", nameOf(index), GetNumberOfFreeEntries(index));
}

void PoolPrintUsedListSize(uint32_t index) {
    VN2KTrace("%s Number of Used Blocks %u:.\n", nameOf(index), GetNumberOfUsedEntries(index));
}
