#pragma once
// Composite formats: a text with items "{index[,alignment][:format]}" replaced by the
// arguments, "{{" and "}}" for literal braces. Numbers take NumberFormat's formats and dates
// DateTime's; a positive alignment pads on the left, a negative one on the right.
//
//   TextFormat::Format("{0:0.#}{1}", 1.25, "k")   -> "1.3k"
//   TextFormat::Format("{0:D2}:{1:D2}", 5, 7)     -> "05:07"
//
// A broken item, an index beyond the arguments or a bad number format throws FormatError;
// TryFormat gives no value instead, for texts that come from data.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/format/FormatArg.h"
#include "common/format/NumberCulture.h"

namespace ZazeZode::Common {

class TextFormat {
public:
    template <class... Args>
    static std::string Format(std::string_view composite, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return FormatList(composite, {});
        } else {
            const FormatArg list[] = {FormatArg(args)...};
            return FormatList(composite, std::span<const FormatArg>(list));
        }
    }

    template <class... Args>
    static std::optional<std::string> TryFormat(std::string_view composite, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return TryFormatList(composite, {});
        } else {
            const FormatArg list[] = {FormatArg(args)...};
            return TryFormatList(composite, std::span<const FormatArg>(list));
        }
    }

    static std::string FormatList(std::string_view composite, std::span<const FormatArg> args,
                                  const NumberCulture& culture = NumberCulture::Invariant());
    static std::optional<std::string> TryFormatList(
        std::string_view composite, std::span<const FormatArg> args,
        const NumberCulture& culture = NumberCulture::Invariant());
};

}  // namespace ZazeZode::Common
