// What saves the hero of the stage-based game: a potion, a second life, and the bomb that clears the screen.

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/Glitter.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kBombFuse = 1;
// The jolt of one strike, 0.05 seconds out and 0.05 back, fills just one beat.
constexpr float kBombBeat = 0.1f;

Sprite* addFace(Node* batch, Vec2 position) {
    auto* face = batch->add<Sprite>("toviFace.png");
    face->setPosition(position);
    return face;
}

void strike(HelloWorld& world, Vec2 position, int jolt) {
    addFace(world.m_batchNode, position)
        ->runAction(sequence(together(scaleTo(0.5f, 5), fadeOut(0.5f)), removeSelf()));
    // The two moves cancel out, so the jolt leaves no lasting shift.
    const Vec2 offset = scatter(jolt);
    world.runAction(sequence(moveBy(0.05f, offset), moveBy(0.05f, -offset)));
}

} // namespace

void HelloWorld::usePotion() {
    if (!m_stageOver)
        setHeroHp(m_player->m_maxHp);
}

void HelloWorld::revive() {
    resumeLayer();
    // Has to be cleared before usePotion, which does nothing once the stage is over.
    m_stageOver = false;
    game().m_stageReady = true;
    game().getHudLayer()->enableButtons(true);

    // Without a revive position he stays where he is.
    m_player->setPosition(m_revivePosition.value_or(m_player->position()));
    m_player->m_velocity = {0, 100};
    protectHero(1.6f);
    schedule(&HelloWorld::blinkingPlayer, 0.1f);
    usePotion();
}

void HelloWorld::useBomb() {
    if (m_stageOver || m_bombTicking)
        return;
    m_bombTicking = true;
    pauseLayer();

    // A window of 400 by 240 gives an area of 100 by 60, so the bomb reaches 50 to either side of
    // the hero and 30 up and down.
    const Rect area = Rect::around(m_player->position(), m_winSize * 0.25f);
    for (EnemyBase* monster : m_enemies)
        if (area.contains(monster->position()) && !monster->m_untargetable && !monster->m_invulnerable)
            m_bombedMonsters.emplace_back(monster);
    for (Movable* shot : m_enemyShots)
        if (area.contains(shot->position()))
            m_bombedShots.emplace_back(shot);
    m_monstersStruck = 0;

    addFace(m_batchNode, m_player->position())
        ->runAction(
            sequence(together(scaleTo(kBombFuse, 15), sequence(delay(0.5f), fadeOut(0.4f))), removeSelf()));
    runAction(
        sequence(delay(kBombFuse), call([this] { schedule(&HelloWorld::doTheBombToMissiles, kBombBeat); })));
}

void HelloWorld::doTheBombToMissiles(float) {
    if (!m_bombedShots.empty()) {
        Movable* shot = m_bombedShots.front();
        strike(*this, shot->position(), 18);
        removeShot(shot);
        removeFrom(m_bombedShots, shot);
    }
    // Checked in the same beat, so the last shot, or a list that was empty from the start, leads
    // straight on to the monsters.
    if (m_bombedShots.empty()) {
        unschedule(&HelloWorld::doTheBombToMissiles);
        schedule(&HelloWorld::doTheBombToEnemies, kBombBeat);
    }
}

void HelloWorld::doTheBombToEnemies(float) {
    if (m_monstersStruck < m_bombedMonsters.size())
        strike(*this, m_bombedMonsters[m_monstersStruck++]->position(), 9);
    // One monster is struck per beat for show, and the damage waits for the last. With three, the
    // first two beats return here and the third goes on to hurt them all.
    if (m_monstersStruck < m_bombedMonsters.size())
        return;

    unschedule(&HelloWorld::doTheBombToEnemies);
    m_bombTicking = false;
    resumeLayer();
    // A monster may have left the stage or become untargetable since it was picked.
    for (EnemyBase* monster : std::exchange(m_bombedMonsters, {}))
        if (monster->parent() && !monster->m_untargetable)
            hurtByBomb(monster);
}

void HelloWorld::hurtByBomb(EnemyBase* monster) {
    // The bomb takes one point, whatever the monster's m_dp.
    monster->m_hp -= 1;
    if (monster != m_boss)
        monster->setPosition(monster->position() + Vec2{monster->m_flipped ? 2 : -2, 2});
    showDamage(1, monster->position());
    if (monster->m_hp > 0)
        return monster->blinkForAWhile();

    runEffect(EffectType::Burst, monster->position());
    createRewards(monster);
    // Effect and rewards are made from the monster, so its removal comes last.
    removeUnit(monster);
}

} // namespace zorp
