#pragma once
// Everything of the awaitable-task library in one include.

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/async/MainLoop.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/RunOnThreadPool.h"
#include "platform/async/Task.h"
#include "platform/async/WaitUntil.h"
#include "platform/async/WhenAll.h"
#include "platform/async/WhenAny.h"
