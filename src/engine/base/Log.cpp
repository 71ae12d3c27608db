/*
 * Sends formatted messages to one spdlog logger on standard error, which is built on first use and
 * drops what lies below its level.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

/// It becomes the default logger too, so that nothing in the process logs to standard output.
spdlog::logger& logger() {
    // Built once, since spdlog throws when a second logger is registered under the same name.
    static const auto instance = [] {
        auto created = spdlog::stderr_color_mt("engine");
        created->set_pattern("%T.%e %^%l%$: %v");
        created->set_level(spdlog::level::warn);
        spdlog::set_default_logger(created);
        return created;
    }();
    return *instance;
}

spdlog::level::level_enum severityOf(Level level) {
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

} // namespace

void setVerbose(bool verbose) {
    logger().set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    // Tested before formatting, so that a message below the level costs no text building.
    if (logger().should_log(severityOf(level)))
        logger().log(severityOf(level), fmt::vformat(format, args));
}

} // namespace engine::log
