/*
 * Points the engine's font lookup at faces named by the build: a default text face, and a pixel
 * face behind two aliases and the fallback.
 */
#include "desktop/InstalledFonts.h"

#include "desktop/BuildSettings.h"
#include "engine/text/Fonts.h"

namespace desktop {

void useInstalledFonts() {
    engine::Fonts& fonts = engine::fonts();
    // "visitor1.ttf", "GodoB.ttf" and every other text face.
    fonts.setDefault({build::kTextFont});
    for (const char* pixelFace : {"bitdust1.ttf", "bitdust2.ttf"})
        fonts.alias(pixelFace, {.file = build::kPixelFont, .embolden = true});
    fonts.setFallback({build::kPixelFont});
}

} // namespace desktop
