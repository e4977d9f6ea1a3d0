#include "core/coder/Base64Coder.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/security/Base64.h"
#include "common/security/Md5Lanes.h"
#include "common/security/Security.h"
#include "common/security/Utf8Text.h"

namespace ZazeZode::Core {

namespace {

using Result = Common::Utils::AsyncResult<std::string>;

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

Base64Coder::Base64Coder(std::shared_ptr<const IFilesModuleConfig> config, std::string builtInSalt)
    : config_(std::move(config)), builtInSalt_(std::move(builtInSalt)) {
    assert(config_ && "Base64Coder needs the files module's config");
}

bool Base64Coder::IsEncoded(std::string_view state) const {
    return state.size() > PrefixLength &&
           std::all_of(state.begin(), state.begin() + PrefixLength, IsHexDigit);
}

namespace {

Result EmptyState() {
    return Result::Failure(Base64Coder::ErrorCode, "[Base64Coder] Encode empty state exceptions!");
}

// The Base64 form written after room for the prefix, which its digest fills.
void Base64AfterPrefix(std::string_view state, char* out) {
    Common::Base64::EncodeInto(
        std::span(reinterpret_cast<const std::uint8_t*>(state.data()), state.size()),
        out + Base64Coder::PrefixLength);
}

std::size_t LengthOf(std::size_t size) {
    return Base64Coder::PrefixLength + Common::Base64::EncodedLength(size);
}

}  // namespace

std::optional<std::size_t> Base64Coder::EncodedLength(std::size_t size) const {
    return LengthOf(size);
}

Result Base64Coder::Encode(std::string_view state) const {
    if (state.empty()) return EmptyState();
    std::string encoded(LengthOf(state.size()), '\0');
    Base64AfterPrefix(state, encoded.data());
    const std::string prefix = Hash(std::string_view(encoded).substr(PrefixLength));
    encoded.replace(0, PrefixLength, prefix);
    return encoded;
}

std::vector<Result> Base64Coder::EncodeMany(std::span<const std::string_view> states) const {
    std::vector<std::string> texts;
    std::vector<char*> outs;
    texts.reserve(states.size());
    outs.reserve(states.size());
    for (std::string_view state : states) {
        texts.emplace_back(state.empty() ? 0 : LengthOf(state.size()), '\0');
        outs.push_back(texts.back().data());
    }
    const std::vector<Common::Utils::AsyncResult<>> written = EncodeManyInto(states, outs);
    std::vector<Result> encoded;
    encoded.reserve(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (written[i].Success()) {
            encoded.push_back(std::move(texts[i]));
        } else {
            encoded.push_back(written[i]);
        }
    }
    return encoded;
}

std::vector<Common::Utils::AsyncResult<>> Base64Coder::EncodeManyInto(
    std::span<const std::string_view> states, std::span<char* const> outs) const {
    std::vector<Common::Md5Message> messages;
    messages.reserve(states.size());
    const std::string& salt = config_->Salt();
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].empty()) continue;
        Base64AfterPrefix(states[i], outs[i]);
        messages.push_back({{std::string_view(outs[i] + PrefixLength,
                                              Common::Base64::EncodedLength(states[i].size())),
                             builtInSalt_, salt}});
    }
    std::vector<Common::Md5Digest> digests(messages.size());
    Common::Md5Many(messages, digests);
    std::vector<Common::Utils::AsyncResult<>> written;
    written.reserve(states.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].empty()) {
            written.push_back(EmptyState());
            continue;
        }
        const std::string prefix = Common::Security::ToReadable(digests[next++]);
        std::memcpy(outs[i], prefix.data(), PrefixLength);
        written.emplace_back();
    }
    return written;
}

Result Base64Coder::Decode(std::string_view stateEncoded) const {
    if (stateEncoded.empty()) {
        return Result::Failure(ErrorCode, "[Base64Coder] Decode empty state exceptions!");
    }
    if (stateEncoded.size() < PrefixLength) {
        return Result::Failure(ErrorCode, "[Base64Coder] Decode byte exceptions!");
    }
    const std::string_view prefix = stateEncoded.substr(0, PrefixLength);
    const std::string_view base64 = stateEncoded.substr(PrefixLength);
    if (!ValidateHash(base64, prefix)) {
        return Result::Failure(ErrorCode, "[Base64Coder] Validate byte exceptions!");
    }
    // A matching prefix over text that is not Base64 cannot come from Encode.
    std::optional<std::vector<std::uint8_t>> bytes = Common::Base64::Decode(base64);
    if (!bytes) return Result::Failure(ErrorCode, "[Base64Coder] Decode base64 exceptions!");
    return Common::Utf8Text(*bytes);
}

bool Base64Coder::ValidateHash(std::string_view input, std::string_view inMd5) const {
    return Hash(input) == inMd5;
}

std::string Base64Coder::Hash(std::string_view base64) const {
    // Digested piece by piece, so a large state is never copied to join it with the salts.
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    const std::string& salt = config_->Salt();
    const bool ok =
        context && Common::Security::Md5() != nullptr &&
        EVP_DigestInit_ex(context.get(), Common::Security::Md5(), nullptr) == 1 &&
        EVP_DigestUpdate(context.get(), base64.data(), base64.size()) == 1 &&
        EVP_DigestUpdate(context.get(), builtInSalt_.data(), builtInSalt_.size()) == 1 &&
        EVP_DigestUpdate(context.get(), salt.data(), salt.size()) == 1 &&
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) == 1;
    // Only a crypto library without MD5 gets here; no state can be read or written then.
    if (!ok) throw std::runtime_error("MD5 is not available");
    return Common::Security::ToReadable(std::span(digest.data(), length));
}

}  // namespace ZazeZode::Core
