#pragma once

namespace desktop {

/// Resolves the font names that the game asks for to the faces installed on this machine.
void useInstalledFonts();

} // namespace desktop
