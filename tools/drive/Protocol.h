#pragma once

#include "drive/Driver.h"

namespace drive {

/// Carries out one command (docs/driver.md) and gives its answer, one line of JSON without the line's end.
std::string answer(Driver& driver, std::string_view command);

} // namespace drive
