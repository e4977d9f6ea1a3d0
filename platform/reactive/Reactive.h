#pragma once
// Everything of the reactive layer in one include: disposables, observers and observables
// with their operators, subjects, reactive properties and the message bus.

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/DisposableSlot.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/Merge.h"
#include "platform/reactive/MessageBus.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Observer.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
