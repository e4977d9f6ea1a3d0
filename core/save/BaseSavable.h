#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/save/ISavable.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonReadOptions.h"

namespace ZazeZode::Core {

// The base of every saved state. Only the members a state lists in VisitFields are written
// and read; reading fills the existing object, so members absent from the text keep the
// values the constructor gave them. The save key is the class's short name, so renaming a
// state orphans its saved data.
class BaseSavable : public ISavable, public std::enable_shared_from_this<BaseSavable> {
public:
    std::string SaveKey() const override;
    bool IsChanged() const override { return isChanged_; }
    void SetChanged(bool value) override;
    std::uint64_t ChangeVersion() const override { return changeVersion_; }

    std::string Serialize() const override;
    // The JSON work runs on the worker pool; the state must not change until it ends.
    Platform::Task<std::string> SerializeAsync(
        Platform::CancellationToken cancellationToken) override;
    void Deserialize(std::string_view save) override;
    Platform::Task<> DeserializeAsync(std::string save,
                                      Platform::CancellationToken cancellationToken) override;

    virtual void VisitFields(Platform::JsonFields& fields) = 0;

    // The concrete class's short name, as log lines show it.
    std::string ClassName() const;

protected:
    virtual Platform::JsonReadOptions SerializerSettings() const { return {}; }
    // Fills this state from the text; throws on bad text.
    void Populate(std::string_view value, const Platform::JsonReadOptions& settings);

private:
    bool isChanged_ = false;
    std::uint64_t changeVersion_ = 0;
};

}  // namespace ZazeZode::Core
