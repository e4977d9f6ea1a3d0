#include "platform/engine/TreeVersion.h"

#include <atomic>

namespace Platform {

namespace {

// Trees are built off the main thread too (prefab copies); a lost count would keep a stale walk.
std::atomic<std::uint64_t> version{1};

}  // namespace

std::uint64_t TreeVersion::Current() {
    return version.load(std::memory_order_relaxed);
}

void TreeVersion::Bump() {
    version.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Platform
