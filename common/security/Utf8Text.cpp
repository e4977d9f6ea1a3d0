#include "common/security/Utf8Text.h"

#include <cstring>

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

bool IsWellFormedUtf8(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* p = bytes.data();
    const std::uint8_t* end = p + bytes.size();
    while (p < end) {
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const std::uint8_t b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        // The allowed range of the first continuation byte excludes overlong forms,
        // surrogates and values past U+10FFFF; later ones are always 0x80-0xbf.
        int continuations = 0;
        std::uint8_t low = 0x80, high = 0xbf;
        if (b >= 0xc2 && b <= 0xdf) {
            continuations = 1;
        } else if (b == 0xe0) {
            continuations = 2, low = 0xa0;
        } else if ((b >= 0xe1 && b <= 0xec) || b == 0xee || b == 0xef) {
            continuations = 2;
        } else if (b == 0xed) {
            continuations = 2, high = 0x9f;
        } else if (b == 0xf0) {
            continuations = 3, low = 0x90;
        } else if (b >= 0xf1 && b <= 0xf3) {
            continuations = 3;
        } else if (b == 0xf4) {
            continuations = 3, high = 0x8f;
        } else {
            return false;
        }
        if (end - p <= continuations) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int k = 2; k <= continuations; ++k) {
            if (p[k] < 0x80 || p[k] > 0xbf) return false;
        }
        p += continuations + 1;
    }
    return true;
}

std::string Utf8Text(std::span<const std::uint8_t> bytes) {
    // Well-formed text, the usual case, is taken over whole.
    if (IsWellFormedUtf8(bytes)) {
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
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
