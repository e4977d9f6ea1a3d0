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
    return Platform::Json::Serialize(*this);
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
