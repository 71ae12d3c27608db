#pragma once

#include <string>

namespace zorp {

/// The addresses that the game is started with.
struct Settings {
    /// Scheme, host and port, with no trailing slash.
    std::string serverUrl;
    std::string storeUrl;
    std::string communityUrl;
};

} // namespace zorp
