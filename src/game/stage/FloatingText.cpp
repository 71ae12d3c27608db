#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kLabelOrder = 10;
constexpr int kDamageOrder = 100;

Sprite* makeDigit(char digit) {
    return make<Sprite>(fmt::format("{}.png", digit));
}

} // namespace

Sprite* HelloWorld::createNumberSprite(int number) {
    if (number < 0)
        return nullptr;
    const std::string digits = std::to_string(number);
    Sprite* first = makeDigit(digits.front());
    first->setCascading(true);
    // Neighbours share one point of outline.
    float left = std::trunc(first->width() - 1);
    for (const char digit : digits.substr(1)) {
        Sprite* next = first->addChild(makeDigit(digit));
        next->setPosition(Vec2(left, 0) + next->contentSize().centre());
        left = std::trunc(left + next->width() - 1);
    }
    return first;
}

void HelloWorld::showDamage(int amount, Vec2 point) {
    if (amount < 1)
        return;
    Sprite* number = m_batchNode->addChild(createNumberSprite(amount), kDamageOrder);
    number->setScale(1.5f);
    number->setPosition(point);
    number->runAction(moveBy(1, {0, 25}).easeIn(0.3f));
    number->runAction(sequence(delay(0.7f), fadeOut(0.3f), removeSelf()));
}

void HelloWorld::fillLabelPool() {
    for (int i = 0; i < m_labelPoolSize; ++i) {
        auto* label = make<Label>("YES!", GameManager::getFont(FontKind::Visitor), 30);
        label->setScale(0.4f);
        label->setTextColor(kInk);
        label->setOutline(kWhite, 4);
        m_labelPool.push_back(label);
    }
}

Label* HelloWorld::showLabelFromPool(Node* parent, Vec2 point, std::string_view text, int rise, float wait) {
    Label* label = m_labelPool[m_labelPoolNext];
    m_labelPoolNext = (m_labelPoolNext + 1) % m_labelPoolSize;

    parent->addChild(label, kLabelOrder);
    label->stopAllActions();
    label->setText(text);
    label->setPosition(point);
    label->setOpacity(0);
    label->runAction(sequence(delay(wait), moveBy(1.5f, {0, rise})));
    label->runAction(sequence(delay(wait), fadeIn(0.1f), delay(0.5f), fadeOut(1),
                              call([label] { backToLabelPool(label); })));
    return label;
}

void HelloWorld::backToLabelPool(Label* label) {
    label->detach();
}

} // namespace zorp
