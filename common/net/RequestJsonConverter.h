#pragma once
// Reads the payload of an answer envelope only when it is a JSON object; null, a text, a
// number or a list leave the payload as it was (absent for a new envelope). Read-only.
// Converts the payload member, std::optional<T>.

#include <algorithm>
#include <optional>
#include <utility>

#include "common/net/JsonConverter.h"
#include "common/net/JsonSerializerExtensions.h"
#include "common/net/JsonSettings.h"

namespace ZazeZode::Common::Utils {

template <class T>
class RequestJsonConverter : public JsonConverterOf<std::optional<T>> {
public:
    bool CanWrite() const override { return false; }

protected:
    void Read(const Platform::JsonValue& token, std::optional<T>& existing,
              const JsonSettings& settings) const override {
        JsonSettings inner = JsonSerializerExtensions::Copy(settings);
        std::erase_if(inner.Converters,
                      [this](const auto& converter) { return converter.get() == this; });
        if (!token.is_object()) return;
        T fresh{};
        inner.Read(fresh, token);
        existing = std::move(fresh);
    }
};

}  // namespace ZazeZode::Common::Utils
