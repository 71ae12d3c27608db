#pragma once

#include "engine/Engine.h"

/// The driver's answers as JSON text.
namespace drive {

std::string toJson(const engine::Store::Value& value);
std::string toJson(const std::vector<std::string>& texts);
/// The node and everything in it.
std::string toJson(const engine::Node& node);

} // namespace drive
