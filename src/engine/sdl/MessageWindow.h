#pragma once

#include <string>

namespace engine {

/// Shows the words in a small window of their own and waits until the player closes it. Where there is no
/// display to show it on, it does nothing. False when nothing was shown.
bool showMessageWindow(const std::string& title, const std::string& text);

} // namespace engine
