#pragma once

#include "common/net/NetworkJsonRequest.h"

namespace ZazeZode::Common::Utils {

// A POST of the form whose answer is the JSON envelope.
template <class T>
class NetworkPostRequest : public NetworkJsonRequest<T> {
public:
    using NetworkJsonRequest<T>::NetworkJsonRequest;

    std::string Method() const override { return "POST"; }
};

}  // namespace ZazeZode::Common::Utils
