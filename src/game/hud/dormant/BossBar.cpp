// A boss's name and energy, across the screen.

#include "game/core/GameManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"

namespace zorp {
namespace {

constexpr float kBarHeight = 20;
constexpr float kFrameWidth = 4;
constexpr float kDangerPercent = 19;
constexpr Color kFrame{235, 235, 235, 150};
constexpr Color kHealthy{255, 180, 0};
constexpr Color kInDanger{230, 30, 30};

} // namespace

// Starts the display for a boss, or renames it for the next one, and refills the bar. The three
// nodes are created once and then reused, so the label alone tells whether they exist.
void HudLayer::displayBossEnergy(std::string_view name) {
    if (!m_bossNameLabel) {
        m_bossNameLabel = add<Label>("", GameManager::getFont(FontKind::Visitor), 30);
        m_bossNameLabel->setShadow(kBlack);
        m_bossNameLabel->setAnchor({0, 0});
        m_bossBarBack = add<DrawNode>();
        m_bossBarFill = add<DrawNode>();
    }
    for (Node* part : std::initializer_list<Node*>{m_bossNameLabel, m_bossBarBack, m_bossBarFill}) {
        part->setPosition(designArea().origin() + Vec2{kDesignSize.width / 6, 2 * kDesignSize.height / 3});
        part->setZOrder(hudOrder::kStatusPanel);
    }
    m_bossNameLabel->setText(name);
    // The bar starts a sixth of the way across and is four sixths wide, which leaves a sixth free
    // at the right: 200, 800 and 200 of a width of 1200.
    m_bossBarWidth = truncated(4 * kDesignSize.width / 6);
    setBossEnergy(100);
}

void HudLayer::setBossEnergy(float percent) {
    if (!m_bossNameLabel)
        return;
    // The bar hangs below the nodes' position, from -28 to -8, and its frame reaches from -32 to
    // -4, clear of the name above.
    Rect bar(0, -kBarHeight - 2 * kFrameWidth, m_bossBarWidth, kBarHeight);
    m_bossBarBack->clear();
    m_bossBarBack->fillRect(bar.inset(-kFrameWidth, -kFrameWidth), kFrame);
    // Narrowed only after the frame is drawn at full width; 150 percent fills the bar and no more.
    bar.width *= std::clamp(percent / 100, 0.f, 1.f);
    m_bossBarFill->clear();
    m_bossBarFill->fillRect(bar, percent > kDangerPercent ? kHealthy : kInDanger);

    for (Node* part : std::initializer_list<Node*>{m_bossNameLabel, m_bossBarBack, m_bossBarFill})
        part->setVisible(percent > 0);
}

} // namespace zorp
