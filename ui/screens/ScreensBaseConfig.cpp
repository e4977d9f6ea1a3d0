#include "ui/screens/ScreensBaseConfig.h"

namespace ZazeZode::UI {

std::shared_ptr<ScreenElement> ScreensBaseConfig::GetScreenElementByKey(
    const Core::ScreenKey& key) const {
    for (const std::shared_ptr<ScreenElement>& element : Screens()) {
        if (element && element->Key.Equals(key)) return element;
    }
    return nullptr;
}

}  // namespace ZazeZode::UI
