#pragma once

#include "debug/sheet/BaseMainPage.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Debug {

// The game's first page of the debug menu: a link to each of its pages, in a fixed order.
class MainDebugPage final : public ZazeZode::Modules::Debug::BaseMainPage {
    BUNKER_TYPE("Tarnwell.Debug", MainDebugPage, "Tarnwell")

public:
    // Clears the first page, then adds the links one after another.
    Platform::Task<> CreateButtonsPages();

protected:
    Platform::Task<> Init() override;
};

}  // namespace Tarnwell::Debug
