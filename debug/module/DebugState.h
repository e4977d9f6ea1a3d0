#pragma once

#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Debug {

// Whether the debug menu was on: once on, it stays on at later starts until turned off.
class DebugState final : public Core::BaseSavable {
    BUNKER_TYPE("ZazeZode.Modules.Debug", DebugState, "ZazeZode.Modules.Debug")

public:
    std::string SaveKey() const override { return "DebugState"; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool value) {
        isEnabled_ = value;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("IsEnabled", isEnabled_); }

private:
    bool isEnabled_ = false;
};

}  // namespace ZazeZode::Modules::Debug
