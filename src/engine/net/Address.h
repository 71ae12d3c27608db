#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An http or https address taken apart.
struct Address {
    bool secure = false;
    /// Without the brackets of an IPv6 address.
    std::string host;
    int port = 0;
    /// The path and the query, without the fragment; never empty.
    std::string target;
};

/// Gives nothing for another scheme, or an address with spaces or control characters in it.
std::optional<Address> parseAddress(std::string_view text);

/// Where a redirect from `from` to `location` leads, `location` being whole or relative.
std::string resolveAddress(const Address& from, std::string_view location);

struct Proxy {
    /// Empty for none.
    std::string host;
    int port = 0;
    std::string user;
    std::string password;
};

/// The proxy that the environment names for this address: none for a loopback host or one in no_proxy, and
/// otherwise http_proxy (only in lower case), https_proxy or all_proxy. Gives nothing when the proxy is one
/// that cannot be spoken to, rather than going around it.
std::optional<Proxy> proxyFor(const Address& address);

} // namespace engine
