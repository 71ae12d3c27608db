/*
 * Takes http and https addresses apart, resolves a location against an address, and chooses a
 * proxy from the environment. `parseAddress` and `proxyFor` share `splitHostPort`, so ports,
 * brackets and lower-casing follow the same rules in both. `resolveAddress` returns text that it
 * has not validated, which `parseAddress` can then check. An empty result means the input was
 * refused, whereas a default `Proxy` means that none applies.
 */
#include "engine/net/Address.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <tuple>

namespace engine {
namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
/// The port of a proxy named without one, as other programs have it.
constexpr int kProxyPort = 1080;
constexpr int kMaxPort = 65535;
constexpr char kDelete = 0x7f;
constexpr int kHexBase = 16;

std::string lower(std::string_view text) {
    std::string result(text);
    // Taken as unsigned because `std::tolower` is undefined for negative values other than EOF.
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

/// Spaces and control characters would break the request line, or add lines of their own to it.
bool isPlain(std::string_view text) {
    // Without the cast, bytes from 0x80 up could be negative and count as control characters.
    return std::ranges::none_of(text,
                                [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == kDelete; });
}

std::optional<int> parsePort(std::string_view digits) {
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The whole text must be the number: "80a" stops early and is refused, as are "", "0" and
    // "65536".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 1 ||
        port > kMaxPort)
        return std::nullopt;
    return port;
}

/// "host", "host:port", "[v6]" or "[v6]:port".
std::optional<std::pair<std::string, int>> splitHostPort(std::string_view authority, int defaultPort) {
    std::string_view host = authority;
    std::string_view rest;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        // "[::1]:8080" gives the host "::1" and the rest ":8080".
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        // An IPv6 address without brackets fails: "::1" leaves an empty host, and "fe80::1" leaves
        // ":1" as its port.
        host = authority.substr(0, colon);
        rest = authority.substr(colon);
    }
    // After a closing bracket only a port may follow, so "[::1]x" is refused. A colon with no
    // digits after it is refused too, by `parsePort`.
    if (host.empty() || (!rest.empty() && !rest.starts_with(':')))
        return std::nullopt;
    const std::optional<int> port = rest.empty() ? defaultPort : parsePort(rest.substr(1));
    if (!port)
        return std::nullopt;
    return std::pair(lower(host), *port);
}

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::string decodePercents(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        int value = 0;
        const char* digits = text.data() + at + 1;
        // A percent sign without two hex digits after it is kept as it stands: "%41%4" becomes
        // "A%4".
        if (text[at] == '%' && at + 2 < text.size() && isHexDigit(digits[0]) && isHexDigit(digits[1])) {
            std::from_chars(digits, digits + 2, value, kHexBase);
            result += static_cast<char>(value);
            at += 2;
        } else {
            result += text[at];
        }
    }
    return result;
}

// A variable set to nothing counts as unset, so the upper-case name is tried next. A null
// `upperName` means there is no second name to try.
const char* environment(const char* lowerName, const char* upperName) {
    const char* value = std::getenv(lowerName);
    if ((value == nullptr || *value == '\0') && upperName != nullptr)
        value = std::getenv(upperName);
    return value == nullptr || *value == '\0' ? nullptr : value;
}

bool isLoopback(const std::string& host) {
    // The digits-and-dots test keeps a name such as "127.example.com" from passing as a loopback
    // address.
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "::1" || (isNumeric && host.starts_with("127."));
}

/// no_proxy lists hosts and domains, split by commas; "*" alone exempts every host.
bool isExempt(const std::string& host) {
    const char* list = environment("no_proxy", "NO_PROXY");
    std::string_view rest = list == nullptr ? "" : list;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string_view entry = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? "" : rest.substr(comma + 1);

        // A blank entry has no first non-space, and `find_first_not_of` then gives npos; the
        // minimum turns that into the entry's length.
        entry.remove_prefix(std::min(entry.find_first_not_of(' '), entry.size()));
        entry = entry.substr(0, entry.find(' '));
        if (entry == "*")
            return true;
        if (entry.starts_with('.'))
            entry.remove_prefix(1);
        if (entry.starts_with('[') && entry.ends_with(']'))
            entry = entry.substr(1, entry.size() - 2);
        const std::string domain = lower(entry);
        if (!domain.empty() && (host == domain || host.ends_with("." + domain)))
            return true;
    }
    return false;
}

} // namespace

std::optional<Address> parseAddress(std::string_view text) {
    const std::size_t separator = text.find("://");
    if (!isPlain(text) || separator == std::string_view::npos)
        return std::nullopt;
    const std::string scheme = lower(text.substr(0, separator));
    Address address;
    address.secure = scheme == "https";
    if (!address.secure && scheme != "http")
        return std::nullopt;

    std::string_view rest = text.substr(separator + 3);
    rest = rest.substr(0, rest.find('#'));
    const std::size_t end = rest.find_first_of("/?");
    // Cut off before the search for "@", which is allowed in a path or query.
    const std::string_view authority = rest.substr(0, end);
    // Credentials are never sent from an address.
    if (authority.find('@') != std::string_view::npos)
        return std::nullopt;
    const auto hostAndPort = splitHostPort(authority, address.secure ? kHttpsPort : kHttpPort);
    if (!hostAndPort)
        return std::nullopt;
    std::tie(address.host, address.port) = *hostAndPort;
    // The target keeps its case and its query, and is made to start with a slash, which
    // `resolveAddress` relies on.
    address.target = end == std::string_view::npos ? "" : rest.substr(end);
    if (!address.target.starts_with('/'))
        address.target.insert(0, "/");
    return address;
}

std::string resolveAddress(const Address& from, std::string_view location) {
    const std::size_t colon = location.find(':');
    // The first character outside the scheme set must be the colon itself, so "/a:b" and
    // "page?t=1:2" count as relative.
    const bool hasScheme = colon != std::string_view::npos && colon > 0 &&
                           std::isalpha(static_cast<unsigned char>(location[0])) != 0 &&
                           location.find_first_not_of(
                               "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.") == colon;
    if (hasScheme)
        return std::string(location);
    const std::string scheme = from.secure ? "https:" : "http:";
    if (location.starts_with("//"))
        return scheme + std::string(location);

    // `splitHostPort` took the brackets off. They must go back on, or the address's own colons
    // would be read as the start of a port.
    const bool isV6 = from.host.find(':') != std::string::npos;
    const std::string origin =
        scheme + "//" + (isV6 ? "[" + from.host + "]" : from.host) + ":" + std::to_string(from.port);
    if (location.starts_with('/'))
        return origin + std::string(location);
    // The query goes first, so that a slash inside it is not mistaken for the end of a directory.
    // From "/a/b?c=/x", the location "d" leads to "/a/d".
    const std::string path = from.target.substr(0, from.target.find('?'));
    if (location.starts_with('?'))
        return origin + path + std::string(location);
    return origin + path.substr(0, path.rfind('/') + 1) + std::string(location);
}

// The variable for the address's own scheme goes before all_proxy. A setting that cannot be used
// gives nothing instead of a default `Proxy`, so the caller can tell it from having no proxy.
std::optional<Proxy> proxyFor(const Address& address) {
    if (isLoopback(address.host) || isExempt(address.host))
        return Proxy{};
    // An upper-case HTTP_PROXY may have been set by a web server from a request's own header.
    const char* named =
        address.secure ? environment("https_proxy", "HTTPS_PROXY") : environment("http_proxy", nullptr);
    if (named == nullptr)
        named = environment("all_proxy", "ALL_PROXY");
    if (named == nullptr)
        return Proxy{};

    std::string_view rest = named;
    if (const std::size_t separator = rest.find("://"); separator != std::string_view::npos) {
        if (lower(rest.substr(0, separator)) != "http")
            return std::nullopt;
        rest.remove_prefix(separator + 3);
    }
    rest = rest.substr(0, rest.find('/'));
    Proxy proxy;
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        const std::string_view credentials = rest.substr(0, at);
        const std::size_t colon = credentials.find(':');
        proxy.user = decodePercents(credentials.substr(0, colon));
        if (colon != std::string_view::npos)
            proxy.password = decodePercents(credentials.substr(colon + 1));
        rest.remove_prefix(at + 1);
    }
    const auto hostAndPort = splitHostPort(rest, kProxyPort);
    if (!isPlain(rest) || !hostAndPort)
        return std::nullopt;
    std::tie(proxy.host, proxy.port) = *hostAndPort;
    return proxy;
}

} // namespace engine
