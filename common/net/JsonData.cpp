#include "common/net/JsonData.h"

#include <typeindex>
#include <typeinfo>

#include "common/reactive/SafeTask.h"
#include "platform/json/Json.h"

namespace ZazeZode::Common::Utils {

std::string JsonData::Serialize() const {
    return Platform::Json::Serialize(*this, Settings().Indent);
}

void JsonData::Deserialize(std::string_view text) {
    const JsonSettings settings = Settings();
    const Platform::JsonValue value = Platform::Json::Parse(text);
    if (const JsonConverter* converter = settings.FindReader(std::type_index(typeid(*this)))) {
        // The converter casts to the most derived class, so hand it that object's address.
        converter->ReadJson(value, dynamic_cast<void*>(this), settings);
        return;
    }
    settings.Read(*this, value);
}

Platform::Task<std::string> JsonData::SerializeAsync(Platform::CancellationToken token) const {
    co_return co_await SafeTask::RunOnThreadPool([this] { return Serialize(); }, std::move(token));
}

}  // namespace ZazeZode::Common::Utils
