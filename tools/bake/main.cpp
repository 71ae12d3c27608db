/*
 * Runs the whole bake from the command line. With a record it first compares sources and assets
 * with the last bake and stops if nothing differs. Pictures, rooms, layouts, sounds and sheets
 * follow, and an exception on the way ends the run with its message and status 1.
 */
#include "bake/Oven.h"
#include "bake/Record.h"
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
    std::string record;

    CLI::App app("Turns Zorp Vale's content into the files that the game loads.");
    app.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Where the assets go");
    app.add_option("--contact-sheets", contactSheets,
                   "Also draw sheets of the art, to look at, into this folder");
    app.add_option(
        "--record", record,
        "Keep a record of what the bake read and made in this file, and bake only when something differs "
        "from it: an asset missing, changed or not made by the bake, the content or the baker");
    CLI11_PARSE(app, argc, argv);

    try {
        namespace fs = std::filesystem;
        // On Linux this link leads to the running program, so the baker counts among the sources.
        const fs::path baker = fs::read_symlink("/proc/self/exe");
        std::optional<bake::Record> made;
        if (!record.empty()) {
            made = bake::Record::ofSources(baker, content);
            // The assets go into a copy, as `made` must hold only the sources until the new assets
            // exist.
            bake::Record asItIs = *made;
            asItIs.addAssets(out);
            if (bake::Record::load(record) == asItIs)
                return 0;
            fmt::print("Baking the assets into {}\n", out);
            // The record goes first, so a bake that breaks off leaves none behind to match the
            // next time.
            fs::remove(record);
            fs::remove_all(out);
        }

        const bake::Oven oven(content, out);
        // Built once and shared: the world needs the gallery, and the sheets need both.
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
        if (made) {
            // Assets are listed only after the last one is written.
            made->addAssets(out);
            made->save(record);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
