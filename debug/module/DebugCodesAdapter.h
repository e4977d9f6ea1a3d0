#pragma once

#include <memory>

#include "core/contracts/codes/ICodesAdapter.h"
#include "core/contracts/debug/IDebugManager.h"
#include "core/contracts/save/ISaveManager.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Modules::Debug {

// Switches the debug menu when a redeemed code's payload has "debug": the flag is set and,
// with a save manager, saved at once. Grants nothing. A "debug" that is not a boolean fails
// the call (std::invalid_argument), which the codes module reports; other keys are ignored.
class DebugCodesAdapter final : public Core::ICodesAdapter {
public:
    static constexpr const char* DebugKey = "debug";

    DebugCodesAdapter(std::shared_ptr<Core::IDebugManager> debugManager,
                      std::shared_ptr<Core::ISaveManager> saveManager);
    explicit DebugCodesAdapter(Platform::IObjectResolver& resolver);

    Platform::Task<Results> ApplyCodeReward(Platform::JsonValue data) override;

private:
    std::shared_ptr<Core::IDebugManager> debugManager_;
    std::shared_ptr<Core::ISaveManager> saveManager_;
};

}  // namespace ZazeZode::Modules::Debug
