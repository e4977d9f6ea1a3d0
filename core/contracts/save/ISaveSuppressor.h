#pragma once

namespace ZazeZode::Core {

// A veto against saving: while any suppressor objects, no save is written.
class ISaveSuppressor {
public:
    virtual ~ISaveSuppressor() = default;
    virtual bool IsSaveSuppressed() const = 0;
};

}  // namespace ZazeZode::Core
