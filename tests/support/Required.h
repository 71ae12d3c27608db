#pragma once

#include <optional>
#include <stdexcept>
#include <string>

/// The value, or an exception that names what is missing, so that the test fails with a reason.
template <class T>
T required(std::optional<T> value, const std::string& what) {
    if (!value)
        throw std::runtime_error(what + " is missing or unreadable");
    return *std::move(value);
}
