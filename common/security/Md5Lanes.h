#pragma once
// MD5 of several messages at once. A save digests every state it writes, each on its own
// and each no faster than the crypto library's one-message code; where the processor has
// AVX2, eight messages go through the rounds side by side in one set of registers, and
// sixteen in two sets taken in turn.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ZazeZode::Common {

using Md5Digest = std::array<std::uint8_t, 16>;

// A message given as the pieces it is made of, digested as if joined.
struct Md5Message {
    std::array<std::string_view, 3> Pieces;
};

// digests[i] becomes the MD5 of messages[i]; the two spans have one length.
void Md5Many(std::span<const Md5Message> messages, std::span<Md5Digest> digests);

// Eight lanes at a time where the processor can (the default), else one message after
// another, with the same digests; for tests of both.
void UseMd5Lanes(bool on);

}  // namespace ZazeZode::Common
