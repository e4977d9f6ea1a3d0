#include "core/keys/KeyGenerateData.h"

#include "core/keys/KeyGenerateUtils.h"

namespace ZazeZode::Core {

KeyGenerateData::KeyGenerateData(std::string_view keyTypeName, std::string className,
                                 std::string namespaceValue, ValuesProvider getValuesDict)
    : keyType_(typeid(Key)) {
    auto [type, name] = KeyGenerateUtils::ResolveKeyType(keyTypeName);
    keyType_ = type;
    keyTypeName_ = name;
    className_ = std::move(className);
    namespaceValue_ = std::move(namespaceValue);
    getValuesDict_ = std::move(getValuesDict);
}

KeyGenerateData::KeyGenerateData(std::type_index keyType, const Platform::TypeName& keyTypeName,
                                 ValuesProvider getValuesDict, std::optional<std::string> className,
                                 std::optional<std::string> namespaceValue)
    : keyType_(keyType),
      keyTypeName_(keyTypeName),
      className_(className ? std::move(*className) : std::string(keyTypeName.name) + "s"),
      namespaceValue_(namespaceValue ? std::move(*namespaceValue)
                                     : std::string(keyTypeName.nameSpace)),
      getValuesDict_(std::move(getValuesDict)) {}

}  // namespace ZazeZode::Core
