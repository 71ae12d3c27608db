/*
 * Gives places their atmosphere: snow, sunbeams, the lights of the afterlife, and the village's
 * slow healing and disk timer. Flakes and lights are given random values once, then run on actions
 * that end by removing them. Sunbeams loop without end on the HUD, so each call of addSunbeams
 * adds another set. villageEffect is the one that touches game state, adding up frame time to heal
 * the hero.
 */
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/Glitter.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kSunbeams = 30;
/// On the HUD, just under the status panel.
constexpr int kSunbeamOrder = 3;
constexpr int kAfterlifeLights = 4;
constexpr float kSecondsPerHealedHp = 2;
constexpr double kDiskWaitSeconds = 1800;

// The upper end is one step short: 0.4 with 10 steps of 0.05 gives 0.4 to 0.85.
float randomSeconds(float shortest, int steps, float step) {
    return shortest + static_cast<float>(randomBelow(steps)) * step;
}

} // namespace

void HelloWorld::addSnowflake() {
    auto* flake = m_batchNode->add<Sprite>(anyFlake());
    flake->setColor(Color::grey(225 + randomBelow(30)));
    flake->setPosition({30 + randomBelow(256), 50 + randomBelow(256)});
    const float life = randomSeconds(0.4f, 10, 0.05f);
    // Turning, fading and falling run side by side for the same life, so the flake is removed just
    // as all three finish.
    flake->runAction(rotateBy(life, static_cast<float>(150 + randomBelow(200))));
    flake->runAction(fadeTo(life, 50));
    flake->runAction(sequence(moveBy(life, {5 + randomBelow(30), -50}), removeSelf()));
}

void HelloWorld::addSunbeams() {
    for (int count = 0; count < kSunbeams; ++count) {
        Sprite* beam = game().getHudLayer()->addChild(make<Sprite>("sun.png"), kSunbeamOrder);
        beam->setFilter(Filter::Smooth);
        beam->setPosition({300 + randomBelow(600), 1420});
        const auto breadth = static_cast<float>(1 + randomBelow(5));
        // The width factor runs from 1/35 to 1 while the height stays at 3, which makes streaks of
        // very different breadth.
        beam->setScale(breadth / static_cast<float>(5 + randomBelow(31)), 3);
        beam->setOpacity(randomBelow(kOpaque));
        beam->setRotation(30);

        // Drawn once per beam, each from 0.1 to 1.09 s. The beam repeats its own rhythm, and the
        // beams drift out of step with each other.
        std::array<float, 4> spans{};
        std::ranges::generate(spans, [] { return randomSeconds(0.1f, 100, 0.01f); });
        const auto [dark, dawn, lit, dusk] = spans;
        beam->runAction(forever(delay(dark), fadeTo(dawn, 100), delay(lit), fadeOut(dusk)));
    }
}

void HelloWorld::purgatoryUpdate(float) {
    constexpr Vec2 kSource{128, 344};
    for (int index = 0; index < kAfterlifeLights; ++index) {
        // One passes in front of the fight and the others behind it.
        const bool inFront = index == 0;
        auto* light = (inFront ? m_batchNode : m_gridBatchNode)->add<Sprite>("whiteCircle.png");
        light->setScale(0.1f, 0.2f);
        light->setColor(Color::grey(50 + randomBelow(150)));
        light->setPosition(kSource);
        if (inFront)
            light->setOpacity(150);

        // From 11 tiles to one side to 10 to the other. A swerve of 32 ends the curve at x 32 * 5
        // / 2 + 128 = 208.
        const int swerve = kTileSize * (11 - randomBelow(22));
        light->runAction(scaleTo(1, 1, 2));
        light->runAction(
            sequence(bezierTo(1, {swerve + 120, -40}, kSource, {swerve * 5 / 2 + 128, 144}), removeSelf()));
    }
}

void HelloWorld::villageEffect(float dt) {
    m_villageTimer += dt;
    if (m_villageTimer >= kSecondsPerHealedHp) {
        // Subtracting keeps the surplus: a timer at 2.05 goes on from 0.05, so uneven frames don't
        // slow the healing.
        m_villageTimer -= kSecondsPerHealedHp;
        if (!m_stageOver)
            setHeroHp(clampedSum(m_player->m_hp, 1));
    }

    // A time of 0 means there is no wait to show. A disk used at 1000 has 1000 + 1800 - 2500 = 300
    // s left at 2500, and a result of zero or less hides the label.
    const double usedAt = store().getDouble(key::kDiskUseTime);
    const int secondsLeft =
        usedAt > 0 ? truncated(usedAt + kDiskWaitSeconds - leagueClient().getCurrentTime()) : 0;
    auto* diskTimer = need<Label>("diskTimer");
    diskTimer->setVisible(secondsLeft > 0);
    if (secondsLeft > 0)
        GameManager::setTimeLeft(diskTimer, secondsLeft);
}

} // namespace zorp
