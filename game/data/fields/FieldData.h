#pragma once

#include <string>

#include "game/data/GuidText.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Vector3.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One board size: ColumnCount x RowCount slots, numbered from 0 row by row.
struct FieldData {
    std::string Id = GuidText::New();
    std::string Title;
    Platform::AssetReference Asset;
    int ColumnCount = 0;
    int RowCount = 0;
    Platform::AssetReference Icon;
    float CameraSize = 8;
    Platform::Vector3 BgOffset;
    std::string SizeTitle;

    int SlotCount() const { return ColumnCount * RowCount; }
    // The slot's row and column; both 0 for a field without columns.
    int RowOf(int slot) const { return ColumnCount > 0 ? slot / ColumnCount : 0; }
    int ColumnOf(int slot) const { return ColumnCount > 0 ? slot % ColumnCount : 0; }

    void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("Title", Title);
        fields("Asset", Asset);
        fields("ColumnCount", ColumnCount);
        fields("RowCount", RowCount);
        fields("Icon", Icon);
        fields("CameraSize", CameraSize);
        fields("BgOffset", BgOffset);
        fields("SizeTitle", SizeTitle);
    }
};

}  // namespace ZazeZode::Game
