#include "platform/render/SortedDrawList.h"

#include <algorithm>

namespace Platform {

DrawList& SortedDrawList::Begin(int sortingLayer, int order) {
    CloseItem();
    const std::int64_t key = (static_cast<std::int64_t>(sortingLayer) << 32) +
                             (static_cast<std::int64_t>(order) - INT32_MIN);
    items_.push_back(Item{key, list_.Size(), 0});
    return list_;
}

void SortedDrawList::CloseItem() {
    if (!items_.empty()) items_.back().count = list_.Size() - items_.back().first;
}

void SortedDrawList::FlushInto(DrawList& target) {
    CloseItem();
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.key < b.key; });
    for (const Item& item : items_) target.Append(list_, item.first, item.count);
    items_.clear();
    list_.Reset();
}

}  // namespace Platform
