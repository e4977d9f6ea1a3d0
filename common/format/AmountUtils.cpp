#include "common/format/AmountUtils.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

#include "common/format/NumberFormat.h"
#include "common/format/TextFormat.h"

namespace ZazeZode::Common {

namespace {

std::unique_ptr<const AmountUtils::Multipliers> SplitMultipliers(std::string_view text) {
    auto list = std::make_unique<AmountUtils::Multipliers>();
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        list->emplace_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return list;
}

const AmountUtils::Multipliers& DefaultMultipliers() {
    static const std::unique_ptr<const AmountUtils::Multipliers> list =
        SplitMultipliers(AmountUtils::BaseMultipliers);
    return *list;
}

// The configured list is read without a lock on every amount text. A replaced list is kept
// (configuration sets it a handful of times per run), so no reader is left holding a
// dangling one.
struct ConfiguredMultipliers {
    std::mutex mutex;
    std::vector<std::unique_ptr<const AmountUtils::Multipliers>> lists;
    std::atomic<const AmountUtils::Multipliers*> current{nullptr};
};

ConfiguredMultipliers& Configured() {
    static ConfiguredMultipliers configured;
    return configured;
}

}  // namespace

void AmountUtils::SetupMultipliersFromString(std::string_view text) {
    if (text.empty()) return;
    std::unique_ptr<const Multipliers> list = SplitMultipliers(text);
    ConfiguredMultipliers& configured = Configured();
    std::lock_guard lock(configured.mutex);
    configured.current.store(list.get(), std::memory_order_release);
    configured.lists.push_back(std::move(list));
}

const AmountUtils::Multipliers& AmountUtils::GetMultipliers(bool useDefaultMultipliers) {
    if (!useDefaultMultipliers) {
        const Multipliers* list = Configured().current.load(std::memory_order_acquire);
        if (list != nullptr) return *list;
    }
    return DefaultMultipliers();
}

std::string AmountUtils::FormatAmount(double amount, std::string_view suffix,
                                      std::string_view format) {
    if (format == DefaultFormat) {
        std::string text = NumberFormat::Format(amount, "0.##");
        text += suffix;
        return text;
    }
    if (format == DefaultFormatWithSign) {
        std::string text = NumberFormat::Format(amount, "+#.##;-#.##;0");
        text += suffix;
        return text;
    }
    return TextFormat::Format(format, amount, suffix);
}

std::string AmountUtils::ToPrettyString(double amount, bool truncate,
                                        std::optional<std::string_view> format,
                                        bool useDefaultMultipliers) {
    const std::string_view pattern = format.value_or(DefaultFormat);
    if (!std::isfinite(amount)) return FormatAmount(amount, "", pattern);

    const double sign = amount > 0 ? 1.0 : amount < 0 ? -1.0 : 0.0;
    amount = std::fabs(amount);
    if (amount < 1000) {
        if (truncate) amount = std::trunc(amount);
        return FormatAmount(amount * sign, "", pattern);
    }

    const Multipliers& list = GetMultipliers(useDefaultMultipliers);
    const auto last = static_cast<int>(list.size()) - 1;
    const int index = std::min(last, static_cast<int>(std::log10(amount) / 3));
    if (index >= 1) amount /= std::pow(1000.0, index);
    return FormatAmount(amount * sign, list[static_cast<std::size_t>(index)], pattern);
}

}  // namespace ZazeZode::Common
