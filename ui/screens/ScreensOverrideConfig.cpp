#include "ui/screens/ScreensOverrideConfig.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace ZazeZode::UI {

bool ScreensOverrideConfig::IsRecursive() const {
    if (defaultConfig.get() != this) return false;
    Platform::Log::Error("Error: Recursion detected default config equal override config");
    return true;
}

std::vector<std::shared_ptr<ScreenElement>> ScreensOverrideConfig::Screens() const {
    std::vector<std::shared_ptr<ScreenElement>> result;
    for (const std::shared_ptr<ScreenElement>& screen : OverrideScreens) {
        if (screen) result.push_back(screen);
    }
    if (!defaultConfig || IsRecursive()) return result;
    for (const std::shared_ptr<ScreenElement>& screen : defaultConfig->Screens()) {
        if (!screen) continue;
        const bool replaced = std::any_of(OverrideScreens.begin(), OverrideScreens.end(),
                                          [&](const std::shared_ptr<ScreenElement>& o) {
                                              return o && o->Key.Equals(screen->Key);
                                          });
        if (!replaced) result.push_back(screen);
    }
    return result;
}

std::shared_ptr<const ScreenOrdersConfig> ScreensOverrideConfig::OrdersConfig() const {
    if (!defaultConfig || IsRecursive()) return nullptr;
    return defaultConfig->OrdersConfig();
}

}  // namespace ZazeZode::UI
