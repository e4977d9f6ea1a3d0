#pragma once

#include <utility>

#include "platform/json/JsonFields.h"
#include "tutorial/screens/ITutorialArgument.h"
#include "tutorial/screens/IValueClass.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// The holder of one plain argument, read from the design data as {"Value": ...}.
template <class T>
class ValueClass : public ITutorialArgument, public IValueClass<T> {
public:
    T Value() const override { return value_; }
    operator T() const { return value_; }

    void VisitFields(Platform::JsonFields& fields) { fields("Value", value_); }

protected:
    ValueClass() = default;
    explicit ValueClass(T value) : value_(std::move(value)) {}

private:
    T value_{};
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
