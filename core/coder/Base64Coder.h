#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/files/ICoder.h"
#include "core/files/IFilesModuleConfig.h"

namespace ZazeZode::Core {

// The state coder: the text's Base64 form behind a 32-digit integrity prefix, the MD5 of
// the Base64 part followed by the built-in salt and the files module's salt. Any change to
// the stored text fails Decode; it never returns a partly decoded text.
class Base64Coder : public ICoder {
public:
    static constexpr std::size_t PrefixLength = 32;
    static constexpr std::int64_t ErrorCode = 1;

    // builtInSalt: the coder's own part of the salt (CoderSettings::BuiltInSalt).
    Base64Coder(std::shared_ptr<const IFilesModuleConfig> config, std::string builtInSalt);

    bool IsEncoded(std::string_view state) const override;
    Common::Utils::AsyncResult<std::string> Encode(std::string_view state) const override;
    Common::Utils::AsyncResult<std::string> Decode(std::string_view stateEncoded) const override;
    // The states' digests taken side by side (Md5Many), each text as Encode makes it.
    std::vector<Common::Utils::AsyncResult<std::string>> EncodeMany(
        std::span<const std::string_view> states) const override;
    std::optional<std::size_t> EncodedLength(std::size_t size) const override;
    std::vector<Common::Utils::AsyncResult<>> EncodeManyInto(
        std::span<const std::string_view> states, std::span<char* const> outs) const override;

    // Whether the integrity hash of input is exactly inMd5.
    bool ValidateHash(std::string_view input, std::string_view inMd5) const;

private:
    std::string Hash(std::string_view base64) const;

    std::shared_ptr<const IFilesModuleConfig> config_;
    std::string builtInSalt_;
};

}  // namespace ZazeZode::Core
