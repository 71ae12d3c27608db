/*
 * Holds the fixed table of what a room can contain, and looks its entries up by name. An entry's
 * kind picks the layer of the map, and its code is the number written there.
 */
#include "bake/rooms/Things.h"

#include <algorithm>

namespace bake {
namespace {

using enum Thing::Kind;

// Codes go into the layers unchanged, beside the ids of painted tiles, which start at 257; a code
// must stay below that to keep its meaning. The kind decides the rest: "wolf" is a Monster, so 77
// goes into the unit layer, while "greenTree" is Litter, so 27 goes into the deco layer. The two
// last fields matter only where a name will not do: "dragon" becomes the unit "red_dragon_head"
// and is shown by the frame "dragonBody".
constexpr Thing kThings[] = {
    {"slime", 108, Monster},
    {"eyed slime", 79, Monster},
    {"wolf", 77, Monster},
    {"goblin", 176, Monster},
    {"sword goblin", 186, Monster, "goblin"},
    {"archer goblin", 187, Monster, "goblin"},
    {"skull", 191, Monster},
    {"rat", 154, Monster},
    {"baby falcon", 155, Monster},
    {"baby yeti", 156, Monster},
    {"baby ice golem", 157, Monster},
    {"baby horny yeti", 158, Monster},
    {"child falcon", 159, Monster},
    {"child yeti", 160, Monster},
    {"child ice golem", 170, Monster},
    {"child horny yeti", 171, Monster},
    {"snake", 172, Monster},
    {"harpy", 173, Monster},
    {"mutated green onion", 174, Monster},
    {"mutated tomato", 175, Monster},
    {"baby franky", 188, Monster},
    {"spider", 189, Monster},
    {"mutated big green onion", 190, Monster},
    {"adult ice golem", 192, Monster},
    {"adult falcon", 202, Monster},
    {"adult yeti", 203, Monster},
    {"adult horny yeti", 204, Monster},
    {"giant franky", 205, Monster},
    {"dragon", 126, Monster, "red_dragon_head", "dragonBody"},

    {"sword man", 124, Ally},
    {"archer", 125, Ally},
    {"wizard", 109, Ally},
    {"hammer man", 93, Ally},
    {"nurse", 94, Ally},

    {"edie", 45, Character},
    {"peter", 46, Character},
    {"hustle", 47, Character},
    {"alchy", 48, Character},
    {"quest girl", 96, Character},
    {"fairy", 107, Character},
    {"john", 110, Character},
    {"doctor", 111, Character},
    {"quest boy", 112, Character},
    {"floppy disk", 127, Character},
    {"smith", 128, Character},
    {"yoda", 137, Character},
    {"sam", 143, Character},
    {"smith jr", 144, Character},
    {"doggy", 153, Character},

    {"spikeWall", 63, Trap},
    {"hiddenSpike", 78, Trap},
    {"swingAxe", 80, Trap, "", "doubleAxe"},
    {"flyingKnife", 95, Trap, "", "spikeWheel"},

    {"springAdin", 29, Sprite},
    {"weaponSign", 142, Sprite},

    {"door", 123, Door},
    {"dungeonEntrance", 121, Entrance},
    {"arrival", 138, Arrival},
    {"hero", 106, Hero},
    {"blocker", 61, Blocker},
    {"switch", 62, Switch, "", "trigger"},
    {"wingBall", 64, Pickup},

    {"rock1", 11, Litter},
    {"rock0", 12, Litter},
    {"greenTree", 27, Litter},
    {"flower", 28, Litter},
    {"greenGrass", 30, Litter},
    {"tinyRock", 31, Litter},

    {"woodBox", 74, Obstacle},
    {"chestBox", 75, Obstacle},
    {"column", 76, Obstacle},
    {"rock", 92, Obstacle},
    {"thinTree", 89, Obstacle},
    {"tree", 105, Obstacle},

    {"pot", 90, Pot},
    {"evilTree", 88, EvilTree},
};

} // namespace

// The match is exact, capitals and spaces included. The pointer leads into the table itself, so it
// stays valid for the whole run and nobody has to free it. The search takes the first match, so a
// second entry of the same name would never be found.
const Thing* findThing(std::string_view name) {
    const auto found = std::ranges::find(kThings, name, &Thing::name);
    return found == std::end(kThings) ? nullptr : found;
}

} // namespace bake
