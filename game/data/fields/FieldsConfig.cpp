#include "game/data/fields/FieldsConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/FieldKey.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

namespace {
constexpr std::string_view kStartField = "Field_3x4";

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("FieldsConfig");
    return tag;
}
}  // namespace

Platform::Task<Common::Utils::AsyncResult<>> FieldsConfig::Init() {
    fields_.Clear();
    for (const FieldData& field : FieldsDatas) fields_.TryAdd(field.Id, &field);
    co_return co_await BaseConfig::Init();
}

const FieldData* FieldsConfig::GetStartField() const {
    // The row the FieldKeys table names Field_3x4: the table's names are the rows' titles.
    for (const auto& [id, field] : fields_) {
        if (field->Title == kStartField) return field;
    }
    return nullptr;
}

const FieldData* FieldsConfig::GetFieldData(std::string_view id) const {
    if (!id.empty()) {
        if (const FieldData* field = Find(id)) return field;
        Platform::Log::Error(Tag() + "Field with id " + std::string(id) +
                             " not found, the starting field is used");
    }
    const FieldData* start = GetStartField();
    if (!start) Platform::Log::Error(Tag() + "The starting field Field_3x4 has no row");
    return start;
}

Core::KeyGenerateData FieldsConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<FieldKey>(
        [this] {
            KeyTableValues values;
            for (const FieldData& field : FieldsDatas) values.Add(field.Title, field.Id);
            return values.Take();
        },
        KeysClassName);
}

void FieldsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game
