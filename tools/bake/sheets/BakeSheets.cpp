/*
 * Reads the authored tables and story, runs every check on them, and writes the CSV sheets only
 * once all have passed.
 */
#include "bake/sheets/BakeSheets.h"

#include "bake/rooms/World.h"
#include "bake/sheets/Checks.h"

#include <fmt/format.h>

namespace bake {
namespace {

void writeSheet(const Oven& oven, std::string_view name, std::string_view csv) {
    oven.write(fmt::format("pinecragSheet/{}-Table 1.csv", name), csv);
}

} // namespace

void bakeSheets(const Oven& oven, const Gallery& gallery, const World& world) {
    const Tables tables(oven.content() / "sheets");
    const Story story = readStory(oven.content() / "story");

    // This comes before checkQuests, which reads the last evolution row and so needs that sheet
    // already proved not to be empty.
    checkTables(tables);
    checkQuests(tables);
    checkSupply(tables, world.residents());
    checkTexts(story);
    checkScripts(tables, story);
    checkSprites(tables, gallery);

    for (const auto* sheet : tables.all())
        writeSheet(oven, sheet->name(), sheet->csv());
    writeSheet(oven, "language", languageCsv(story));
}

} // namespace bake
