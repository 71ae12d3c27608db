/*
 * Builds a room's levers and blockers and flips them when the hero touches a lever. The saved flag
 * for room and number is the real state: sprites, depth and the deco layer are set from it, both
 * on building and on each toggle.
 */
#include "game/core/SaveKeys.h"
#include "game/stage/Depth.h"
#include "game/stage/HelloWorld.h"
#include "game/stage/Tiles.h"

// Switches and blockers are numbered in the order they are built. A switch flips the blocker of its own
// number and the one before it.

namespace zorp {
namespace {

constexpr int kRaisedAtFirst = 2;

std::string stateKey(const HelloWorld& world, int index) {
    return key::blockerRaised(RoomId::of(world.m_currentRoom), index);
}

bool isRaised(const HelloWorld& world, int index) {
    // Until a state has been saved, only blocker 2, the third one built, is raised.
    return store().getBool(stateKey(world, index), index == kRaisedAtFirst);
}

} // namespace

void HelloWorld::addBlocker(Cell cell) {
    // The count before adding is the new number, so it matches the blocker's place in m_blockers,
    // which toggleBlocker relies on.
    const int index = static_cast<int>(m_blockers.size());
    const bool raised = isRaised(*this, index);
    Sprite* blocker =
        addSprite(raised ? "blocker0.png" : "blocker5.png", getPositionFromTileCoordinate(cell.x, cell.y));
    blocker->setTag(index);
    blocker->setName(fmt::format("{}_{}", cell.x, cell.y));
    settleBlocker(blocker, raised);
    m_blockers.emplace_back(blocker);
}

void HelloWorld::addSwitch(Cell cell) {
    const int index = static_cast<int>(m_switches.size());
    Sprite* lever = m_batchNode->addChild(make<Sprite>("trigger.png"), 1);
    lever->setPosition(getPositionFromTileCoordinate(cell.x, cell.y));
    lever->setTag(index);
    // The lever's side shows the state of the blocker with its own number.
    lever->setFlippedX(isRaised(*this, index));
    m_switches.emplace_back(lever);
}

void HelloWorld::workSwitches() {
    const Rect feet = m_player->collisionBoundingBox();
    Sprite* touched = nullptr;
    for (Sprite* lever : m_switches) {
        lever->setZOrder(depthAt(lever->y() - 3));
        if (lever->boundingBox().intersects(feet))
            touched = lever;
    }
    if (!touched)
        m_activeSwitch = nullptr;
    // A lever works once per touch. m_activeSwitch stays set until the hero touches no lever at
    // all, otherwise standing on one would flip it on every update.
    if (!touched || m_activeSwitch)
        return;

    m_activeSwitch = touched;
    runEffect(EffectType::Twinkle, touched->position());
    touched->setFlippedX(!touched->isFlippedX());
    toggleBlocker(touched->tag());
    // From the first state, lever 2 lowers blocker 2 and raises blocker 1. For lever 0 this asks
    // for -1, which toggleBlocker ignores.
    toggleBlocker(touched->tag() - 1);
    store().flush();
}

void HelloWorld::toggleBlocker(int index) {
    if (index < 0 || index >= std::ssize(m_blockers))
        return;
    const bool raised = !isRaised(*this, index);
    store().setBool(stateKey(*this, index), raised);

    Sprite* blocker = m_blockers[index];
    settleBlocker(blocker, raised);
    // Ends an animation still running from an earlier toggle, so that two don't play on one
    // blocker.
    blocker->stopAllActions();
    blocker->runAction(animate(raised ? "blockerOn" : "blockerOff"));
}

// Needs the blocker's position already set, since depth and cell are both worked out from it. A
// raised blocker is sorted by its lower edge among the actors; a lowered one lies at floor depth
// and its deco tile is cleared.
void HelloWorld::settleBlocker(Sprite* blocker, bool raised) {
    blocker->setZOrder(raised ? depthAt(blocker->boundingBox().bottom() + 15) : kFloorDepth);
    if (m_decoLayer)
        m_decoLayer->setTile(getCoordinateFromPosition(blocker->position()),
                             raised ? tile::kRaisedBlocker : tile::kEmpty);
}

} // namespace zorp
