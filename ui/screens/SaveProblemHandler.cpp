#include "ui/screens/SaveProblemHandler.h"

#include <string>

namespace ZazeZode::UI {

Platform::Task<Core::ErrorHandleResult> SaveProblemHandler::Execute(
    Common::Utils::AsyncResult<> /*result*/) {
    auto text = [this](const char* term) {
        return localization_ ? localization_->Get(term).value_or(term) : std::string(term);
    };
    Platform::Task<Core::ErrorHandleResult> answer = ShowAndRetry(
        std::make_shared<const ErrorScreenParam>(text(TitleTerm), text(DescriptionTerm)));
    co_return co_await std::move(answer);
}

}  // namespace ZazeZode::UI
