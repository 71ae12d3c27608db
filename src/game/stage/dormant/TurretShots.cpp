/*
 * Takes the shots that turrets have queued, launches them, steers the homing ones and deals with
 * those that reach a wall. enemyFireLoop empties the queues, and launchTurretShot files each shot
 * by its tag in the list of the pass that will move it, and in a second list as an enemy or an
 * enemy shot. The wall checks put a shot where it wanted to go and pass a hit to burstOnWall,
 * which does the damage, may throw shrapnel and then removes the shot. They return true in that
 * case, and the caller must not go on using the shot.
 */
#include "game/actors/dormant/FireableBase.h"
#include "game/core/GameManager.h"
#include "game/stage/CombatRules.h"
#include "game/stage/HelloWorld.h"

// The frame runs these passes, but no room has a turret to give them work.

namespace zorp {
namespace {

// Variants of shots.
constexpr int kPlainShrapnel = 31;
// A physics shot with this variant is spared when launchTurretShot overwrites the variant with the
// turret's tag.
constexpr int kKeepsItsVariant = 37;
constexpr int kShortChaser = 93;
constexpr int kRocket = 94;
constexpr int kClusterPiece = 95;
constexpr int kCluster = 96;

// Tags.
constexpr int kMarchingOrder = 7;
constexpr int kDroneTurret = 55;

constexpr int kDegreesPerTurn = 2;
constexpr int kBlastRadius = 50;

constexpr bool blasts(int variant) {
    return variant == 4 || variant == 15;
}

void flashAtMuzzle(Node* world, Movable* shot) {
    Sprite* flash = world->addChild(HelloWorld::getLight());
    flash->setPosition(shot->position());
    flash->setColor({250, 100, 100});
    flash->runAction(sequence(delay(0.1f), removeSelf()));
    // A shot stretched unevenly keeps its shape; the others are brought to their full size.
    if (shot->scaleX() == shot->scaleY())
        shot->runAction(scaleTo(0.2f, 1));
}

void turnTowardTarget(Movable* shot) {
    const float off =
        GameManager::getAngle(shot->position(), shot->m_target->position()) + 180 - shot->m_flightAngle;
    // Picks the shorter way round, also across zero: flying at 350 toward 10, off is -340, so the
    // angle grows to 352 rather than shrinking by 340.
    const bool anticlockwise = (off > 0 && off < 180) || off < -180;
    const int angle = shot->m_flightAngle + (anticlockwise ? kDegreesPerTurn : -kDegreesPerTurn);
    shot->setRotation(-angle);
    // Brings the angle back to 0 to 359: 361 becomes 1, and -1 becomes 359. The second addition is
    // needed because the remainder of a negative number is negative.
    shot->m_flightAngle = (angle % 360 + 360) % 360;
    // Heading left, the picture would be upside down without the flip.
    shot->setFlippedY(shot->m_flightAngle > 90 && shot->m_flightAngle < 270);
}

} // namespace

void HelloWorld::enemyFireLoop(float) {
    for (EnemyBase* unit : m_turrets) {
        auto* turret = dynamic_cast<FireableBase*>(unit);
        if (!turret)
            continue;
        // The queue is emptied before the walk, so no shot is launched twice.
        for (Movable* shot : std::exchange(turret->m_queuedShots, {})) {
            flashAtMuzzle(this, shot);
            // This tag is an order rather than a shot: the turret joins the moving units, and its
            // queue ends there.
            if (shot->tag() == kMarchingOrder) {
                m_movingUnits.push_back(turret);
                break;
            }
            launchTurretShot(turret, shot);
        }
    }
}

void HelloWorld::launchTurretShot(EnemyBase* turret, Movable* shot) {
    bool canBeShotDown = false;
    switch (static_cast<ShotTag>(shot->tag())) {
    case ShotTag::Physics:
        m_physicsShots.push_back(shot);
        if (shot->m_variant != kKeepsItsVariant)
            shot->m_variant = turret->tag();
        break;
    case ShotTag::Custom: m_customShots.push_back(shot); break;
    case ShotTag::Straight: m_straightShots.push_back(shot); break;
    case ShotTag::Homing:
        m_homingShots.push_back(shot);
        // Without a target, chasingMissileUpdate stops steering, so after 2 seconds the shot flies
        // straight on.
        if (shot->m_variant == kShortChaser)
            shot->runAction(sequence(delay(2), call([shot] { shot->m_target = nullptr; })));
        canBeShotDown =
            turret->tag() == kDroneTurret || shot->m_variant == kShortChaser || shot->m_variant == kRocket;
        break;
    // A shot with some other tag joins no list and is not added to the scene.
    default: return;
    }
    // A node can have only one parent, so a shot already in the scene stays where it is.
    if (!shot->parent())
        m_batchNode->addChild(shot);
    // Among the enemies the shot can be a target itself. That takes both the flag and a shot that
    // really is an EnemyBase; otherwise it is an ordinary enemy shot.
    if (auto* drone = dynamic_cast<EnemyBase*>(shot); drone && canBeShotDown)
        m_enemies.push_back(drone);
    else
        m_enemyShots.push_back(shot);
}

void HelloWorld::chasingMissileUpdate(float dt) {
    // Walks a copy, because a hit takes the shot out of the real list. That is why this pass,
    // unlike those over straight and custom shots, can go on after a hit.
    for (Movable* shot : RefList<Movable>(m_homingShots)) {
        if (shot->tag() == toInt(ShotTag::Homing) && shot->m_target)
            turnTowardTarget(shot);
        shot->updatePositionForStraight(dt);
        checkForAndResolveCollisionsForMissile(shot);
    }
}

// Tests a single point, the shot's position, whereas checkMovableMissileCollision tests its whole
// box against nine cells.
bool HelloWorld::checkForAndResolveCollisionsForMissile(Movable* shot) {
    shot->setPosition(shot->m_desiredPosition);
    if (isWay(getTileAtPosition(shot->position(), LayerTag::Stage, m_tileMap)))
        return false;
    burstOnWall(shot);
    return true;
}

bool HelloWorld::checkMovableMissileCollision(Movable* shot) {
    // The shot's own cell and its four direct neighbours come before the corners, so a corner
    // counts only when none of those is hit.
    constexpr Cell kAround[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    const Cell centre = getCoordinateFromPosition(shot->m_desiredPosition);
    const Rect box = shot->collisionBoundingBox();
    for (const Cell offset : kAround) {
        const Cell cell{centre.x + offset.x, centre.y + offset.y};
        const Rect tile = tileRectFromTileCoords(cell);
        const Rect overlap = intersection(tile, box);
        if (isWay(m_stageLayer->tileAt(cell)) || overlap.width <= 0 || overlap.height <= 0)
            continue;
        const Vec2 away = box.centre() - tile.centre();
        // Pushes the shot out by the smaller overlap, away from the tile's centre: an overlap 4
        // wide and 10 high moves it 4 sideways.
        shot->m_desiredPosition += overlap.width < overlap.height
                                       ? Vec2(std::copysign(overlap.width, away.x), 0)
                                       : Vec2(0, std::copysign(overlap.height, away.y));
        shot->setPosition(shot->m_desiredPosition);
        burstOnWall(shot);
        return true;
    }
    shot->setPosition(shot->m_desiredPosition);
    return false;
}

// The shot is removed last, since its variant, strength and tag are read until then. A cluster
// throws a cluster piece, that piece throws plain shrapnel, and plain shrapnel throws nothing, so
// the chain ends.
void HelloWorld::burstOnWall(Movable* shot) {
    const Vec2 spot = shot->position();
    if (splashes(shot->m_variant))
        splashDemage(spot, kSplashRadius, shot->m_hp / 2);
    if (blasts(shot->m_variant))
        splashDemage(spot, kBlastRadius, shot->m_hp);
    if (shot->m_variant == kCluster)
        throwShrapnel(spot, 200, kClusterPiece, 20);
    if (shot->m_variant == kClusterPiece)
        throwShrapnel(spot, 100, kPlainShrapnel, 10);

    if (shot->tag() == toInt(ShotTag::Custom))
        missileMoveDone(shot);
    else
        removeShot(shot);
}

// The piece starts a little way along its heading instead of at the burst itself. It joins the
// straight shots, which move it, and the enemy shots.
void HelloWorld::throwShrapnel(Vec2 from, int speed, int variant, float lead) {
    Movable* piece = Movable::createMovable(ShotTag::Straight, 1, speed, "bombSmallEffect0.png");
    piece->m_variant = variant;
    piece->m_flightAngle = truncated(GameManager::getAngle(position(), from));
    piece->setPosition(from + headingOf(piece->m_flightAngle) * lead);
    m_batchNode->addChild(piece);
    m_straightShots.push_back(piece);
    m_enemyShots.push_back(piece);
}

} // namespace zorp
