#include "services/purchasing/PurchaseItem.h"

#include "common/device/GuidUtils.h"

namespace ZazeZode::Modules::Purchasing {

namespace {

// The 36-character 8-4-4-4-12 form of the design data's ids.
std::string HyphenatedGuid() {
    std::string digits = Common::GuidUtils::Generate();
    for (std::size_t at : {8u, 13u, 18u, 23u}) digits.insert(at, 1, '-');
    return digits;
}

}  // namespace

PurchaseItem::PurchaseItem() : id_(HyphenatedGuid()) {}

}  // namespace ZazeZode::Modules::Purchasing
