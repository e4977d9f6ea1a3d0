#pragma once
// What one component class answered to each type check asked of it: a class's objects all
// answer a check the same way (is it a T, and where in it the T sits), so the first answer is
// kept and later checks read it instead of walking the class tree again, which compares type
// names as strings whenever the answer is no. Checks are numbered as the program first asks
// them; past the table's end they are answered afresh each time.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Platform {

class ComponentCasts {
public:
    static constexpr std::size_t kChecks = 512;

    ComponentCasts() = default;
    ComponentCasts(const ComponentCasts&) = delete;
    ComponentCasts& operator=(const ComponentCasts&) = delete;

    // A number for a new check; at least kChecks once the table is full.
    static std::size_t NewCheck();

    struct Answer {
        bool known = false;
        bool is = false;
        std::ptrdiff_t offset = 0;  // from the component to its T
    };
    // Asked for every component of every frame's walks: inline.
    Answer Find(std::size_t check) const {
        if (check >= kChecks) return {};
        const std::atomic<std::int32_t>* slots = slots_.load(std::memory_order_acquire);
        if (slots == nullptr) return {};
        const std::int32_t value = slots[check].load(std::memory_order_relaxed);
        if (value == 0) return {};
        if (value == kNo) return {true, false, 0};
        return {true, true, static_cast<std::ptrdiff_t>(value) - kBias};
    }
    void Keep(std::size_t check, bool is, std::ptrdiff_t offset) const;

private:
    // 0: not asked yet; 1: not a T; else the offset plus kBias.
    static constexpr std::int32_t kNo = 1;
    static constexpr std::int32_t kBias = 1 << 30;

    std::atomic<std::int32_t>* Slots() const;

    mutable std::atomic<std::atomic<std::int32_t>*> slots_{nullptr};
};

}  // namespace Platform
