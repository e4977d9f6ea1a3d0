#include "common/format/TextFormat.h"

#include "common/format/FormatError.h"
#include "common/format/NumberFormat.h"

namespace ZazeZode::Common {

namespace {

constexpr int MaxAlignment = 1'000'000;

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

void SkipSpaces(std::string_view text, std::size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

int ReadNumber(std::string_view text, std::size_t& i, std::string_view composite) {
    if (i >= text.size() || !IsDigit(text[i])) {
        throw FormatError("Bad format item in \"" + std::string(composite) + "\"");
    }
    long long number = 0;
    while (i < text.size() && IsDigit(text[i])) {
        number = number * 10 + (text[i] - '0');
        if (number > MaxAlignment) {
            throw FormatError("Number too large in \"" + std::string(composite) + "\"");
        }
        ++i;
    }
    return static_cast<int>(number);
}

}  // namespace

std::string FormatArg::Format(std::string_view format, const NumberCulture& culture) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                return std::string(value);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return value.ToString(format);
            } else {
                return NumberFormat::Format(value, format, culture);
            }
        },
        value_);
}

std::string TextFormat::FormatList(std::string_view composite, std::span<const FormatArg> args,
                                   const NumberCulture& culture) {
    std::string out;
    out.reserve(composite.size() + 8 * args.size());
    std::size_t i = 0;
    while (i < composite.size()) {
        const char ch = composite[i];
        if (ch == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError("Unmatched '}' in \"" + std::string(composite) + "\"");
        }
        if (ch != '{') {
            const std::size_t next = composite.find_first_of("{}", i);
            const std::size_t end = next == std::string_view::npos ? composite.size() : next;
            out.append(composite.substr(i, end - i));
            i = end;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }

        ++i;
        const int index = ReadNumber(composite, i, composite);
        SkipSpaces(composite, i);
        int alignment = 0;
        if (i < composite.size() && composite[i] == ',') {
            ++i;
            SkipSpaces(composite, i);
            const bool left = i < composite.size() && composite[i] == '-';
            if (left) ++i;
            alignment = ReadNumber(composite, i, composite);
            if (left) alignment = -alignment;
            SkipSpaces(composite, i);
        }
        std::string_view itemFormat;
        if (i < composite.size() && composite[i] == ':') {
            const std::size_t end = composite.find('}', i + 1);
            if (end == std::string_view::npos) {
                throw FormatError("Unterminated format item in \"" + std::string(composite) + "\"");
            }
            itemFormat = composite.substr(i + 1, end - i - 1);
            i = end;
        }
        if (i >= composite.size() || composite[i] != '}') {
            throw FormatError("Bad format item in \"" + std::string(composite) + "\"");
        }
        ++i;
        if (index >= static_cast<int>(args.size())) {
            throw FormatError("Format item {" + std::to_string(index) + "} has no argument in \"" +
                              std::string(composite) + "\"");
        }

        std::string text = args[static_cast<std::size_t>(index)].Format(itemFormat, culture);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width && alignment > 0) out.append(width - text.size(), ' ');
        out += text;
        if (text.size() < width && alignment < 0) out.append(width - text.size(), ' ');
    }
    return out;
}

std::optional<std::string> TextFormat::TryFormatList(std::string_view composite,
                                                     std::span<const FormatArg> args,
                                                     const NumberCulture& culture) {
    try {
        return FormatList(composite, args, culture);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace ZazeZode::Common
