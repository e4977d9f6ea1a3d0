#include "ui/screens/ScreenOrdersOverrideConfig.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace ZazeZode::UI {

bool ScreenOrdersOverrideConfig::IsRecursive() const {
    if (defaultConfig.get() != this) return false;
    Platform::Log::Error("Error: Recursion detected default config equal override config");
    return true;
}

std::shared_ptr<const Platform::Prefab> ScreenOrdersOverrideConfig::OrderTemplate() const {
    if (alternativeOrderTemplate) return alternativeOrderTemplate;
    if (!defaultConfig || IsRecursive()) return nullptr;
    return defaultConfig->OrderTemplate();
}

Platform::AssetReference ScreenOrdersOverrideConfig::OrderTemplateAddress() const {
    if (alternativeOrderTemplate || !defaultConfig || IsRecursive()) return {};
    return defaultConfig->OrderTemplateAddress();
}

std::optional<std::vector<OrderElement>> ScreenOrdersOverrideConfig::Orders() const {
    if (IsRecursive()) return std::nullopt;
    std::vector<OrderElement> defaults;
    if (defaultConfig) defaults = defaultConfig->Orders().value_or(std::vector<OrderElement>{});
    std::vector<OrderElement> result;
    for (const std::string& title : fullOrdersIndexing) {
        if (const OrderElement* found = FindInOrders(title, {&defaults, &alternativeOrders})) {
            result.push_back(*found);
        }
    }
    return result;
}

const OrderElement* ScreenOrdersOverrideConfig::FindInOrders(
    const std::string& title, const std::vector<const std::vector<OrderElement>*>& lists) {
    for (const std::vector<OrderElement>* list : lists) {
        if (list == nullptr) continue;
        for (const OrderElement& element : *list) {
            if (element.Title == title) return &element;
        }
    }
    return nullptr;
}

void ScreenOrdersOverrideConfig::OnOrdersChanged() {
    if (!defaultConfig || IsRecursive()) return;
    const std::vector<OrderElement> defaults =
        defaultConfig->Orders().value_or(std::vector<OrderElement>{});
    std::erase_if(fullOrdersIndexing, [&](const std::string& title) {
        return !HasInOrders(title, {&defaults, &alternativeOrders});
    });
    const bool complete = std::all_of(defaults.begin(), defaults.end(), [&](const OrderElement& e) {
        return std::find(fullOrdersIndexing.begin(), fullOrdersIndexing.end(), e.Title) !=
               fullOrdersIndexing.end();
    });
    if (!complete) {
        fullOrdersIndexing.clear();
        for (const OrderElement& element : defaults) fullOrdersIndexing.push_back(element.Title);
    }
    for (const OrderElement& element : alternativeOrders) {
        if (std::find(fullOrdersIndexing.begin(), fullOrdersIndexing.end(), element.Title) ==
            fullOrdersIndexing.end()) {
            fullOrdersIndexing.push_back(element.Title);
        }
    }
}

}  // namespace ZazeZode::UI
