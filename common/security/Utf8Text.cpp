#include "common/security/Utf8Text.h"

namespace ZazeZode::Common {

namespace {

constexpr char Replacement[] = "\xef\xbf\xbd";

// Bytes that follow the lead byte, and the allowed range of the first of them (the others
// are always 0x80-0xbf); this excludes overlong forms, surrogates and values past U+10FFFF.
struct Lead {
    int continuations;
    std::uint8_t low;
    std::uint8_t high;
};

Lead Classify(std::uint8_t b) {
    if (b >= 0xc2 && b <= 0xdf) return {1, 0x80, 0xbf};
    if (b == 0xe0) return {2, 0xa0, 0xbf};
    if ((b >= 0xe1 && b <= 0xec) || b == 0xee || b == 0xef) return {2, 0x80, 0xbf};
    if (b == 0xed) return {2, 0x80, 0x9f};
    if (b == 0xf0) return {3, 0x90, 0xbf};
    if (b >= 0xf1 && b <= 0xf3) return {3, 0x80, 0xbf};
    if (b == 0xf4) return {3, 0x80, 0x8f};
    return {-1, 0, 0};
}

}  // namespace

std::string Utf8Text(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t b = bytes[i];
        if (b < 0x80) {
            text.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        const Lead lead = Classify(b);
        if (lead.continuations < 0) {
            text += Replacement;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        bool valid = true;
        for (int k = 0; k < lead.continuations; ++k, ++end) {
            const std::uint8_t low = k == 0 ? lead.low : 0x80;
            const std::uint8_t high = k == 0 ? lead.high : 0xbf;
            if (end >= bytes.size() || bytes[end] < low || bytes[end] > high) {
                valid = false;
                break;
            }
        }
        if (valid) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), end - i);
        } else {
            text += Replacement;  // the offending byte starts over on its own
        }
        i = end;
    }
    return text;
}

}  // namespace ZazeZode::Common
