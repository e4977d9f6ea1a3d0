#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZazeZode::Game {

// Rows by id in the order they were first added; a later row of a known id is skipped. The
// rows are shared with the lists they come from, so an index outlives a reload of them.
template <class T>
class RowIndex {
public:
    // False (and nothing changes) when the id is already there or the row is missing.
    bool TryAdd(const std::string& id, std::shared_ptr<T> row) {
        if (!row || byId_.contains(id)) return false;
        byId_.emplace(id, row);
        order_.emplace_back(id, std::move(row));
        return true;
    }

    std::shared_ptr<T> Find(std::string_view id) const {
        auto found = byId_.find(std::string(id));
        return found == byId_.end() ? nullptr : found->second;
    }
    bool Contains(std::string_view id) const { return byId_.contains(std::string(id)); }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }

    // (id, row) in insertion order.
    const std::vector<std::pair<std::string, std::shared_ptr<T>>>& Entries() const {
        return order_;
    }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }

private:
    std::unordered_map<std::string, std::shared_ptr<T>> byId_;
    std::vector<std::pair<std::string, std::shared_ptr<T>>> order_;
};

}  // namespace ZazeZode::Game
