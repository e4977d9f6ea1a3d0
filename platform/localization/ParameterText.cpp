/*
 * Copies a translation into out in a single pass from left to right, filling in the placeholders
 * that have a value.
 */
#include "platform/localization/ParameterText.h"

namespace Platform::Localization {

bool ParameterText::Apply(std::string_view text, const LocalizationParameters& parameters,
                          std::string& out) {
    // Cleared before text is read, so text must not be a view into out.
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out.append("}}");
                i += 2;
                continue;
            }
            return false;
        }
        if (c != '{') {
            const std::size_t next = text.find_first_of("{}", i);
            const std::size_t end = next == std::string_view::npos ? text.size() : next;
            out.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out.append("{{");
            i += 2;
            continue;
        }
        const std::size_t close = text.find_first_of("{}", i + 1);
        // Refuses "{a" (never closed), "{a{b}" (opened again before the close) and "{}" (no name).
        if (close == std::string_view::npos || text[close] == '{' || close == i + 1) return false;
        const std::string_view name = text.substr(i + 1, close - i - 1);
        if (const std::string* value = parameters.Find(name)) {
            // The value is not scanned again, so braces inside it are copied as they are. With
            // name set to Ann, "{name}: {0:D2}" becomes "Ann: {0:D2}".
            out.append(*value);
        } else {
            out.append(text.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    return true;
}

}  // namespace Platform::Localization
