// What the characters do on cue, and where the story's last two events lead.

#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

/// In front of every actor, whose order is minus the height he stands at.
constexpr int kHoleOrder = 100;

/// The script marks each of these lines with `cue`, so that the baker notices when one shifts.
struct Cue {
    // The event and the line within it must both match for the cue to play.
    int event;
    int line;
    void (*play)(HelloWorld&);
};

Action headLeft(Movable* unit) {
    return call([unit] { HelloWorld::headingLeft(unit); });
}

// The turn is the first step of the sequence, so the unit faces left before it covers 160 units in
// 3 seconds.
void runOffLeft(Movable* unit) {
    unit->runAction(sequence(headLeft(unit), moveBy(3, {-160, 0})));
}

void johnOpensThePortal(HelloWorld& world) {
    // Rows are counted down from the top of the map, so the portal keeps its distance from the top
    // edge if the map grows taller.
    world.createPortal({176, (world.m_tileMap->rows() - 5) * kTileSize + 16});
}

void fairyComesOut(HelloWorld& world) {
    // The bubble and its tail make the same move as the fairy, so they stay over her while she
    // speaks. A missing one is skipped.
    for (Node* node :
         std::initializer_list<Node*>{world.getNPC("fairy"), world.m_talkBox, world.m_talkBoxTail})
        if (node)
            node->runAction(moveBy(2, {-90, 0}));
}

void fairyTurnsIntoAGirl(HelloWorld& world) {
    if (Movable* fairy = world.getNPC("fairy")) {
        fairy->runAnimation("fairyChange", false);
        fairy->runAnimation("girl_idle_right", true, 2.5f);
    }
}

void starEntersTheHero(HelloWorld& world) {
    Sprite* star = world.m_starBall;
    // Without a star the hero is not changed either, because the change is the last step of the
    // star's own sequence.
    if (!star)
        return;
    // The hero may have walked off since the star fell at his side.
    const Vec2 heart = world.m_player->position() + Vec2{0, -1};
    // Shrinking runs alongside the flight, and both take 2 seconds. The fade takes one more, so
    // the hero changes after 3. That call has to come last, as it removes the star.
    star->runAction(scaleTo(2, 0.5f));
    star->runAction(sequence(moveTo(2, heart), fadeOut(1), call([&world] { world.changeToSuperAdin(); })));
}

void heroGoesHome(HelloWorld& world) {
    Movable* hero = world.m_player;
    // The weapon and the ground platform are nodes of their own, so they get the same sequence as
    // the hero or they would stay behind.
    for (Node* node : std::initializer_list<Node*>{hero, hero->m_weaponSprite, hero->m_groundPlatform})
        if (node)
            node->runAction(sequence(delay(1), fadeOut(0.1f), moveBy(1, {0, 200})));

    Sprite* hole = world.m_batchNode->addChild(make<Sprite>("whiteCircle.png"), kHoleOrder);
    hole->setColor(kBlack);
    hole->setScale(0.1f);
    hole->setPosition(hero->position());
    // This spin has no end of its own; it stops when removeSelf takes the hole away. The hole
    // grows for 1 second, holds for 1 and shrinks for 0.5, so it is gone after 2.5, while the hero
    // fades once it is fully open.
    hole->runAction(forever(rotateBy(0.5f, 2720)));
    hole->runAction(sequence(scaleTo(1, 2), delay(1), scaleTo(0.5f, 0.1f), removeSelf()));
}

void girlWalksIn(HelloWorld& world) {
    if (Movable* girl = world.getNPC("girl")) {
        // The start is set outright, so the walk does not depend on where she stood: from x 232 it
        // ends at 120.
        girl->setPosition({232, (world.m_tileMap->rows() - 9) * kTileSize + 8});
        girl->runAction(sequence(headLeft(girl), moveBy(2.1f, {-112, 0})));
    }
}

void girlComesCloser(HelloWorld& world) {
    if (Movable* girl = world.getNPC("girl"))
        girl->runAction(sequence(headLeft(girl), moveBy(0.6f, {-32, 0}),
                                 call([girl] { HelloWorld::headingUp(girl); }), moveBy(0.3f, {0, -16}),
                                 call([girl] { HelloWorld::stay(girl); })));
}

void girlRunsOff(HelloWorld& world) {
    if (Movable* girl = world.getNPC("girl"))
        runOffLeft(girl);
}

void heroRunsAfterHer(HelloWorld& world) {
    runOffLeft(world.m_player);
    // The camera stops following at this point, so the hero can run out of the picture.
    world.unschedule(&HelloWorld::cameraUpdateForEvent);
}

constexpr Cue kCues[] = {
    {story::kDragon, 18, johnOpensThePortal},
    {story::kFairysSecret, 20, fairyComesOut},
    {story::kFairysSecret, 22, fairyTurnsIntoAGirl},
    {story::kFairysSecret, 99, starEntersTheHero},
    {story::kFairysSecret, 124, heroGoesHome},
    {story::kSpring, 1, girlWalksIn},
    {story::kSpring, 3, girlComesCloser},
    {story::kSpring, 25, girlRunsOff},
    {story::kSpring, 26, heroRunsAfterHer},
};

// The place and the side to enter from are written together, so that neither is left over from an
// earlier save.
void resumeAtTheStart() {
    store().setString(key::kSavePoint, room::kStart);
    store().setInt(key::kSpawnSide, toInt(Direction::Right));
}

} // namespace

// showTalkText calls this for the line it has just put up, with the talk box already in place. A
// line without a cue passes with no effect.
void HelloWorld::stageLine(int event, int line) {
    for (const Cue& cue : kCues)
        if (cue.event == event && cue.line == line)
            cue.play(*this);
}

// Acts on the last two events of the story and does nothing for others. Both mark the quest as
// done and move the save point before the scene is left.
void HelloWorld::concludeStory(int event) {
    if (event == story::kFairysSecret) {
        markQuestDone(event);
        // Nothing else leads out of the afterlife, so the way home is saved with the event.
        resumeAtTheStart();
        runAction(sequence(delay(1), call([this] { goThroughPortal(); })));
    } else if (event == story::kSpring) {
        markQuestDone(event);
        resumeAtTheStart();
        // The mode is set before the call that leaves the scene.
        game().m_nextGameMode = GameMode::Credits;
        game().getHudLayer()->showBIAndReplaceScene();
    }
}

void HelloWorld::changeToSuperAdin() {
    // The scheduled update is stopped before the star is taken out of the scene, so it no longer
    // runs once the star has gone.
    unschedule(&HelloWorld::creatingStarToGreatBall);
    if (m_starBall)
        m_starBall->removeFromParent();
    m_player->setGroundEffect(GroundEffect::Dark);
    m_player->updateWeaponPosition();
}

void HelloWorld::startCameraFollowNPCForEvent(Node* node) {
    m_cameraFollowNpc = node;
    schedule(&HelloWorld::cameraUpdateForEvent);
}

void HelloWorld::cameraUpdateForEvent(float) {
    // The view is worked out from the hero's position on each call, so it keeps up with him until
    // this is unscheduled.
    setViewPointCenter(m_player->position() + m_cameraOffset, false);
}

void HelloWorld::head(Movable* unit, Direction direction) {
    unit->m_velocity = stepOf(direction);
    unit->move(direction);
    // Comes after the turn, so that the weapon is placed for the new direction.
    unit->updateWeaponPosition();
}

void HelloWorld::headingLeft(Movable* unit) {
    head(unit, Direction::Left);
}

void HelloWorld::headingUp(Movable* unit) {
    head(unit, Direction::Up);
}

void HelloWorld::stay(Movable* unit) {
    unit->runMoveAnimation(Direction::None);
}

} // namespace zorp
