/*
 * Chooses and starts an actor's picture animations and blinks its colour after a hit. Animation
 * names are put together from figure, pose and direction, and a lookup tells whether one exists,
 * so walking can fall back to idling and then to the bare name. Delayed animations and blinking
 * run through the scheduler and keep their state in the actor's fields.
 */
#include "game/actors/Movable.h"
#include "game/core/GameManager.h"

namespace zorp {
namespace {

constexpr Color kHurtTint{255, 115, 115};
constexpr float kBlinkBeat = 0.1f;
constexpr float kHitBlinkTime = 0.6f;
/// A figure of any height stands this far above its feet, like one that fills a single tile.
constexpr float kStandingHeight = 8;

// "adin", "run" and Direction::Left give "adin_run_right", since both sideways directions share
// one set of pictures.
std::string animationOf(std::string_view figure, std::string_view pose, Direction direction) {
    return fmt::format("{}_{}_{}", figure, pose, Movable::getDirectionNameForAnimation(direction));
}

} // namespace

std::string_view Movable::getCharacterName(UnitType type) {
    switch (type) {
    case UnitType::Hero: return "adin";
    case UnitType::John:
    case UnitType::JohnArmed: return "john";
    case UnitType::SwordMan:
    case UnitType::Archer:
    case UnitType::Wizard:
    case UnitType::HammerMan:
    case UnitType::QuestBoy: return "boy";
    case UnitType::Nurse: return "girl";
    case UnitType::Slime: return "slime";
    case UnitType::SwordGoblin:
    case UnitType::ArcherGoblin: return "goblin";
    case UnitType::Santa: return "santa";
    default: return {};
    }
}

std::string_view Movable::getDirectionNameForAnimation(Direction direction) {
    switch (direction) {
    case Direction::Up: return "back";
    case Direction::Right:
    case Direction::Left: return "right";
    case Direction::Down: return "front";
    default: return {};
    }
}

// Keeps a copy of the flip in m_flipped, which faceIntention compares with the way the actor
// moves. A flip that bypasses this method would leave the two out of step.
void Movable::setFlippedX(bool flipped) {
    Sprite::setFlippedX(flipped);
    m_flipped = flipped;
}

void Movable::runAnimation(std::string_view name, bool loop) {
    // An unknown name leaves the current animation as it is. The fallbacks in runMoveAnimation
    // depend on that.
    const auto animation = pictures().findAnimation(name);
    if (!animation)
        return;
    GameManager::runAnimation(this, name, loop);
    // Actions begin with the next frame; until then a new monster would wear the frame it was made from.
    setPicture(animation->frames.front());
}

void Movable::runAnimation(std::string_view name, bool loop, float wait) {
    // There is one slot: a second request made before the first has run replaces its name and its
    // loop flag.
    m_pendingAnimation = name;
    m_pendingAnimationLoop = loop;
    scheduleOnce(&Movable::runAnimationLater, wait);
}

void Movable::runAnimationLater(float) {
    runAnimation(m_pendingAnimation, m_pendingAnimationLoop);
}

bool Movable::playLoop(std::string_view name) {
    runAnimation(name, true);
    return pictures().findAnimation(name) != nullptr;
}

void Movable::strikePose(std::string_view pose, bool loop) {
    runAnimation(animationOf(getCharacterName(m_unitType.asUnit()), pose, m_facing), loop);
}

void Movable::runMoveAnimation(Direction direction) {
    if (m_busy)
        return;
    const bool walking = direction != Direction::None;
    // m_direction still holds the old way here, because move stores the new one only after this
    // call. An actor that had no direction stops facing front.
    const Direction stoppedAs = m_direction == Direction::None ? Direction::Down : m_direction;
    const Direction shown = walking ? direction : stoppedAs;
    if (walking)
        m_facing = direction;
    // The sideways pictures serve Left as they are and Right mirrored. Stopping from another
    // direction leaves the flip untouched.
    if (walking || shown == Direction::Right)
        setFlippedX(shown == Direction::Right);

    if (walking && playLoop(animationOf(name(), "run", shown)))
        return;
    if (playLoop(animationOf(name(), "idle", shown)))
        return;
    if (playLoop(name()))
        setAnchor({0.5f, kStandingHeight / height()});
}

void Movable::blinkForSec(float seconds) {
    // Another hit during the blinking just starts the time afresh.
    m_blinkTime = seconds;
    schedule(&Movable::blinking, kBlinkBeat);
}

void Movable::blinkForAWhile() {
    blinkForSec(kHitBlinkTime);
}

void Movable::toggleHurtTint() {
    setColor(color().g == kHurtTint.g ? kWhite : kHurtTint);
}

void Movable::blinking(float dt) {
    toggleHurtTint();
    m_blinkTime -= dt;
    if (m_blinkTime < 0) {
        unschedule(&Movable::blinking);
        // The toggling can end on either colour, so white is set outright.
        setColor(kWhite);
    }
}

} // namespace zorp
