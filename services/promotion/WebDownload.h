#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Modules::TWGames {

// A plain GET of an http or https address through the current web client, its answer kept
// in memory up to maxBytes. Any other address, no client, a failed transfer or an answer
// too large fails with code -1 and the reason.
Platform::Task<Common::Utils::AsyncResult<std::vector<std::uint8_t>>> WebDownload(
    std::string url, std::int32_t timeoutSeconds, std::size_t maxBytes);

}  // namespace ZazeZode::Modules::TWGames
