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
    m_labelFlights.assign(m_labelPoolSize, {});
}

Label* HelloWorld::showLabelFromPool(Node* parent, Vec2 point, std::string_view text, int rise, float wait) {
    return riseFromPool(parent, point, text, rise, wait, 0);
}

Label* HelloWorld::riseFromPool(Node* parent, Vec2 point, std::string_view text, int rise, float wait,
                                float lead) {
    const int slot = m_labelPoolNext;
    Label* label = m_labelPool[slot];
    m_labelPoolNext = (m_labelPoolNext + 1) % m_labelPoolSize;

    parent->addChild(label, kLabelOrder);
    label->stopAllActions();
    label->setText(text);
    label->setPosition(point);
    label->setOpacity(0);

    // A kill can raise its EXP, its coin and a level up from one spot at once: each label that rises while
    // others are under way goes above those it would meet, in the room's own space.
    const Transform toRoom = toScreen().inverse() * parent->toScreen();
    LabelFlight flight{toRoom.apply(label->boundingBox()), static_cast<float>(rise), wait};
    flight.box.x -= lead;
    flight.box.width += lead;
    std::vector<LabelFlight> underWay;
    for (int i = 0; i < m_labelPoolSize; ++i) {
        if (i != slot && m_labelPool[i]->parent())
            underWay.push_back(m_labelFlights[i]);
    }
    const float lift = liftAboveFlights(flight, underWay);
    flight.box.y += lift;
    label->setPosition(toRoom.inverse().apply(toRoom.apply(point) + Vec2{0, lift}));
    m_labelFlights[slot] = flight;

    label->runAction(sequence(delay(wait), moveBy(kLabelRiseSeconds, {0, static_cast<float>(rise)})));
    label->runAction(sequence(delay(wait), fadeIn(kLabelFadeInSeconds), delay(kLabelHoldSeconds),
                              fadeOut(kLabelFadeOutSeconds), call([label] { backToLabelPool(label); })));
    // The flight's clock runs with the label's own actions, so it keeps step in a slowed or frozen room.
    const float life = wait + kLabelShownSeconds;
    label->runAction(Action::tween(life, [this, slot, wait, life](Node&) {
        return [this, slot, wait, life](Node&, float progress) {
            m_labelFlights[slot].wait = wait - progress * life;
        };
    }));
    return label;
}

void HelloWorld::backToLabelPool(Label* label) {
    label->detach();
}

} // namespace zorp
