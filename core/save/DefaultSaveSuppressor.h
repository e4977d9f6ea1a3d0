#pragma once

#include "core/contracts/save/ISaveSuppressor.h"

namespace ZazeZode::Core {

// The save module's own veto, raised only by the debug tools.
class DefaultSaveSuppressor : public ISaveSuppressor {
public:
    bool IsSaveSuppressed() const override { return isSaveSuppressed_; }
    void SetSaveSuppressed(bool value) { isSaveSuppressed_ = value; }

private:
    bool isSaveSuppressed_ = false;
};

}  // namespace ZazeZode::Core
