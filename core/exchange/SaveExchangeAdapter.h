#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/files/ICoder.h"
#include "core/save/IWritableSaveAdapter.h"
#include "core/save/SecretMembers.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Core {

// A save adapter that writes nowhere: between BeginCapture and the next save it keeps the
// texts of all states once, for an export to pack. Every other save passes it by.
//
// The packed states leave out the members that hold an installation's secrets (the private
// key the game backend issued to this device), at any depth: a save moved to another device
// must not carry them.
class SaveExchangeAdapter : public IWritableSaveAdapter {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::int64_t ErrorCode = 1;
    static constexpr const char* StateExtension = ".state";

    // The JSON member names left out of an export.
    static std::set<std::string> DefaultSecretMembers() { return SecretMembers::Names(); }

    explicit SaveExchangeAdapter(std::shared_ptr<const ICoder> coder,
                                 std::set<std::string> secretMembers = DefaultSecretMembers());
    explicit SaveExchangeAdapter(Platform::IObjectResolver& resolver);

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;
    Common::Utils::AsyncResult<> Save(const SaveTexts& saves) override;
    Platform::Task<Common::Utils::AsyncResult<>> SaveAsync(
        SaveTexts saves, Platform::CancellationToken cancellationToken) override;

    void BeginCapture();
    bool IsCapturing() const { return capturing_; }
    const std::optional<SaveTexts>& CapturedSave() const { return capturedSave_; }

    // A zip of one entry per state, key + ".state", holding the state's encoded text.
    Common::Utils::AsyncResult<Bytes> PackCapturedSave();

    // The state's text without the secret members; the text as it was when it has none.
    // Throws Platform::JsonError on a text that is not JSON.
    std::string WithoutSecrets(const std::string& text) const;

private:
    std::shared_ptr<const ICoder> coder_;
    std::set<std::string> secretMembers_;
    bool capturing_ = false;
    std::optional<SaveTexts> capturedSave_;
};

}  // namespace ZazeZode::Core
