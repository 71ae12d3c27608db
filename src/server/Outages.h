#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace server {

enum class Access { Read, Write };

/// Tells the log when the requests of one kind begin to fail and when they work again, and nothing between:
/// a full disk would otherwise write a line for every score that it refuses. Reads that still work say
/// nothing of writes that fail. Not safe to share between threads.
class Outages {
public:
    void failed(Access access, std::string_view why);
    void succeeded(Access access);

private:
    struct Outage {
        bool isOn = false;
        std::int64_t refused = 0;
    };
    std::array<Outage, 2> m_outages;
};

} // namespace server
