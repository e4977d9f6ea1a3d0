#include "platform/engine/prefab/PrefabFieldWriter.h"

#include <string>

#include "platform/engine/Node.h"

namespace Platform {

void PrefabFieldWriter::Write(Component& component, JsonValue& object) {
    frames_.assign(1, &object);
    component.VisitFields(*this);
    frames_.clear();
}

// An unnamed field is the list element the top frame already is.
JsonValue& PrefabFieldWriter::Slot(std::string_view name) {
    JsonValue& top = *frames_.back();
    if (name.empty()) return top;
    return top[std::string(name)];
}

void PrefabFieldWriter::VisitValue(std::string_view name, IFieldValue& value) {
    value.Write(Slot(name));
}

void PrefabFieldWriter::VisitReference(std::string_view name, IReferenceField& reference) {
    JsonValue& slot = Slot(name);
    Node* target = reference.TargetNode();
    if (target == nullptr || (target != &root_ && !target->IsChildOf(root_))) {
        slot = nullptr;
    } else {
        slot = target->PathFrom(root_);
    }
}

void PrefabFieldWriter::VisitRecord(std::string_view name, IRecordField& record) {
    JsonValue& slot = Slot(name);
    slot = JsonValue::object();
    frames_.push_back(&slot);
    record.VisitFields(*this);
    frames_.pop_back();
}

void PrefabFieldWriter::VisitList(std::string_view name, IListField& list) {
    JsonValue& slot = Slot(name);
    slot = JsonValue::array();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        slot.push_back(nullptr);
        frames_.push_back(&slot.back());
        list.VisitElement(i, *this);
        frames_.pop_back();
    }
}

}  // namespace Platform
