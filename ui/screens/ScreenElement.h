#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/keys/OrderKey.h"
#include "core/keys/ScreenKey.h"

namespace ZazeZode::UI {

// One screen of a screen config: its key, its title and the order it opens in. Where its
// view comes from is said by the two kinds below.
class ScreenElement {
public:
    // A fresh key.
    ScreenElement();
    ScreenElement(Core::ScreenKey key, std::string title, Core::OrderKey orderKey)
        : Key(std::move(key)), Title(std::move(title)), OrderKey(std::move(orderKey)) {}
    virtual ~ScreenElement() = default;

    Core::ScreenKey Key;
    std::string Title;
    Core::OrderKey OrderKey;

    // The order's display name is the editor's; at run time it is empty.
    std::string Name() const { return " : " + Title; }
    // The editor's choice of orders; none at run time.
    std::vector<std::string> GetOrderList() const { return {}; }
};

}  // namespace ZazeZode::UI
