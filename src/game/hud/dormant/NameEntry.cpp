// Typing the hero's name, one key at a time.

#include "engine/text/Utf8.h"
#include "game/core/GameManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"

namespace zorp {
namespace {

constexpr std::size_t kLongestName = 10;

} // namespace

void HudLayer::showTyping() {
    if (m_nameLabel)
        return;
    const Vec2 place = designArea().origin() + Vec2{kDesignSize.width / 2, kDesignSize.height / 4};
    auto* shade = addChild(make<Sprite>("whiteBigCircle.png"), hudOrder::kOverConsole);
    shade->setColor(kBlack);
    shade->setOpacity(230);
    shade->setFilter(Filter::Smooth);
    shade->setScale(9, 3);
    shade->setPosition(place);

    m_nameLabel =
        addChild(make<Label>("", GameManager::getFont(FontKind::Visitor), 30), hudOrder::kOverConsole);
    m_nameLabel->setPosition(place);
    schedule(&HudLayer::typingCursorBlinking, 1);
}

void HudLayer::typingCursorBlinking(float) {
    m_nameLabel->setText(m_nameLabel->text() == m_nameText ? m_nameText + "_" : m_nameText);
}

void HudLayer::typing(std::string_view key) {
    if (key == "<-") {
        // Without its last byte, a longer character is no longer well formed and goes as a whole.
        m_nameText = wellFormedUtf8(m_nameText.substr(0, m_nameText.size() - 1));
    } else if (decodeUtf8(m_nameText).size() + decodeUtf8(key).size() <= kLongestName) {
        m_nameText += key;
    }
    if (m_nameLabel)
        m_nameLabel->setText(m_nameText);
}

} // namespace zorp
