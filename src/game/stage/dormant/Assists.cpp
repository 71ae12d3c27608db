// Help for the player: an aim that finds monsters, a magnet for coins, and arrows to what is out of sight.

#include "game/core/GameManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

// findTarget compares this with the horizontal plus the vertical distance, not with the straight
// line.
constexpr float kAimRange = 200;
constexpr float kMagnetRange = 80;
// The most that a coin moves along each axis in one call.
constexpr float kMagnetPull = 2;
constexpr Vec2 kMagnetOnHero{8, 16};

/// How much of the view's rim the console covers.
constexpr float kBezel = 30;
constexpr float kArrowLength = 48;

struct Signpost {
    PickupType type;
    std::string_view icon;
    float scale;
};

constexpr Signpost kSignposts[] = {
    {PickupType::Star, "star.png", 4},
    {PickupType::Key, "key.png", 4},
    {PickupType::Door, "door.png", 2},
};

// By its type: a dropped coin's tag is its worth.
bool isMoney(const Movable* pickup) {
    const PickupType type = pickup->m_unitType.asPickup();
    return type == PickupType::Coin || type == PickupType::CoinPack || type == PickupType::Piece;
}

const Signpost* signpostFor(const Movable* pickup) {
    const auto* found = std::ranges::find(kSignposts, pickup->m_unitType.asPickup(), &Signpost::type);
    // A door gets a signpost only while it is visible; a star or a key does so regardless.
    const bool wanted =
        found != std::end(kSignposts) && (found->type != PickupType::Door || pickup->isVisible());
    return wanted ? found : nullptr;
}

/// Where the line from the middle of the rectangle to a point outside it crosses its rim.
Vec2 rimToward(const Rect& rect, Vec2 point) {
    const Vec2 way = point - rect.centre();
    // The larger ratio tells which side is crossed first. For a rectangle of 200 by 100 and a
    // point 300 right of and 50 above its centre, the ratios are 1.5 and 0.5, so the way is
    // divided by 3 and ends 100 to the right, on the rim. The point must not be the centre itself,
    // or this divides by zero.
    return rect.centre() + way / (2 * std::max(std::abs(way.x) / rect.width, std::abs(way.y) / rect.height));
}

} // namespace

float HelloWorld::autoTargeting() const {
    if (const EnemyBase* target = m_autoTarget ? findTarget(kAimRange) : nullptr)
        return GameManager::getAngle(target->position(), m_player->position());
    return m_player->m_flipped ? 0 : 180;
}

EnemyBase* HelloWorld::findTarget(float range) const {
    EnemyBase* nearest = nullptr;
    for (EnemyBase* monster : m_enemies) {
        const Vec2 offset = monster->position() - m_player->position();
        const float distance = std::abs(offset.x) + std::abs(offset.y);
        // Lowering range at each hit lets only nearer monsters pass after it; of two equally near,
        // the first in the list stays.
        if (!monster->m_untargetable && distance < range) {
            nearest = monster;
            range = distance;
        }
    }
    return nearest;
}

void HelloWorld::coinMagnet() {
    // A gap of (5, -1) moves the coin by (2, -1), so the last step lands on the spot without
    // overshooting.
    const auto pull = [](float gap) { return std::clamp(gap, -kMagnetPull, kMagnetPull); };
    for (Movable* pickup : m_pickups) {
        const Vec2 gap = m_player->position() + kMagnetOnHero - pickup->position();
        if (isMoney(pickup) && gap.length() < kMagnetRange)
            pickup->setPosition(pickup->position() + Vec2{pull(gap.x), pull(gap.y)});
    }
}

void HelloWorld::updateIndicators() {
    // The marks are made anew at each call, so the old ones go first; the exchange leaves the list
    // empty for addMark to fill.
    std::ranges::for_each(std::exchange(m_indicators, {}), &Node::removeFromParent);
    const auto addMark = [this](std::string_view picture, float scale, Vec2 position) {
        auto* mark = game().getHudLayer()->addChild(make<Sprite>(picture), hudOrder::kStatusPanel + 1);
        mark->setScale(scale);
        mark->setPosition(position);
        m_indicators.emplace_back(mark);
        return mark;
    };

    const Rect view = gameView().inset(kBezel, kBezel);
    for (const Movable* pickup : m_pickups) {
        const Signpost* signpost = signpostFor(pickup);
        // Pickups are placed in the layer, while the view is measured on the screen.
        const Vec2 onScreen = toScreen().apply(pickup->position());
        if (!signpost || view.contains(onScreen))
            continue;
        const Vec2 rim = rimToward(view, onScreen);
        const auto inFromRim = [&](float distance) {
            // Goes from the rim toward the centre: the arrow sits 24 in, and the icon 81.6 in,
            // behind it.
            return GameManager::getMovedPoint(rim, view.centre(), distance);
        };
        addMark("blueArrow.png", 0.5f, inFromRim(kArrowLength / 2))
            ->setRotation(-GameManager::getAngle(onScreen, view.centre()));
        GameManager::makeItSiluk(addMark(signpost->icon, signpost->scale, inFromRim(kArrowLength * 1.7f)));
    }
}

} // namespace zorp
