/*
 * Cuts the text into views of whole UTF-8 characters or runs and joins them from last to first, so
 * the bytes within a character keep their order.
 */
#include "platform/localization/RightToLeftText.h"

#include <vector>

namespace Platform::Localization {

namespace {

// The byte length of the UTF-8 sequence that starts with `lead`; 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// A character of several bytes, such as an accented letter, does not join a run and is reversed on
// its own.
bool KeepsOrder(std::string_view character) {
    if (character.size() != 1) return false;
    const char c = character[0];
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string RightToLeftText::Fix(std::string_view text) {
    std::vector<std::string_view> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text is shortened to the bytes that are left.
        if (i + length > text.size()) length = text.size() - i;
        std::string_view character = text.substr(i, length);
        // Testing the first byte of the run is enough, since a run grows only by characters that
        // keep their order. "ab 12" is cut into "ab", " " and "12" and comes out as "12 ab".
        if (KeepsOrder(character) && !runs.empty() && KeepsOrder(runs.back().substr(0, 1)) &&
            runs.back().data() + runs.back().size() == character.data()) {
            runs.back() = std::string_view(runs.back().data(), runs.back().size() + length);
        } else {
            runs.push_back(character);
        }
        i += length;
    }
    std::string out;
    out.reserve(text.size());
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) out.append(*run);
    return out;
}

}  // namespace Platform::Localization
