/*
 * Names the tabbed store sections and gives the text each one has in JSON. The numbers run from 0
 * to 3 without gaps, the range StoreTabsContainer::ScrollTo checks, so a new section must be added
 * there too.
 */
#pragma once

#include "platform/json/JsonEnum.h"

namespace Tarnwell::Game::UI {

// The store's sections that have a tab, top to bottom.
enum class StoreContainerType { Pro = 0, Market = 1, Chests = 2, Real = 3 };

}  // namespace Tarnwell::Game::UI

template <>
struct Platform::JsonEnumNames<Tarnwell::Game::UI::StoreContainerType> {
    using Type = Tarnwell::Game::UI::StoreContainerType;
    static constexpr Platform::JsonEnumName<Type> Values[] = {{Type::Pro, "Pro"},
                                                              {Type::Market, "Market"},
                                                              {Type::Chests, "Chests"},
                                                              {Type::Real, "Real"}};
};
