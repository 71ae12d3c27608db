/*
 * Turns the lines that define symbols into a room's legend and looks the symbols up by key.
 * Legend::define hands a line to readSymbol, whose keyword chooses between terrain, with a look
 * built up option by option, and a thing, which has only a key and a name. The looks hold pointers
 * to the gallery's pictures, so the gallery must outlive the legend.
 */
#include "bake/rooms/Legend.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

char readKey(Arguments& line) {
    const std::string& word = line.word();
    if (word.size() != 1)
        line.line().fail(fmt::format("\"{}\" is not a single character", word));
    return word.front();
}

// The list is a single word cut at its commas, so "a,b" gives two pictures in that order.
std::vector<const Image*> readPictureList(Arguments& line, const Gallery& gallery) {
    std::vector<const Image*> pictures;
    std::istringstream names(line.word());
    for (std::string name; std::getline(names, name, ',');)
        pictures.push_back(&gallery.image(name, line.line()));
    return pictures;
}

// Reads one option and the words that belong to it. A repeated option replaces the earlier value.
// The options stand and crowd share one list, so the later of the two decides both the pictures
// and the density.
void readOption(Symbol& symbol, Arguments& line, const Gallery& gallery) {
    const auto picture = [&] { return &gallery.image(line.word(), line.line()); };
    Look& look = symbol.look;
    const std::string& option = line.word();
    if (option == "on") {
        symbol.on = readKey(line);
    } else if (option == "fill") {
        look.fill = picture();
    } else if (option == "rim") {
        look.rim = picture();
    } else if (option == "sides") {
        look.sides = picture();
    } else if (option == "top") {
        look.top = picture();
    } else if (option == "foot") {
        look.foot = picture();
    } else if (option == "round") {
        look.round = line.extent();
    } else if (option == "rough") {
        look.rough = line.extent();
    } else if (option == "shadow") {
        look.shadow = line.colour();
    } else if (option == "scatter") {
        // The number comes before the list: "scatter 7 a,b" sets scatterOneIn to 7 and lists two
        // pictures.
        look.scatterOneIn = line.extent();
        look.scatter = readPictureList(line, gallery);
    } else if (option == "stand" || option == "crowd") {
        look.dense = option == "crowd";
        look.stand = readPictureList(line, gallery);
    } else {
        line.line().fail(fmt::format("unknown option \"{}\"", option));
    }
}

Symbol readTerrain(Symbol::Footing footing, Arguments& line, const Gallery& gallery) {
    Symbol symbol{.key = readKey(line), .footing = footing};
    while (!line.done())
        readOption(symbol, line, gallery);
    return symbol;
}

Symbol readThing(Arguments& line) {
    // No look is read here, so the symbol has no fill and Room::beneath must find the ground under
    // it.
    Symbol symbol{.key = readKey(line)};
    const std::string& name = line.word();
    symbol.thing = findThing(name);
    if (!symbol.thing)
        line.line().fail(fmt::format("the game has no thing called \"{}\"", name));
    return symbol;
}

std::optional<Symbol> readSymbol(Arguments& line, const Gallery& gallery) {
    if (line.accept("ground"))
        return readTerrain(Symbol::Footing::Ground, line, gallery);
    if (line.accept("wall"))
        return readTerrain(Symbol::Footing::Wall, line, gallery);
    if (line.accept("bridge"))
        return readTerrain(Symbol::Footing::Bridge, line, gallery);
    if (line.accept("thing"))
        return readThing(line);
    // No keyword matched, which is no mistake yet: Room::readLine reports the line.
    return std::nullopt;
}

} // namespace

bool Legend::define(Arguments& line, const Gallery& gallery) {
    const auto symbol = readSymbol(line, gallery);
    if (!symbol)
        return false;
    // Replacing in place lets a room restate a symbol from a shared legend without moving it in
    // the painting order. A new key can make the vector grow, which invalidates pointers from
    // find, so take those only once reading is over.
    if (const auto old = std::ranges::find(m_symbols, symbol->key, &Symbol::key); old != m_symbols.end())
        *old = *symbol;
    else
        m_symbols.push_back(*symbol);
    return true;
}

const Symbol* Legend::find(char key) const {
    const auto found = std::ranges::find(m_symbols, key, &Symbol::key);
    return found == m_symbols.end() ? nullptr : &*found;
}

} // namespace bake
