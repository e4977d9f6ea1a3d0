#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Localization {

// The named values a translation refers to as "{name}". Kept between lookups so their texts
// reuse their storage.
class LocalizationParameters {
public:
    // Localising again afterwards is the caller's choice; lookups read the values as set.
    void SetParameterValue(std::string_view name, std::string_view value) {
        for (std::size_t i = 0; i < count_; ++i) {
            if (values_[i].first == name) {
                values_[i].second.assign(value);
                return;
            }
        }
        if (count_ == values_.size()) values_.emplace_back();
        values_[count_].first.assign(name);
        values_[count_].second.assign(value);
        ++count_;
    }

    const std::string* Find(std::string_view name) const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (values_[i].first == name) return &values_[i].second;
        }
        return nullptr;
    }

    bool Empty() const { return count_ == 0; }
    void Clear() { count_ = 0; }

private:
    std::vector<std::pair<std::string, std::string>> values_;
    std::size_t count_ = 0;
};

}  // namespace Platform::Localization
