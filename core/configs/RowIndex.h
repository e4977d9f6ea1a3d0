#pragma once
// The one index of a config's rows by id, built in Init in list order: a later row of a known
// id is skipped, so lookups take the first. Two lookups:
//
//   Find(id)  the row, or none; silent (a caller that expects misses)
//   Get(id)   the same, logging "[Owner] <missing><id><after>" on a miss
//
// Ptr is how the index holds a row: a shared pointer where the config's list shares its rows
// (the index then outlives a reload of the list), a plain pointer into a list the config owns
// (valid until that list changes, so the config rebuilds the index in Init).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace ZazeZode::Core {

template <class T, class Ptr = std::shared_ptr<T>>
class RowIndex {
public:
    RowIndex() = default;
    // owner: the config class the log names; missing and after: the words around the id.
    RowIndex(std::string_view owner, std::string missing, std::string after = " not found")
        : tag_(Platform::LogTag(owner)), missing_(std::move(missing)), after_(std::move(after)) {}

    // False (and nothing changes) when the id is already there or the row is missing.
    bool TryAdd(std::string id, Ptr row) {
        if (!row || byId_.contains(std::string_view(id))) return false;
        order_.emplace_back(id, row);
        byId_.emplace(std::move(id), std::move(row));
        return true;
    }
    void Clear() {
        byId_.clear();
        order_.clear();
    }

    Ptr Find(std::string_view id) const {
        auto found = byId_.find(id);
        return found == byId_.end() ? Ptr{} : found->second;
    }
    Ptr Get(std::string_view id) const {
        Ptr row = Find(id);
        if (!row) Platform::Log::Error(tag_ + missing_ + std::string(id) + after_);
        return row;
    }

    bool Contains(std::string_view id) const { return byId_.contains(id); }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }

    // (id, row) in insertion order.
    const std::vector<std::pair<std::string, Ptr>>& Entries() const { return order_; }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>()(text);
        }
    };

    std::string tag_;
    std::string missing_ = "Row with id ";
    std::string after_ = " not found";
    std::unordered_map<std::string, Ptr, TextHash, std::equal_to<>> byId_;
    std::vector<std::pair<std::string, Ptr>> order_;
};

}  // namespace ZazeZode::Core
