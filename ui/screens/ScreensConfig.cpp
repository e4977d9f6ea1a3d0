#include "ui/screens/ScreensConfig.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/keys/KeyGenerateData.h"
#include "core/keys/KeyGenerateUtils.h"

namespace ZazeZode::UI {

namespace {

std::vector<OrderElement> OrdersOf(const std::shared_ptr<const ScreenOrdersConfig>& config) {
    if (!config) return {};
    return config->Orders().value_or(std::vector<OrderElement>{});
}

}  // namespace

void ScreensConfig::UpdateScriptFiles() const {
    std::vector<OrderElement> orders = OrdersOf(ordersConfig_);
    std::vector<std::shared_ptr<ScreenElement>> screens = screens_;
    Core::KeyGenerateData data = Core::KeyGenerateData::For<Core::ScreenKey>(
        [orders, screens] {
            Core::KeyGenerateData::ValuesDict values;
            for (const std::shared_ptr<ScreenElement>& screen : screens) {
                auto order = std::find_if(orders.begin(), orders.end(), [&](const OrderElement& o) {
                    return o.Key.Equals(screen->OrderKey);
                });
                if (order == orders.end()) {
                    throw std::invalid_argument("the order of screen " + screen->Title +
                                                " is not in the order config");
                }
                values.emplace_back(order->Title + "/" + screen->Title, screen->Key.ToString());
            }
            return values;
        },
        KeysClassName);
    Core::KeyGenerateUtils::UpdateScriptFile(data);
}

void ScreensConfig::SortScreenList() {
    const std::vector<OrderElement> orders = OrdersOf(ordersConfig_);
    auto rank = [&](const ScreenElement& screen) {
        for (std::size_t i = 0; i < orders.size(); ++i) {
            if (orders[i].Key.Equals(screen.OrderKey)) return static_cast<std::ptrdiff_t>(i);
        }
        return static_cast<std::ptrdiff_t>(-1);
    };
    std::stable_sort(
        screens_.begin(), screens_.end(),
        [&](const std::shared_ptr<ScreenElement>& a, const std::shared_ptr<ScreenElement>& b) {
            const std::ptrdiff_t ra = rank(*a);
            const std::ptrdiff_t rb = rank(*b);
            if (ra != rb) return ra < rb;
            return a->Name() < b->Name();
        });
}

}  // namespace ZazeZode::UI
