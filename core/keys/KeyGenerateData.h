#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The description of one key table to generate: its kind, class, namespace and constants.
// Only the table generator reads it; the running game merely builds it on request.
class KeyGenerateData {
public:
    // Constant name with key text, in the order the table lists them.
    using ValuesDict = std::vector<std::pair<std::string, std::string>>;
    using ValuesProvider = std::function<ValuesDict()>;

    // The kind is found by its short name; throws std::invalid_argument when none has it.
    KeyGenerateData(std::string_view keyTypeName, std::string className, std::string namespaceValue,
                    ValuesProvider getValuesDict);

    // No class name gives the kind's name followed by "s", no namespace the kind's.
    template <KeyKind K>
    requires Platform::NamedType<K>
    static KeyGenerateData For(ValuesProvider getValuesDict,
                               std::optional<std::string> className = std::nullopt,
                               std::optional<std::string> namespaceValue = std::nullopt) {
        return KeyGenerateData(std::type_index(typeid(K)), Platform::TypeNameOf<K>(),
                               std::move(getValuesDict), std::move(className),
                               std::move(namespaceValue));
    }

    std::type_index KeyType() const { return keyType_; }
    const Platform::TypeName& KeyTypeName() const { return keyTypeName_; }
    const std::string& ClassName() const { return className_; }
    const std::string& NamespaceValue() const { return namespaceValue_; }
    ValuesDict GetValuesDict() const { return getValuesDict_ ? getValuesDict_() : ValuesDict(); }

    KeyGenerateData(std::type_index keyType, const Platform::TypeName& keyTypeName,
                    ValuesProvider getValuesDict, std::optional<std::string> className,
                    std::optional<std::string> namespaceValue);

private:
    std::type_index keyType_;
    Platform::TypeName keyTypeName_;
    std::string className_;
    std::string namespaceValue_;
    ValuesProvider getValuesDict_;
};

}  // namespace ZazeZode::Core
