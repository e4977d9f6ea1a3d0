#include "core/save/SecretMembers.h"

#include <string.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/json/Json.h"

namespace ZazeZode::Core {

namespace {

// Whether the quoted name is in the text. Sixteen places at a time are kept where the name's
// first and last letters both match (the quotes would match at every member), and only those
// are compared whole; the C library's search steps a few bytes at a time.
bool ContainsQuoted(std::string_view text, std::string_view quoted) {
    const std::size_t size = quoted.size();
    std::size_t at = 0;
#if defined(__SSE2__)
    if (size >= 4) {
        const __m128i first = _mm_set1_epi8(quoted[1]);
        const __m128i last = _mm_set1_epi8(quoted[size - 2]);
        for (; at + size + 15 <= text.size(); at += 16) {
            const __m128i firsts =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at + 1));
            const __m128i lasts =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at + size - 2));
            auto places = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi8(firsts, first), _mm_cmpeq_epi8(lasts, last))));
            for (; places != 0; places &= places - 1) {
                const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(places));
                if (std::memcmp(text.data() + place, quoted.data(), size) == 0) return true;
            }
        }
    }
#endif
    return ::memmem(text.data() + at, text.size() - at, quoted.data(), size) != nullptr;
}

}  // namespace

bool SecretMembers::IsNamedIn(std::string_view text) {
    for (const std::string& name : Names()) {
        if (ContainsQuoted(text, "\"" + name + "\"")) return true;
    }
    return false;
}

bool SecretMembers::RemoveFrom(Platform::JsonValue& value, const std::set<std::string>& names) {
    bool removed = false;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            if (names.contains(it.key())) {
                it = value.erase(it);
                removed = true;
            } else {
                removed = RemoveFrom(it.value(), names) || removed;
                ++it;
            }
        }
    } else if (value.is_array()) {
        for (Platform::JsonValue& element : value) removed = RemoveFrom(element, names) || removed;
    }
    return removed;
}

std::string SecretMembers::WithoutSecrets(const std::string& text,
                                          const std::set<std::string>& names) {
    Platform::JsonValue document = Platform::Json::Parse(text);
    // An untouched text goes out byte for byte.
    if (!RemoveFrom(document, names)) return text;
    return Platform::Json::Serialize(document);
}

}  // namespace ZazeZode::Core
