#include "bake/Oven.h"
#include "bake/art/ContactSheet.h"
#include "bake/art/Pictures.h"
#include "bake/layouts/Layouts.h"
#include "bake/rooms/World.h"
#include "bake/sheets/BakeSheets.h"
#include "bake/sound/Sounds.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    std::string content = "content";
    std::string out = "build/assets";
    std::string contactSheets;

    CLI::App app("Turns Zorp Vale's content into the files that the game loads.");
    app.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Where the assets go");
    app.add_option("--contact-sheets", contactSheets,
                   "Also draw sheets of the art, to look at, into this folder");
    CLI11_PARSE(app, argc, argv);

    try {
        const bake::Oven oven(content, out);
        const bake::Gallery gallery(oven);
        bake::bakePictures(oven, gallery);
        const bake::World world(oven, gallery);
        world.bake(oven);
        bake::bakeLayouts(oven);
        bake::bakeSounds(oven);
        bake::bakeSheets(oven, gallery, world);
        if (!contactSheets.empty()) {
            bake::writeContactSheets(oven, gallery, contactSheets);
            world.writeContactSheets(contactSheets);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
