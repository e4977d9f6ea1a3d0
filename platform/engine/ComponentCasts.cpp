#include "platform/engine/ComponentCasts.h"

namespace Platform {

std::size_t ComponentCasts::NewCheck() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The table lives as long as its class's descriptor, which is to the program's end.
std::atomic<std::int32_t>* ComponentCasts::Slots() const {
    std::atomic<std::int32_t>* slots = slots_.load(std::memory_order_acquire);
    if (slots != nullptr) return slots;
    auto* fresh = new std::atomic<std::int32_t>[kChecks]();
    if (slots_.compare_exchange_strong(slots, fresh, std::memory_order_acq_rel)) return fresh;
    delete[] fresh;
    return slots;
}

void ComponentCasts::Keep(std::size_t check, bool is, std::ptrdiff_t offset) const {
    if (check >= kChecks) return;
    if (is && (offset <= kNo - kBias || offset >= kBias)) return;
    Slots()[check].store(is ? static_cast<std::int32_t>(offset + kBias) : kNo,
                         std::memory_order_relaxed);
}

}  // namespace Platform
