#pragma once
// An HTML form as a request body: text fields and binary parts, kept in the order they were
// added (a name may repeat). Without binary parts it encodes as
// application/x-www-form-urlencoded; with one or more, as multipart/form-data, where a part
// given no file name is sent without one and a part given no type as
// application/octet-stream. The multipart boundary is derived from the contents, so the
// body and the header always agree and never contain each other.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/WebRequest.h"

namespace Platform {

struct WebFormField {
    std::string Name;
    std::vector<std::uint8_t> Data;
    bool IsBinary = false;
    std::string FileName;
    std::string MimeType;
};

class WebForm {
public:
    void AddField(std::string name, std::string_view value);
    void AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName = {},
                       std::string mimeType = {});

    const std::vector<WebFormField>& Fields() const { return fields_; }
    bool IsEmpty() const { return fields_.empty(); }
    bool IsMultipart() const;

    // The encoded body; empty for an empty form.
    std::vector<std::uint8_t> Data() const;
    // The form's own headers: its content type.
    WebHeaders Headers() const;

    // The fields for a log line, url-encoded and joined by "&" as the plain body is; a field
    // whose name `isSecret` accepts shows "***" and a binary part shows only its size.
    std::string Describe(const std::function<bool(std::string_view)>& isSecret) const;

    // application/x-www-form-urlencoded escaping of one name or value.
    static std::string UrlEncode(std::string_view text);

private:
    std::string Boundary() const;

    std::vector<WebFormField> fields_;
};

}  // namespace Platform
