#include "core/exchange/SaveExchangeAdapter.h"

#include <exception>
#include <utility>

#include "common/compression/ArchiveZip.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

using Common::Utils::AsyncResult;

const std::string Tag = Platform::LogTag("SaveExchangeAdapter");

}  // namespace

SaveExchangeAdapter::SaveExchangeAdapter(std::shared_ptr<const ICoder> coder,
                                         std::set<std::string> secretMembers)
    : coder_(std::move(coder)), secretMembers_(std::move(secretMembers)) {}

SaveExchangeAdapter::SaveExchangeAdapter(Platform::IObjectResolver& resolver)
    : SaveExchangeAdapter(resolver.Resolve<ICoder>()) {}

Platform::Task<AsyncResult<>> SaveExchangeAdapter::Init() {
    co_return AsyncResult<>();
}

AsyncResult<> SaveExchangeAdapter::Save(const SaveTexts& saves) {
    if (capturing_) {
        capturedSave_ = saves;
        capturing_ = false;
    }
    return {};
}

Platform::Task<AsyncResult<>> SaveExchangeAdapter::SaveAsync(
    SaveTexts saves, Platform::CancellationToken /*cancellationToken*/) {
    co_return Save(saves);
}

void SaveExchangeAdapter::BeginCapture() {
    capturedSave_.reset();
    capturing_ = true;
}

std::string SaveExchangeAdapter::WithoutSecrets(const std::string& text) const {
    return SecretMembers::WithoutSecrets(text, secretMembers_);
}

AsyncResult<SaveExchangeAdapter::Bytes> SaveExchangeAdapter::PackCapturedSave() {
    if (!capturedSave_) {
        // A vetoed save left the capture open; the next ordinary save must not be kept.
        capturing_ = false;
        return AsyncResult<Bytes>::Failure(ErrorCode, "Save is not captured");
    }
    try {
        std::vector<Common::ZipEntry> entries;
        for (const auto& [key, text] : *capturedSave_) {
            const AsyncResult<std::string> encoded = coder_->Encode(WithoutSecrets(text));
            if (!encoded.Success()) {
                capturing_ = false;
                Platform::Log::Error(Tag + "Encoding " + key + " failed: " + encoded.ToString());
                return AsyncResult<Bytes>::Failure(ErrorCode, "Encoding state failure");
            }
            const std::string& bytes = encoded.Result();
            entries.push_back({key + StateExtension, Bytes(bytes.begin(), bytes.end())});
        }
        AsyncResult<Bytes> archive = Common::ArchiveZip::PackEntries(entries);
        if (!archive.Success()) {
            return AsyncResult<Bytes>::Failure(ErrorCode, archive.ErrorMessage());
        }
        capturedSave_.reset();
        return archive;
    } catch (const std::exception& error) {
        return AsyncResult<Bytes>::Failure(ErrorCode, error.what());
    }
}

}  // namespace ZazeZode::Core
