#pragma once

#include <fmt/core.h>

namespace engine::log {

/// `Info` is the game's running commentary, shown only when verbose. Everything goes to standard error.
enum class Level { Info, Warning, Error };

void setVerbose(bool verbose);
void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace engine::log
