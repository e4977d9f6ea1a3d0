#include "core/save/BaseSavable.h"

#include <exception>
#include <utility>

#include "common/reactive/SafeTask.h"
#include "core/contracts/RuntimeClassName.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

std::string BaseSavable::SaveKey() const {
    return ClassName();
}

std::string BaseSavable::ClassName() const {
    return RuntimeClassNameOf(*this);
}

void BaseSavable::SetChanged(bool value) {
    isChanged_ = value;
    if (value) ++changeVersion_;
}

std::string BaseSavable::Serialize() const {
    // Written into a buffer the thread keeps, then copied once at its length: a text grown
    // step by step is copied about twice over and keeps up to as much room again unused.
    constexpr std::size_t KeptRoom = 256 * 1024;
    thread_local std::string buffer;
    buffer.clear();
    try {
        Platform::JsonTextWriter writer(buffer);
        Platform::JsonDetail::WriteText(*this, writer);
        writer.Finish();
    } catch (const Platform::JsonTextWriter::RepeatedMember&) {
        return Platform::Json::Serialize(*this);
    }
    std::string text = buffer;
    if (buffer.capacity() > KeptRoom) std::string().swap(buffer);
    return text;
}

Platform::Task<std::string> BaseSavable::SerializeAsync(
    Platform::CancellationToken cancellationToken) {
    // A cancelled wait leaves the work running; the owner keeps the state alive until it ends.
    std::shared_ptr<const BaseSavable> owner = weak_from_this().lock();
    auto work = [this, owner] { return Serialize(); };
    co_return co_await Common::Utils::SafeTask::RunOnThreadPool(std::move(work),
                                                                std::move(cancellationToken));
}

void BaseSavable::Deserialize(std::string_view save) {
    try {
        Populate(save, SerializerSettings());
    } catch (const std::exception& error) {
        Platform::Log::Info("[" + ClassName() + "] Deserialize " + SaveKey() + " problem! \n" +
                            " Save: " + std::string(save) + " \n " + error.what());
    }
}

Platform::Task<> BaseSavable::DeserializeAsync(std::string save,
                                               Platform::CancellationToken cancellationToken) {
    std::shared_ptr<BaseSavable> owner = weak_from_this().lock();
    auto work = [this, owner, save = std::move(save)] { Deserialize(save); };
    co_await Common::Utils::SafeTask::RunOnThreadPool(std::move(work),
                                                      std::move(cancellationToken));
}

void BaseSavable::Populate(std::string_view value, const Platform::JsonReadOptions& settings) {
    Platform::Json::Populate(*this, value, settings);
}

}  // namespace ZazeZode::Core
