#pragma once

#include "Senses.h"

namespace zorp::bot {

/// Who lives in each room and where its doors lead, read from the baked maps.
class Atlas {
public:
    struct Room {
        /// How many there are of each monster and character.
        std::map<std::string, int> residents;
        /// By the side of the door; `Direction::None` is a dungeon's mouth.
        std::map<Direction, std::string> exits;
    };
    struct Route {
        double seconds = 0;
        Direction firstExit = Direction::None;
    };

    Atlas();

    const Room& room(const std::string& name) const { return m_rooms.at(name); }
    /// Throws when nobody of that name lives anywhere.
    const std::string& homeOf(const std::string& character) const;
    /// To every room that the hero can walk to from where he is, going round the ones too hard for him.
    std::map<std::string, Route> routes() const;

private:
    void read(RoomId id, const std::map<int, std::string>& namesByCode);

    std::map<std::string, Room> m_rooms;
};

/// The share of the hero's health that one blow of the room's worst monster takes.
double dangerOf(const Atlas::Room& room);

} // namespace zorp::bot
