#pragma once

#include "core/contracts/save/ISaveSuppressor.h"

namespace ZazeZode::Core {

// Holds saves back while an exchange runs, and for good once an import has replaced the
// save folder, so that nothing in memory overwrites the imported files before the restart.
class SaveExchangeSuppressor : public ISaveSuppressor {
public:
    bool IsSaveSuppressed() const override { return isSaveSuppressed_ || runningExchanges_ > 0; }
    void SetSaveSuppressed(bool value) { isSaveSuppressed_ = value; }

    void BeginExchange() { ++runningExchanges_; }
    void EndExchange() {
        if (runningExchanges_ > 0) --runningExchanges_;
    }

private:
    bool isSaveSuppressed_ = false;
    int runningExchanges_ = 0;
};

}  // namespace ZazeZode::Core
