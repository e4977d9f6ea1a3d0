#include "core/composition/Registry.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace ZazeZode::Core {

void Registry::Claim(std::type_index type, const char* what) {
    if (std::find(claimed_.begin(), claimed_.end(), type) != claimed_.end()) {
        throw std::logic_error(std::string("[Registry] The ") + what + " " +
                               Platform::DescribeType(type) + " is registered twice");
    }
    claimed_.push_back(type);
}

Registry& Registry::Screen(ScreenKey key, std::string title, OrderKey order, std::string address) {
    for (const RegisteredScreen& screen : screens_) {
        if (screen.Key.Equals(key)) {
            throw std::logic_error("[Registry] The screen key " + key.ToString() + " of " + title +
                                   " is registered twice");
        }
    }
    screens_.push_back(
        RegisteredScreen{std::move(key), std::move(title), std::move(order), std::move(address)});
    return *this;
}

Registry& Registry::Order(OrderKey key, std::string title, std::string_view placedAbove) {
    for (const RegisteredOrder& order : orders_) {
        if (order.Key.Equals(key) || order.Title == title) {
            throw std::logic_error("[Registry] The order " + title + " is registered twice");
        }
    }
    auto at = orders_.end();
    if (!placedAbove.empty()) {
        at = std::find_if(orders_.begin(), orders_.end(),
                          [placedAbove](const auto& order) { return order.Title == placedAbove; });
        if (at == orders_.end()) {
            throw std::logic_error("[Registry] The order " + title + " is placed above " +
                                   std::string(placedAbove) + ", which is not registered");
        }
        ++at;
    }
    orders_.insert(at, RegisteredOrder{std::move(key), std::move(title)});
    return *this;
}

ConfigSet Registry::MakeConfigs() const {
    ConfigSet set;
    for (const ConfigFactory& factory : configs_) {
        std::shared_ptr<void> object = factory.Create();
        std::shared_ptr<IJsonConfig> json = factory.AsJson(object);
        set.Add(ConfigSet::Entry{factory.Class, std::move(object), std::move(json),
                                 factory.Register, factory.UpdateScriptFiles});
    }
    return set;
}

void Registry::RegisterTypes(Platform::ContainerBuilder& builder) const {
    for (const TypeEntry& entry : types_) entry.Register(builder);
}

void Registry::RegisterComponents(Platform::ComponentRegistry& registry) const {
    for (const auto& add : components_) add(registry);
}

}  // namespace ZazeZode::Core
