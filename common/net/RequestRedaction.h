#pragma once
// Keeps secrets out of the failure texts of web requests: keys, signatures, tokens, receipts
// and session ids are shown as "***", binary parts only by their size.

#include <string>
#include <string_view>

#include "platform/net/WebForm.h"

namespace ZazeZode::Common::Utils {

struct RequestRedaction {
    // True for a secret field or header name, also inside brackets or with list indices
    // ("key", "key[0]", "Player[privk]"), in any letter case.
    static bool IsSecret(std::string_view name);

    // The form's fields, url-encoded, secrets and binary parts left out.
    static std::string Body(const Platform::WebForm& form);
    // The form's headers, each as "name: value\n", joined by "\n".
    static std::string Headers(const Platform::WebForm& form);
};

}  // namespace ZazeZode::Common::Utils
