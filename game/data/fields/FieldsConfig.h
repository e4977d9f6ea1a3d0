#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/fields/FieldData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Every board size; the row keyed Field_3x4 is the field of a new game.
class FieldsConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", FieldsConfig, "ZazeZode.Game")

public:
    FieldsConfig() : BaseConfig("FieldsConfig") {}

    std::vector<FieldData> FieldsDatas;
    std::string KeysClassName = "FieldKeys";

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The first field with the id: Find quietly, Get logging an unknown id.
    const FieldData* Find(std::string_view id) const { return fields_.Find(id); }
    const FieldData* Get(std::string_view id) const { return fields_.Get(id); }
    // The first field with the id. No id gives the starting field; an id without row is
    // logged and gives the starting field too, so an old save still finds a board. None only
    // when the starting field itself is missing (logged).
    const FieldData* GetFieldData(std::string_view id) const;
    // The row keyed Field_3x4, or none.
    const FieldData* GetStartField() const;

    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("FieldsDatas", FieldsDatas);
        fields("KeysClassName", KeysClassName);
    }

private:
    Core::RowIndex<const FieldData, const FieldData*> fields_{"FieldsConfig", "Field with id "};
};

}  // namespace ZazeZode::Game
