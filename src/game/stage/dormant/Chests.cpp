// Chests, and the light in which a jewel or a gun rises from one.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kGunsPerChest = 6;
/// The best chest skips one gun, so as to reach the last.
constexpr int kBestChest = 3;

// The light brings its own ending from getLightSpin(5), with the same delay and fade that the
// prize gets here, so the two vanish together.
void raisePrize(HelloWorld& world, std::string_view picture, Vec2 from) {
    Sprite* prize = world.m_batchNode->addChild(make<Sprite>(picture), 1);
    for (Sprite* part : {prize, world.addChild(HelloWorld::getLightSpin(5))}) {
        part->setPosition(from);
        part->setOpacity(0);
        part->runAction(together(fadeIn(0.3f), moveBy(1, {0, 18})));
    }
    prize->runAction(sequence(delay(5), fadeOut(0.5f), removeSelf()));
}

Sprite* makeRays(float seconds, float degreesPerSecond) {
    auto* rays = make<Sprite>("lightSpin.png");
    rays->setBlend(Blend::Glaze);
    // Turns for the given time and then stands still: 5 seconds at 90 degrees make 450.
    rays->runAction(rotateBy(seconds, degreesPerSecond * seconds));
    return rays;
}

} // namespace

void HelloWorld::onjewelryBoxOpen(const Movable* chest) {
    const int jewel = chest->m_variant;
    game().showDisposableMessage(textOf("jewel collected"), game().getHudLayer());
    raisePrize(*this, fmt::format("jewel{}.png", jewel), chest->position());
    store().setBool(key::jewelCollected(jewel), true);
    game().m_lastJewel = jewel;
}

void HelloWorld::openWeapon(const Movable* chest) {
    // Variant 0 gives guns 1 to 6, and variant 1 gives 7 to 12. Variant 3 starts at 20 in place of
    // 19 and reaches 25, unless the clamp cuts it short.
    const int first = kGunsPerChest * chest->m_variant + (chest->m_variant == kBestChest ? 2 : 1);
    const int weapon = std::clamp(first + randomBelow(kGunsPerChest), 1, GameManager::kWeaponCount - 1);
    raisePrize(*this, GameManager::getWeaponImageFileName(weapon), chest->position());
    m_player->m_busy = false;

    // A gun that already has a slot is recharged there. Slot 0 is valid, so only a negative number
    // means none.
    if (const int slot = getSlotForWeapon(weapon); slot >= 0)
        recharge(slot);
    else
        addWeapon(weapon);
}

Sprite* HelloWorld::getLightSpin(float seconds) {
    Sprite* light = makeRays(seconds, 90);
    // The child turns with its parent, so -180 on top of 90 shows as -90: two layers turning
    // against each other at the same speed.
    light->addChild(makeRays(seconds, -180))->setPosition(light->contentSize().centre());
    // Lets the fade reach the child too.
    light->setCascading(true);
    light->runAction(sequence(delay(seconds), fadeOut(0.5f), removeSelf()));
    return light;
}

Sprite* HelloWorld::getShining(float wait) {
    auto* sparkle = make<Sprite>("shining0.png");
    sparkle->runAction(sequence(
        delay(wait), together(moveBy(0.7f, {6, 6}), rotateBy(0.7f, 250), animate("shining")), removeSelf()));
    return sparkle;
}

} // namespace zorp
