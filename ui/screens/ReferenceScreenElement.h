#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/prefab/Prefab.h"
#include "ui/screens/ScreenElement.h"

namespace ZazeZode::UI {

// A screen whose view template is held directly; such screens are made ahead of time by
// the screen system's CacheOnLoad. The template's root carries the BaseScreen.
class ReferenceScreenElement : public ScreenElement {
public:
    ReferenceScreenElement() = default;
    ReferenceScreenElement(Core::ScreenKey key, std::string title, Core::OrderKey orderKey,
                           std::shared_ptr<const Platform::Prefab> reference)
        : ScreenElement(std::move(key), std::move(title), std::move(orderKey)),
          Reference(std::move(reference)) {}

    std::shared_ptr<const Platform::Prefab> Reference;
};

}  // namespace ZazeZode::UI
