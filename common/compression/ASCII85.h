#pragma once
// Adobe ASCII85: four bytes as five printable digits ("!" to "u"), a zero group as "z",
// optionally framed by "<~" and "~>" and broken into lines. One object per use: the
// working state lives in the object, so it is not shared between threads.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/utils/AsyncResult.h"

namespace ZazeZode::Common {

class ASCII85 {
public:
    // A fresh encoder with the default settings on every call.
    static ASCII85 Instance() { return ASCII85(); }

    const std::string& PrefixMark() const { return prefixMark_; }
    void SetPrefixMark(std::string mark) { prefixMark_ = std::move(mark); }
    const std::string& SuffixMark() const { return suffixMark_; }
    void SetSuffixMark(std::string mark) { suffixMark_ = std::move(mark); }
    // Maximum characters per output line; 0 or less writes one line.
    int LineLength() const { return lineLength_; }
    void SetLineLength(int length) { lineLength_ = length; }
    // Write the marks when encoding; require them when decoding.
    bool EnforceMarks() const { return enforceMarks_; }
    void SetEnforceMarks(bool enforce) { enforceMarks_ = enforce; }

    std::string Encode(std::span<const std::uint8_t> bytes);
    // Fails with error code 1 and the decoder's message on malformed text.
    Utils::AsyncResult<std::vector<std::uint8_t>> Decode(std::string_view text);

private:
    static constexpr std::uint32_t asciiOffset_ = 33;
    static constexpr std::array<std::uint32_t, 5> pow85_ = {85u * 85 * 85 * 85, 85u * 85 * 85,
                                                            85u * 85, 85u, 1u};

    void EncodeBlock(std::string& out, int count);
    void DecodeBlock(std::vector<std::uint8_t>& out, int bytes);
    void AppendChar(std::string& out, char c);
    void AppendMark(std::string& out, const std::string& mark);

    std::string prefixMark_ = "<~";
    std::string suffixMark_ = "~>";
    int lineLength_ = 75;
    bool enforceMarks_ = true;

    std::array<std::uint8_t, 5> encodedBlock_{};
    std::array<std::uint8_t, 4> decodedBlock_{};
    std::uint32_t tuple_ = 0;
    int linePos_ = 0;
};

}  // namespace ZazeZode::Common
