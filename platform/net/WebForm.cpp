#include "platform/net/WebForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace Platform {

namespace {

constexpr std::string_view defaultMimeType = "application/octet-stream";

void Append(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

bool Contains(const std::vector<std::uint8_t>& haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

bool Contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

// Quotes and line breaks would end the header parameter early; percent-escape them.
std::string HeaderParameter(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '"':
                out += "%22";
                break;
            case '\r':
                out += "%0D";
                break;
            case '\n':
                out += "%0A";
                break;
            case '\0':
                out += "%00";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string HeaderValue(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '\r' && c != '\n' && c != '\0') out += c;
    }
    return out;
}

}  // namespace

void WebForm::AddField(std::string name, std::string_view value) {
    WebFormField field;
    field.Name = std::move(name);
    field.Data.assign(value.begin(), value.end());
    fields_.push_back(std::move(field));
}

void WebForm::AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                            std::string mimeType) {
    WebFormField field;
    field.Name = std::move(name);
    field.Data = std::move(data);
    field.IsBinary = true;
    field.FileName = std::move(fileName);
    field.MimeType = mimeType.empty() ? std::string(defaultMimeType) : std::move(mimeType);
    fields_.push_back(std::move(field));
}

bool WebForm::IsMultipart() const {
    return std::any_of(fields_.begin(), fields_.end(),
                       [](const WebFormField& field) { return field.IsBinary; });
}

std::string WebForm::UrlEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
            byte == '~') {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += fmt::format("%{:02X}", byte);
        }
    }
    return out;
}

std::string WebForm::Boundary() const {
    // FNV-1a over the contents: the same form always gets the same boundary.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](std::string_view bytes) {
        for (char c : bytes) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    };
    for (const WebFormField& field : fields_) {
        mix(field.Name);
        mix(std::string_view(reinterpret_cast<const char*>(field.Data.data()), field.Data.size()));
    }
    for (std::uint64_t attempt = 0;; ++attempt) {
        std::string boundary = fmt::format("bunker-form-{:016x}{:04x}", hash, attempt);
        const bool clashes =
            std::any_of(fields_.begin(), fields_.end(), [&boundary](const WebFormField& field) {
                return Contains(field.Data, boundary) || Contains(field.Name, boundary) ||
                       Contains(field.FileName, boundary);
            });
        if (!clashes) return boundary;
    }
}

std::vector<std::uint8_t> WebForm::Data() const {
    std::vector<std::uint8_t> out;
    if (fields_.empty()) return out;
    if (!IsMultipart()) {
        bool first = true;
        for (const WebFormField& field : fields_) {
            if (!first) out.push_back('&');
            first = false;
            Append(out, UrlEncode(field.Name));
            out.push_back('=');
            Append(out, UrlEncode(std::string_view(reinterpret_cast<const char*>(field.Data.data()),
                                                   field.Data.size())));
        }
        return out;
    }
    const std::string boundary = Boundary();
    for (const WebFormField& field : fields_) {
        Append(out, "--" + boundary + "\r\n");
        std::string disposition =
            "Content-Disposition: form-data; name=\"" + HeaderParameter(field.Name) + "\"";
        if (field.IsBinary && !field.FileName.empty()) {
            disposition += "; filename=\"" + HeaderParameter(field.FileName) + "\"";
        }
        Append(out, disposition + "\r\n");
        if (field.IsBinary) Append(out, "Content-Type: " + HeaderValue(field.MimeType) + "\r\n");
        Append(out, "\r\n");
        out.insert(out.end(), field.Data.begin(), field.Data.end());
        Append(out, "\r\n");
    }
    Append(out, "--" + boundary + "--\r\n");
    return out;
}

WebHeaders WebForm::Headers() const {
    if (IsMultipart()) return {{"Content-Type", "multipart/form-data; boundary=" + Boundary()}};
    return {{"Content-Type", "application/x-www-form-urlencoded"}};
}

std::string WebForm::Describe(const std::function<bool(std::string_view)>& isSecret) const {
    std::string out;
    for (const WebFormField& field : fields_) {
        if (!out.empty()) out += '&';
        out += UrlEncode(field.Name);
        out += '=';
        if (field.IsBinary) {
            out += fmt::format("({} bytes)", field.Data.size());
        } else if (isSecret && isSecret(field.Name)) {
            out += "***";
        } else {
            out += UrlEncode(std::string_view(reinterpret_cast<const char*>(field.Data.data()),
                                              field.Data.size()));
        }
    }
    return out;
}

}  // namespace Platform
