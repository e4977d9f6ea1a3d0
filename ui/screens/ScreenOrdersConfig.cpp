#include "ui/screens/ScreenOrdersConfig.h"

#include <set>
#include <stdexcept>

#include "core/keys/KeyGenerateData.h"
#include "core/keys/KeyGenerateUtils.h"
#include "core/keys/OrderKey.h"

namespace ZazeZode::UI {

void ScreenOrdersConfig::UpdateScriptFiles() const {
    std::vector<OrderElement> orders = Orders().value_or(std::vector<OrderElement>{});
    Core::KeyGenerateData data = Core::KeyGenerateData::For<Core::OrderKey>(
        [orders] {
            Core::KeyGenerateData::ValuesDict values;
            std::set<std::string> names;
            for (const OrderElement& order : orders) {
                if (!names.insert(order.Title).second) {
                    throw std::invalid_argument("two orders are titled " + order.Title);
                }
                values.emplace_back(order.Title, order.Key.ToString());
            }
            return values;
        },
        KeysClassName());
    Core::KeyGenerateUtils::UpdateScriptFile(data);
}

}  // namespace ZazeZode::UI
