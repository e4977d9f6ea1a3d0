#pragma once
// The closed table of screen actions that tutorial steps may call by name. Each action class
// enters once, under the full name of its class (the name the design data stores), with its
// action methods by name:
//
//   registry.Register<MainTutorialAction>()
//       .Method("ShowBunker", "Показать бункер", &MainTutorialAction::ShowBunker);
//
// An action method takes its arguments as std::shared_ptr<T> (T a class of the design data's
// arguments, or an interface they have) and returns nothing or a Platform::Task<>. A call
// checks the count and the class of every argument first: a misfit, a missing argument or a
// failure thrown by the method is a failed result, never a call with the wrong objects.

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "platform/async/ExceptionMessage.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"
#include "platform/engine/Node.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/BaseTutorialAction.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace ZazeZode::Modules::Tutorial::Screens {

class TutorialActionRegistry {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialActionRegistry,
                "ZazeZode.Modules.Tutorial")

public:
    using Result = Common::Utils::AsyncResult<>;
    using Arguments = std::vector<std::shared_ptr<ITutorialArgument>>;

    struct ActionMethod {
        std::string Name;
        // What the tools list the method as.
        std::string Title;
        std::size_t ParameterCount = 0;
        // The action is of the class the method belongs to.
        std::function<Platform::Task<Result>(BaseTutorialAction& action, Arguments arguments)> Call;
    };

    struct Action {
        // "Namespace.Class"
        std::string Name;
        std::string ShortName;
        // The action's component on the object, or null.
        BaseTutorialAction* (*Find)(const Platform::Node& node) = nullptr;
        std::vector<ActionMethod> Methods;

        const ActionMethod* FindMethod(std::string_view name) const {
            for (const ActionMethod& method : Methods) {
                if (method.Name == name) return &method;
            }
            return nullptr;
        }
    };

    template <class TAction>
    class Registration {
    public:
        explicit Registration(Action& action) : action_(&action) {}

        template <class R, class... Args>
        Registration& Method(std::string name, std::string title,
                             R (TAction::*method)(std::shared_ptr<Args>...)) {
            static_assert(std::is_void_v<R> || std::is_same_v<R, Platform::Task<>>,
                          "an action method returns nothing or a Platform::Task<>");
            for (ActionMethod& existing : action_->Methods) {
                if (existing.Name == name) return *this;
            }
            action_->Methods.push_back({std::move(name), std::move(title), sizeof...(Args),
                                        [method](BaseTutorialAction& action, Arguments arguments) {
                                            return CallMethod(static_cast<TAction&>(action), method,
                                                              std::move(arguments),
                                                              std::index_sequence_for<Args...>());
                                        }});
            return *this;
        }

    private:
        Action* action_;
    };

    // Registering a class again adds to its methods.
    template <class TAction>
    Registration<TAction> Register() {
        static_assert(std::is_base_of_v<BaseTutorialAction, TAction>,
                      "an action derives BaseTutorialAction");
        const std::string name = Platform::TypeNameOf<TAction>().FullName();
        for (Action& action : actions_) {
            if (action.Name == name) return Registration<TAction>(action);
        }
        Action& added = actions_.emplace_back();
        added.Name = name;
        added.ShortName = std::string(Platform::TypeNameOf<TAction>().name);
        added.Find = [](const Platform::Node& node) -> BaseTutorialAction* {
            return node.GetComponent<TAction>();
        };
        return Registration<TAction>(added);
    }

    // Null for a name no class was registered under.
    const Action* FindAction(std::string_view name) const {
        for (const Action& action : actions_) {
            if (action.Name == name) return &action;
        }
        return nullptr;
    }

    // In the order registered, for the tools.
    const std::deque<Action>& Actions() const { return actions_; }

private:
    template <class TAction, class R, class... Args, std::size_t... I>
    static Platform::Task<Result> CallMethod(TAction& action,
                                             R (TAction::*method)(std::shared_ptr<Args>...),
                                             Arguments arguments, std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(Args)) {
            co_return Result::Failure(-1, "The method takes " + std::to_string(sizeof...(Args)) +
                                              " arguments, the step gives " +
                                              std::to_string(arguments.size()));
        }
        std::tuple<std::shared_ptr<Args>...> typed{
            std::dynamic_pointer_cast<Args>(arguments[I])...};
        std::string misfit;
        (CheckArgument<Args>(I, arguments[I], std::get<I>(typed) != nullptr, misfit), ...);
        if (!misfit.empty()) co_return Result::Failure(-1, misfit);
        // The component may go with its screen while the method's task runs.
        std::shared_ptr<Platform::Component> keep = action.shared_from_this();
        try {
            if constexpr (std::is_void_v<R>) {
                (action.*method)(std::get<I>(std::move(typed))...);
            } else {
                co_await (action.*method)(std::get<I>(std::move(typed))...);
            }
        } catch (const Platform::OperationCanceledException&) {
            throw;
        } catch (...) {
            co_return Result::Failure(
                -1, Platform::Internal::ExceptionMessage(std::current_exception()));
        }
        co_return Result();
    }

    // Notes the first argument that is missing or of another class.
    template <class Arg>
    static void CheckArgument(std::size_t index, const std::shared_ptr<ITutorialArgument>& given,
                              bool fits, std::string& misfit) {
        if (fits || !misfit.empty()) return;
        misfit = "Argument " + std::to_string(index) + " must be a " +
                 Platform::DescribeType<Arg>() + ", the step gives " +
                 (given ? Platform::DescribeType(typeid(*given)) : std::string("none"));
    }

    std::deque<Action> actions_;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
