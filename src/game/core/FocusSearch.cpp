// Where the pad takes a screen's cursor.

#include "game/core/GameManager.h"

namespace zorp {
namespace {

// A smaller step finds thinner nodes, at the price of more probes.
constexpr float kProbeStep = 10;
// A higher tag keeps a sibling out of the cursor's reach.
constexpr int kLastSelectableTag = 100;

struct Entry {
    Node* node;
    Rect box;
};

bool isSelectable(const Node& node) {
    if (node.tag() > kLastSelectableTag || !node.isVisible())
        return false;
    // The types must match exactly: a class derived from Button or Text is not selectable. A plain
    // Text counts only while it takes touches.
    return typeid(node) == typeid(Button) ||
           (typeid(node) == typeid(Text) && static_cast<const Text&>(node).isTouchEnabled());
}

/// The siblings that the cursor could move to, measured once for the thousands of probes of a search.
std::vector<Entry> entriesBeside(const Node* current) {
    std::vector<Entry> entries;
    // Without a current node or a parent the list stays empty, and each search built on it ends in
    // null.
    if (current && current->parent())
        for (Node* sibling : current->parent()->children())
            if (sibling != current && isSelectable(*sibling))
                entries.push_back({sibling, sibling->boundingBox()});
    return entries;
}

Node* entryAt(const std::vector<Entry>& entries, Vec2 point) {
    // Where boxes overlap, the earlier child wins.
    const auto found =
        std::ranges::find_if(entries, [point](const Entry& entry) { return entry.box.contains(point); });
    return found == entries.end() ? nullptr : found->node;
}

/// How far it is to the edge of the area, going that way.
float roomAhead(Vec2 point, Direction direction, Size area) {
    switch (direction) {
    case Direction::Up: return area.height - point.y;
    case Direction::Right: return area.width - point.x;
    case Direction::Down: return point.y;
    case Direction::Left: return point.x;
    // No direction means no room, which ends the loop in probe before its first step.
    default: return -1;
    }
}

Node* probe(const std::vector<Entry>& entries, Vec2 point, Direction direction, Size area) {
    // The point moves before it is tested, so the start itself is never probed and the last probe
    // may lie just outside. In an area 640 wide, going right from 635 probes 645 and then stops.
    while (roomAhead(point, direction, area) >= 0) {
        point += stepOf(direction) * kProbeStep;
        if (Node* hit = entryAt(entries, point))
            return hit;
    }
    return nullptr;
}

} // namespace

Node* GameManager::getNodeAtThisPoint(Vec2 point, Node* current) {
    return entryAt(entriesBeside(current), point);
}

Node* GameManager::findWithDirect(Vec2 point, Direction direction, Node* current) const {
    return probe(entriesBeside(current), point, direction, m_visibleSize);
}

// Straight ahead first; then sideways, from points further and further ahead.
Node* GameManager::findNeighbour(Node* current, Direction direction) const {
    const auto entries = entriesBeside(current);
    if (entries.empty())
        return nullptr;
    Vec2 point = current->position();
    Node* hit = probe(entries, point, direction, m_visibleSize);
    if (hit)
        return hit;

    // Going up or down, the side probes run left and right; going left or right, they run up and
    // down.
    const bool vertical = stepOf(direction).x == 0;
    const auto sides =
        vertical ? std::array{Direction::Left, Direction::Right} : std::array{Direction::Up, Direction::Down};
    // Going down from (300, 200), the first line searched is y = 190, to the left edge and then to
    // the right one, and the next is y = 180. The nearest line with a fitting node wins, and on
    // one line left comes before right and up before down.
    while (roomAhead(point, direction, m_visibleSize) > 0) {
        point += stepOf(direction) * kProbeStep;
        for (const Direction side : sides) {
            hit = probe(entries, point, side, m_visibleSize);
            // A side probe may meet a node level with the current one, which would be no progress
            // in the wanted direction. Going up or down, a hit must therefore differ in y,
            // otherwise in x.
            if (hit && (vertical ? hit->y() != current->y() : hit->x() != current->x()))
                return hit;
        }
    }
    return hit;
}

} // namespace zorp
