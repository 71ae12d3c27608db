// John's portal to the village.

#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

// In front of every actor, whose order is minus the height he stands at.
constexpr int kSwirlOrder = 101;
// Above kSwirlOrder, so the motes are drawn over the swirl.
constexpr int kMoteOrder = 150;

} // namespace

// The portal is two sprites on one spot: an NPC turning 90 degrees a second, and a faint mirrored
// swirl turning the other way at twice that speed. Both grow from a tenth of their size within a
// second.
void HelloWorld::createPortal(Vec2 position) {
    m_portalNpc = addNPC(position, "portal");
    m_portalNpc->setAnchor({0.5f, 0.5f});
    // The same rule as for actors: a portal at height 120.7 gets order -120 and is covered by
    // whoever stands lower on the screen.
    m_portalNpc->setZOrder(truncated(-position.y));
    m_portalNpc->setScale(0.1f);
    m_portalNpc->runAction(scaleTo(1, 1));
    m_portalNpc->runAction(forever(rotateBy(1, 90)));

    m_portalSwirl = m_batchNode->addChild(make<Sprite>("portal0.png"), kSwirlOrder);
    m_portalSwirl->setPosition(position);
    m_portalSwirl->setFlippedX(true);
    m_portalSwirl->setOpacity(100);
    m_portalSwirl->setScale(0.1f);
    m_portalSwirl->runAction(scaleTo(1, 0.8f));
    m_portalSwirl->runAction(forever(rotateBy(1, -180)));
    GameManager::runAnimation(m_portalSwirl, "portal", true);

    schedule(&HelloWorld::sucking, 0.1f);
}

// Runs every 0.1 seconds and adds three motes that each live for one second, so about 30 are in
// flight at a time.
void HelloWorld::sucking(float) {
    if (!m_portalSwirl)
        return;
    constexpr float kReach = 20;
    const Vec2 centre = m_portalSwirl->position();
    for (int i = 0; i < 3; ++i) {
        Sprite* mote = m_batchNode->addChild(make<Sprite>("ball.png"), kMoteOrder);
        mote->setColor(randomBelow(2) == 0 ? kGrey : kBlack);
        mote->setOpacity(0);
        // These steps last 1.2 seconds, but the move below removes the mote after 1, halfway
        // through its fade-out.
        mote->runAction(
            sequence(delay(0.2f), fadeTo(0.2f, randomBelow(100) + 50), delay(0.4f), fadeOut(0.4f)));
        mote->setScale(0.4f);
        mote->runAction(scaleTo(1, 0.05f));

        // x and y come from separate random angles, so the starting points are not bound to a
        // circle around the centre.
        const float x = headingOf(static_cast<float>(i * randomBelow(360))).x;
        const float y = headingOf(static_cast<float>(i * randomBelow(360))).y;
        mote->setPosition(centre + Vec2{x, y} * kReach);
        mote->runAction(sequence(moveTo(1, centre).easeIn(3), removeSelf()));
    }
}

void HelloWorld::drawHeroIntoPortal() {
    m_eventRunning = true;
    // Without a swirl the current NPC marks the spot, so m_currentNpc must be set in that case.
    const Vec2 centre = m_portalSwirl ? m_portalSwirl->position() : m_currentNpc->position();
    // m_player must exist, as its weapon is read here. The null check below is for a hero without
    // a weapon sprite.
    for (Node* node : std::initializer_list<Node*>{m_player, m_player->m_weaponSprite})
        if (node)
            node->runAction(together(moveTo(2, centre).easeInOut(3), rotateTo(2, 720).easeInOut(3),
                                     scaleTo(2, -0.2f).easeInOut(3)));
    // The pull takes 2 seconds, so the hero has been gone for one more before the scene moves on.
    runAction(sequence(delay(3), call([this] { goThroughPortal(); })));
}

} // namespace zorp
