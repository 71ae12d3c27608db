#include "engine/net/Address.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

constexpr int kHighestPort = 65535;

/// Outside bytes reach the address reader from the settings and, as the Location of a redirect, from any
/// server. An input is an address, and after a line break the place that it redirects to.
class AddressTarget : public Target {
    Inputs seeds() const override {
        return {"http://127.0.0.1:8080/api/leagues?game=zorpvale\n/time", "https://[::1]:443/a/b?c#d\n../e?f",
                "HTTP://Example.COM\n//elsewhere.example:81/x",
                "http://league.example/a/b\nhttps://league.example/c", "http://league.example/a/b\n?page=2"};
    }

    bool feed(std::string_view input) override {
        const std::size_t lineBreak = input.find('\n');
        const auto address = engine::parseAddress(input.substr(0, lineBreak));
        if (!address)
            return false;
        checkTakenApart(*address);
        if (lineBreak != std::string_view::npos) {
            const std::string next = engine::resolveAddress(*address, input.substr(lineBreak + 1));
            if (const auto followed = engine::parseAddress(next))
                checkTakenApart(*followed);
        }
        return true;
    }

    static void checkTakenApart(const engine::Address& address) {
        require(!address.host.empty(), "an address has a host");
        require(address.port > 0 && address.port <= kHighestPort, "a port is one that can be dialled");
        require(address.target.starts_with('/'), "a request's target starts at the root");
        for (const char c : address.host + address.target)
            require(static_cast<unsigned char>(c) > ' ' && c != '\x7f',
                    "no space or control goes on the wire");
    }
};

} // namespace

std::unique_ptr<Target> addressTarget() {
    return std::make_unique<AddressTarget>();
}

} // namespace fuzz
