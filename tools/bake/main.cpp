#include "bake/Oven.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    std::string content = "content";
    std::string out = "build/assets";

    CLI::App app("Turns Zorp Vale's content into the files that the game loads.");
    app.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Where the assets go");
    CLI11_PARSE(app, argc, argv);

    try {
        const bake::Oven oven(content, out);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
