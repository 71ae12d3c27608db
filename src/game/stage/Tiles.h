#pragma once

#include "game/core/Types.h"

#include <array>

/// What the ids of the rooms' tileset mean to someone walking.
namespace zorp::tile {

/// A set of tile ids that answers in one look-up.
class Set {
public:
    constexpr Set(std::initializer_list<int> ids) {
        for (const int id : ids)
            m_members[id] = true;
    }
    constexpr bool contains(int id) const { return id >= 0 && id < kIdCount && m_members[id]; }

private:
    static constexpr int kIdCount = 257;
    std::array<bool, kIdCount> m_members{};
};

inline constexpr int kEmpty = 0;
/// What any layer reads as beyond the map's edge.
inline constexpr int kOutside = 5;

// A room's ground is one of these two sets; the other is wall there.
inline constexpr Set kGround0{39, 40, 41, 43, 44, 55, 56, 57, 59, 60, 135, 136, 137, 151, 152, 153, 158};
inline constexpr Set kGround1{49, 50, 65, 66, 82, 84, 85, 86, 98, 100, 101, 102, 116, 117, 118};
inline constexpr Set kBridges{21, 37, 53, 135, 136, 137, 151, 152, 153, 168};

/// Every other tile of the deco layer is in the way.
inline constexpr Set kFlatDeco{kEmpty, 122, 241, 242, 243, 244};
inline constexpr int kRaisedBlocker = 138;
inline constexpr int kObstacle = 209;

} // namespace zorp::tile
