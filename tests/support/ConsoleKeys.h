#pragma once

#include "engine/input/Input.h"

namespace zorp {

/// The keyboard's keys for the console's buttons, as most players press them.
inline constexpr engine::Key kA = engine::Key::J;
inline constexpr engine::Key kB = engine::Key::K;
inline constexpr engine::Key kStart = engine::Key::I;
inline constexpr engine::Key kSelect = engine::Key::U;

} // namespace zorp
