#pragma once
// A URL opener that opens nothing, for runs of the program that must not leave the test.

#include <string>

#include "platform/device/IUrlOpener.h"

namespace TestSupport {

class RefusingOpener final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string&) override { return false; }
};

}  // namespace TestSupport
