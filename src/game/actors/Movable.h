#pragma once

#include "game/core/Types.h"

namespace zorp {

class HelloWorld;

enum class PickupType {
    Door = 1,
    Coin = 2,
    FieldItem = 10,
    CoinPack = 18,
    Star = 19,
    Heart = 20,
    Key = 21,
    WingBall = 53,
    Food = 75,
    Piece = 76,
};

enum class ShotTag { Physics = 29, Custom = 30, Straight = 31, Homing = 32 };
enum class MissileType { Slash, Arrow, Fire };
enum class WeaponKind { Dagger = 0, Sword = 1, Bow = 25, Wand = 26, Hammer = 27, Niddle = 28, None = 30 };
enum class HeroEffect { Wings = 11, Glow, Sparkles, Sweep };
enum class GroundEffect { Light, Dark };

/// The values of `Movable::m_auraType` that draw something.
inline constexpr int kSmokeAura = 1;
inline constexpr int kBurstAura = 2;

/// What an actor is. Units, pickups and shots number their kinds apart; the list an actor is in tells which.
struct ActorKind {
    int number = 0;

    constexpr ActorKind(UnitType type) : number(toInt(type)) {}
    constexpr ActorKind(PickupType type) : number(toInt(type)) {}
    constexpr ActorKind(ShotTag tag) : number(toInt(tag)) {}
    constexpr UnitType asUnit() const { return static_cast<UnitType>(number); }
    constexpr PickupType asPickup() const { return static_cast<PickupType>(number); }
    constexpr bool operator==(const ActorKind&) const = default;
};

/// Anything in a room that moves, fights or can be picked up. An actor only says where it wants to go; the
/// world clips that against the walls and puts it there.
class Movable : public Sprite {
public:
    static Movable* createMovable(ActorKind type, int hp, float speed, std::string_view frame);
    bool init(ActorKind type, int hp, float speed, std::string_view frame);
    /// The world that the actor stands in, which is no longer the game's once a scene change has begun.
    HelloWorld* world() const;

    ActorKind m_unitType = UnitType::Hero;
    /// A sub-kind: an item index, a shot's behaviour or a sprite variant.
    int m_variant = -1;

    // Statistics (Movable.cpp)

    int m_hp = 0;
    int m_maxHp = 0;
    int m_ap = 5;
    int m_dp = 1;
    int m_gp = 1;
    int m_sp = 2;
    int m_petAp = 0;
    int m_auraType = 0;
    bool m_enemySide = false;
    bool m_untargetable = false;
    bool m_invulnerable = false;
    bool m_hurtable = true;
    bool m_damagesOnTouch = true;
    bool m_showHpBar = true;
    float m_respawnTimer = 0;

    // Movement (Movable.cpp)

    void move(Direction direction);
    void moveToTarget();
    /// Puts the actor there, with no step pending.
    void placeAt(Vec2 point) { setPosition(m_desiredPosition = point); }
    /// The hero is free again, and turns to whatever way the pad was pushed meanwhile.
    void walkOnAsHeld();
    /// Null keeps the old target.
    void setTarget(Movable* target);
    virtual void updatePosition(float dt);
    void updatePositionForStraight(float dt);
    void updatePositionToFlyToFollowTarget(float dt);
    virtual float getCurrentY() const { return y(); }
    virtual void setInWater(bool inWater) { m_inWater = inWater; }

    int m_speed = 10;
    Vec2 m_velocity{0, -100};
    Vec2 m_desiredPosition;
    Direction m_direction = Direction::None;
    Direction m_facing = Direction::Down;
    bool m_moveLeft = false;
    bool m_moveRight = false;
    bool m_moveUp = false;
    bool m_moveDown = false;
    /// Attacking or stunned: no step and no new walking animation.
    bool m_busy = false;
    bool m_onGround = true;
    bool m_dropping = false;
    int m_touchdownState = 0;
    int m_flightAngle = 0;
    bool m_inWater = false;
    float m_waterSpeed = 100;
    float m_waterMaxSpeedX = 50;
    float m_waterMaxSinkSpeed = 60;
    Weak<Movable> m_target;
    int m_sightRange = 160;
    int m_attackRange = 30;
    float m_steerTimer = 0;

private:
    void faceIntention();
    void stepBy(Vec2 velocity, float dt);

public:
    // Boxes (Movable.cpp)

    /// The box of the actor's picture, upright while a dash spins it: a spin for show widens no body.
    Rect bodyBox() const;
    virtual Rect damageBoundingBox() const;
    virtual Rect collisionBoundingBox() const;
    virtual Rect collectBoundingBox() const;
    virtual Vec2 getGravityPosition() const;

    // What the world tells an actor (Movable.cpp)

    virtual void tumbleAnimation();
    virtual void onLanded();
    virtual void onJumped() {}
    virtual void onDropping() { m_dropping = true; }
    virtual void onDead() {}
    virtual void onHit() {}
    virtual void encounteredWall() {}
    virtual void encounteredCliff(int) {}
    virtual void runSchedule() {}

    // Looks (Animations.cpp)

    void setFlippedX(bool flipped) override;
    /// Nothing happens when there is no animation of that name.
    void runAnimation(std::string_view name, bool loop);
    void runAnimation(std::string_view name, bool loop, float wait);
    void runMoveAnimation(Direction direction);
    void blinkForSec(float seconds);
    void blinkForAWhile();
    /// One beat of the red blink.
    void toggleHurtTint();
    static std::string_view getCharacterName(UnitType type);
    static std::string_view getDirectionNameForAnimation(Direction direction);

    bool m_flipped = false;

private:
    /// False when there is no animation of that name.
    bool playLoop(std::string_view name);
    /// Plays the character's "attack" or "idle" animation for the way it faces.
    void strikePose(std::string_view pose, bool loop);
    void runAnimationLater(float dt);
    void blinking(float dt);

    std::string m_pendingAnimation;
    bool m_pendingAnimationLoop = false;
    float m_blinkTime = 0;

public:
    // Wings, glows and the platform under the hero's feet (HeroEffects.cpp)

    void showEffect(HeroEffect kind, float wait);
    void setGroundEffect(GroundEffect kind);

    Weak<Sprite> m_groundPlatform;

private:
    void updateGroundEffect(float dt);

    GroundEffect m_groundEffect = GroundEffect::Light;

public:
    // The weapon and the attack (Weapons.cpp)

    void setWeapon();
    void updateWeaponPosition();
    void rotateWeapon();
    void attack();
    void reserveActionDone(float seconds);
    void actionDone();
    bool isTargetLockedOn() const;

    Weak<Sprite> m_weaponSprite;
    WeaponKind m_weaponKind = WeaponKind::None;
    int m_facingAngle = 270;
    float m_attackDuration = 1.4f;
    bool m_attacking = false;

private:
    void fireShot();
    void damageDone() {}
    void followHeldButtons();

public:
    // The charged shot (Charge.cpp)

    void releaseGathering();

    bool m_chargeUnlocked = false;
    bool m_charging = false;
    bool m_charged = false;

private:
    void advanceCharge(float dt);
    void showChargeSpark();
    void onGatherDone();
    void shootGathered();

    float m_chargeTime = 0;
    float m_chargeSparkTimer = 0;
    Weak<Sprite> m_chargeGlow;

public:
    // The dash (Dash.cpp)

    void dash(Direction direction);

    bool m_dashUnlocked = false;
    bool m_dashing = false;

private:
    void kickUpDust();
    void onDashDone();

    float m_dashCooldown = 0;
    float m_dashCooldownTime = 0.2f;

public:
    // Dormant: nothing in play reaches these (dormant/).

    static Movable* createMovable(ActorKind type, int hp, float speed, std::string_view frame,
                                  std::string_view animation, bool loop = true);
    void showTalk(std::string_view text, float offsetY, float duration, float wait);
    void updateTalkBalloon(float dt);
    void dontHurt() { m_hurtable = false; }
    void freezeForAWhile(float seconds);
    void releaseFreezing();
    void setOnGround(bool onGround);
    void banJump(float dt);
    void jumpAnimation() { tumbleAnimation(); }
    void fireAnimationDone(Node*) {}
    void updatePositionForBouncing(float dt);
    static Rect RectInset(const Rect& rect, float dx, float dy) { return rect.inset(dx, dy); }
    static Rect RectOffset(const Rect& rect, float dx, float dy);
    /// The distance to the other; notes whether it is within the range.
    float findTarget(const Movable* other, float range);
    void resetRoute();
    void addRoute(Vec2 point);
    /// One step along the route.
    void move();

    float m_getDownY = -1;
    bool m_aimsOnRelease = false;
    bool m_targetInRange = false;
    bool m_jumpBanned = false;
    std::vector<Vec2> m_route;
    int m_routeIndex = 0;
    int m_routeWait = 0;
    bool m_routeDone = false;
    Weak<ImageView> m_talkBalloon;
    float m_talkOffsetY = 0;
    float m_talkTimeLeft = 0;
};

} // namespace zorp
