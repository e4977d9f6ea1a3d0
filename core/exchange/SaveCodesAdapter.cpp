#include "core/exchange/SaveCodesAdapter.h"

#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

const std::string Tag = Platform::LogTag("SaveCodesAdapter");

std::string AsText(const Platform::JsonValue& value) {
    return value.is_string() ? value.get<std::string>() : Platform::Json::Serialize(value);
}

}  // namespace

SaveCodesAdapter::SaveCodesAdapter(std::shared_ptr<ISaveExchangeManager> exchange)
    : exchange_(std::move(exchange)) {}

SaveCodesAdapter::SaveCodesAdapter(Platform::IObjectResolver& resolver)
    : SaveCodesAdapter(resolver.Resolve<ISaveExchangeManager>()) {}

Platform::Task<ICodesAdapter::Results> SaveCodesAdapter::ApplyCodeReward(Platform::JsonValue data) {
    if (!data.is_object()) co_return Results();
    if (data.contains(ImportKey)) {
        const Common::Utils::AsyncResult<> imported =
            co_await exchange_->Import(AsText(data.at(ImportKey)));
        if (imported.Success()) co_return Results();
        Platform::Log::Info(Tag + "Import by code failed: " + imported.ToString());
    }
    if (data.contains(ExportKey)) {
        const Common::Utils::AsyncResult<> exported =
            co_await exchange_->Export(AsText(data.at(ExportKey)));
        if (!exported.Success()) {
            Platform::Log::Info(Tag + "Export by code failed: " + exported.ToString());
        }
    }
    co_return Results();
}

}  // namespace ZazeZode::Core
