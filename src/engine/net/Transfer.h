#pragma once

#include "engine/net/Http.h"

#include <stop_token>

namespace engine {

/// Carries out one request, blocking until it is answered, has taken too long or is asked to stop.
HttpResponse transfer(const HttpRequest& request, std::chrono::milliseconds timeout,
                      const std::stop_token& stop);

} // namespace engine
