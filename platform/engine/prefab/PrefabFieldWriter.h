#pragma once
// Writes a component's fields into its prefab object through VisitFields; references become
// paths below the written root, or null when their target lies outside it.

#include <string_view>
#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/json/JsonValue.h"

namespace Platform {

class PrefabFieldWriter final : public FieldVisitor {
public:
    explicit PrefabFieldWriter(const Node& root) : root_(root) {}

    void Write(Component& component, JsonValue& object);

    void VisitValue(std::string_view name, IFieldValue& value) override;
    void VisitReference(std::string_view name, IReferenceField& reference) override;
    void VisitRecord(std::string_view name, IRecordField& record) override;
    void VisitList(std::string_view name, IListField& list) override;

private:
    JsonValue& Slot(std::string_view name);

    const Node& root_;
    std::vector<JsonValue*> frames_;
};

}  // namespace Platform
