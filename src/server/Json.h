#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

inline constexpr auto kJsonType = "application/json";

using Value = std::variant<std::int64_t, std::string>;

struct Member {
    std::string_view name;
    Value value;
};

/// Every answer of the protocol is one flat object or a list of them.
using Object = std::vector<Member>;

std::string jsonObject(const Object& object);
std::string jsonArray(std::span<const Object> objects);
std::string jsonError(std::string text);

} // namespace server
