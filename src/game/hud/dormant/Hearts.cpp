// The rows of hearts and bullets of the stage-based game.

#include "game/core/GameManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

// The place follows from the number of hearts listed: x is 57 for the first and 151 for the third,
// from the design area's left edge.
Vec2 nextHeartSlot(const HudLayer& hud) {
    return designArea().origin() + Vec2{47 * hud.m_heartIcons.size() + 57, kDesignSize.height - 28};
}

// Puts the icon on screen only; a caller that wants it counted must add it to a list itself.
Sprite* addIcon(HudLayer& hud, std::string_view picture, Vec2 position) {
    auto* icon = hud.addChild(make<Sprite>(picture), hudOrder::kOverConsole);
    icon->setPosition(position);
    return icon;
}

void removeLast(RefList<Sprite>& icons) {
    if (icons.empty())
        return;
    // The icon has to leave the screen as well as the list, and an empty list is left as it is.
    icons.back()->removeFromParent();
    icons.pop_back();
}

} // namespace

// Sends a heart from the given place to the end of the row. The flying heart is not listed in
// m_heartIcons and is removed once it lands.
void HudLayer::addHeartAnimated(Vec2 position) {
    const Vec2 goal =
        m_heartIcons.empty() ? nextHeartSlot(*this) : m_heartIcons.back()->position() + Vec2{50, 0};
    Sprite* heart = addIcon(*this, "heart.png", position);
    heart->runAction(
        sequence(moveTo(1, goal).easeIn(3), call([this, heart] { addHeartDone(heart); }), removeSelf()));
}

void HudLayer::addHeartDone(Node*) {
    playSound(SoundId::Potion);
    if (m_heartIcons.empty())
        return;
    // The light turns behind the last heart of the row, not behind the one that flew.
    Sprite* heart = m_heartIcons.back();
    auto* light = heart->addChild(make<Sprite>("backLight.png"), -1);
    light->setPosition(heart->contentSize().centre());
    light->setScale(0.5f);
    light->runAction(sequence(rotateBy(1, 300), removeSelf()));
}

void HudLayer::addEnergyEffect() {
    constexpr int kSparks = 15;
    constexpr float kStagger = 0.05f;
    constexpr float kFlight = 0.5f;
    for (int index = 0; index < kSparks; ++index) {
        const int across = randomBetween(-40, 39);
        const int up = randomBetween(-40, 39);
        Sprite* spark = addIcon(*this, "particle.png", designArea().centre() + Vec2{across, up});
        spark->setScale(3 + 0.4f * static_cast<float>(randomBelow(10)));
        // Hidden until its own delay is over, or all the sparks would show at once in the centre.
        spark->setOpacity(0);
        spark->runAction(sequence(delay(kStagger * static_cast<float>(index)),
                                  together(fadeIn(kStagger), moveTo(kFlight, nextHeartSlot(*this)).easeIn(3)),
                                  removeSelf()));
    }
    // The last spark starts after 0.7 seconds and lands at 1.2; the new heart follows at 1.25,
    // when all have arrived.
    scheduleOnce(&HudLayer::addEnergyDone, kSparks * kStagger + kFlight);
}

void HudLayer::addEnergyDone(float) {
    // Taken before the list grows, so that the lasting heart and its swelling, fading double share
    // one place.
    const Vec2 slot = nextHeartSlot(*this);
    m_heartIcons.emplace_back(addIcon(*this, "hudHeart.png", slot));
    addIcon(*this, "hudHeart.png", slot)
        ->runAction(sequence(together(scaleTo(0.5f, 3), fadeOut(0.5f)), removeSelf()));

    EnemyBase* hero = game().getWorld()->m_player;
    // The row sets the hero's energy: with four hearts listed, both current and greatest energy
    // become 4.
    hero->m_hp = hero->m_maxHp = static_cast<int>(m_heartIcons.size());
    setEnergy(hero->m_hp, hero->m_maxHp);
}

void HudLayer::reduceLife() {
    removeLast(m_heartIcons);
}

void HudLayer::reduceBulletCount() {
    removeLast(m_bulletIcons);
}

} // namespace zorp
