#pragma once

#include <string>
#include <utility>

#include "platform/assets/AssetReference.h"
#include "ui/screens/ScreenElement.h"

namespace ZazeZode::UI {

// A screen whose view is loaded by address on its first show, and released again on low
// memory once it is closed.
class AddressableScreenElement : public ScreenElement {
public:
    AddressableScreenElement() = default;
    AddressableScreenElement(Core::ScreenKey key, std::string title, Core::OrderKey orderKey,
                             Platform::AssetReference reference)
        : ScreenElement(std::move(key), std::move(title), std::move(orderKey)),
          Reference(std::move(reference)) {}

    Platform::AssetReference Reference;
};

}  // namespace ZazeZode::UI
