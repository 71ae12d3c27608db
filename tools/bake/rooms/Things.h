#pragma once

#include <string_view>

namespace bake {

/// Something that the game creates where it finds a code in a map's "unit" or "deco" layer.
struct Thing {
    enum class Kind {
        // In the unit layer
        Monster,
        Ally,
        Character,
        Trap,
        Sprite,
        Door,
        Entrance,
        Arrival,
        Hero,
        Blocker,
        Switch,
        Pickup,
        // In the deco layer
        Litter,
        Obstacle,
        Pot,
        EvilTree,
    };

    std::string_view name;
    int code = 0;
    Kind kind = Kind::Sprite;
    /// The name of the unit it becomes, where that differs from `name`.
    std::string_view unit;
    /// The frame that stands for it on a contact sheet, where that cannot be told from its name.
    std::string_view frame;

    bool inDecoLayer() const { return kind >= Kind::Litter; }
    bool isSolid() const { return kind == Kind::Character || kind == Kind::Obstacle || kind == Kind::Pot; }
    bool isUnit() const { return kind == Kind::Monster || kind == Kind::Ally || kind == Kind::Character; }
    std::string_view unitName() const { return unit.empty() ? name : unit; }
};

/// Null when the game knows no such thing.
const Thing* findThing(std::string_view name);

} // namespace bake
