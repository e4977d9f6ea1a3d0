#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// One saved state: restored at start, written by the save manager under its save key.
class ISavable {
public:
    virtual ~ISavable() = default;

    virtual std::string SaveKey() const = 0;
    virtual bool IsChanged() const = 0;
    virtual void SetChanged(bool value) = 0;
    // Grows with every SetChanged(true): a save clears the flag only when no change came
    // while its text was being made.
    virtual std::uint64_t ChangeVersion() const = 0;
    // Runs once after every state has been restored.
    virtual Platform::Task<> Init() { co_return; }
    virtual std::string Serialize() const = 0;
    virtual Platform::Task<std::string> SerializeAsync(
        Platform::CancellationToken cancellationToken) = 0;
    // Never throws: a bad text is logged and leaves what was already filled in.
    virtual void Deserialize(std::string_view save) = 0;
    virtual Platform::Task<> DeserializeAsync(std::string save,
                                              Platform::CancellationToken cancellationToken) = 0;
};

}  // namespace ZazeZode::Core
