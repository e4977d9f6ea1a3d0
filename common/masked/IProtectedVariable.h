#pragma once
// What every masked number offers without knowing its kind: its sign, sums and differences
// with another number of the same kind, and its plain value as text.

#include <memory>
#include <string>
#include <string_view>

namespace ZazeZode::Common {

class IProtectedVariable {
public:
    virtual ~IProtectedVariable() = default;

    virtual bool IsNegative() const = 0;
    // `other` must be of the same kind; another kind throws std::invalid_argument.
    virtual std::unique_ptr<IProtectedVariable> AddValue(const IProtectedVariable& other) const = 0;
    virtual std::unique_ptr<IProtectedVariable> SpendValue(
        const IProtectedVariable& other) const = 0;
    virtual std::string ToValueString() const = 0;
    // By a numeric format of NumberFormat ("0.##", "N0", ...).
    virtual std::string ToValueString(std::string_view format) const = 0;

protected:
    IProtectedVariable() = default;
    IProtectedVariable(const IProtectedVariable&) = default;
    IProtectedVariable& operator=(const IProtectedVariable&) = default;
};

}  // namespace ZazeZode::Common
