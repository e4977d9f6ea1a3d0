/*
 * Converts UTF-8 to an ICU string, changes the case there and converts back. The root locale is
 * used throughout, so the result does not depend on the device's language.
 */
#include "platform/localization/TextCase.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace Platform::Localization {

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string TextCase::Apply(std::string_view text, TextModifier modifier) {
    if (modifier == TextModifier::None || text.empty()) return std::string(text);
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const icu::Locale& root = icu::Locale::getRoot();
    switch (modifier) {
        case TextModifier::ToUpper:
            return ToUtf8(unicode.toUpper(root));
        case TextModifier::ToLower:
            return ToUtf8(unicode.toLower(root));
        case TextModifier::UpperFirst: {
            // Moves by one code point, which may be two UTF-16 units, so a surrogate pair is not
            // split.
            const int32_t end = unicode.moveIndex32(0, 1);
            icu::UnicodeString first(unicode, 0, end);
            first.toUpper(root);
            // The upper-case form can be longer than the original: "ß" becomes "SS". The rest of
            // the text keeps its case.
            unicode.replace(0, end, first);
            return ToUtf8(unicode);
        }
        case TextModifier::Title: {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::BreakIterator> words(
                icu::BreakIterator::createWordInstance(root, status));
            // Without a word iterator the text is returned unchanged.
            if (U_FAILURE(status)) return std::string(text);
            // Also lowers the rest of each word: "new GAME" becomes "New Game".
            return ToUtf8(unicode.toTitle(words.get(), root));
        }
        case TextModifier::None:
            break;
    }
    return std::string(text);
}

}  // namespace Platform::Localization
