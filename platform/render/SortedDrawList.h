#pragma once
// Drawing that is recorded in any order and replayed sorted: world sprites with a sorting
// layer and an order in it, canvases with their sorting order. Each item is what was drawn
// between its Begin and the next; items with equal keys keep the order they were begun in.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace Platform {

class SortedDrawList {
public:
    // Draw the item into the returned list, before the next Begin or Flush.
    DrawList& Begin(int sortingLayer, int order);
    // Appends every item to target, lowest (layer, order) first, and starts empty again.
    void FlushInto(DrawList& target);
    std::size_t ItemCount() const { return items_.size(); }

private:
    struct Item {
        std::int64_t key;
        std::size_t first;
        std::size_t count;
    };
    void CloseItem();

    DrawList list_;
    std::vector<Item> items_;
};

}  // namespace Platform
