#pragma once

#include <cstdint>
#include <string>

#include "common/net/NetworkRequest.h"

namespace ZazeZode::Common::Utils {

// A POST of the form whose answer is written to the file at Path as it downloads. The file
// appears there only when the transfer succeeded; a failure leaves what was there before.
class NetworkFileRequest : public NetworkRequest {
public:
    NetworkFileRequest(std::string path, std::string url, std::int32_t timeout)
        : NetworkRequest(std::move(url), timeout), path_(std::move(path)) {}

    std::string Method() const override { return "POST"; }
    const std::string& Path() const { return path_; }

protected:
    Platform::WebDownloadHandler GetDownloadHandler() const override {
        return Platform::WebDownloadHandler::File(path_);
    }
    AsyncResult<> ValidateResult(const Platform::WebResponse& webRequest) override;

private:
    std::string path_;
};

}  // namespace ZazeZode::Common::Utils
