#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kLabelOrder = 10;
constexpr int kDamageOrder = 100;

constexpr float kDamageScale = 1.5f;
/// A number's clock first moves in the frame after it showed, by a whole frame.
constexpr float kSameFrame = 0.01f;

Sprite* makeDigit(char digit) {
    return make<Sprite>(fmt::format("{}.png", digit));
}

/// The whole row of a number's digits, in its parent's space.
Rect rowBox(const Sprite* number) {
    float right = number->width();
    for (const Node* digit : number->children())
        right = std::max(right, digit->boundingBox().right());
    Rect box = number->boundingBox();
    box.width = right * number->scaleX();
    return box;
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
    number->setScale(kDamageScale);
    number->setPosition(point);

    // A number keeps clear of the words of a kill or a level up that are on their way up where it shows, and
    // of the numbers of the same blow or fan. It makes no way for an older number, so that the hits of a
    // fight on one monster look as they always have, unless it has left its spot anyway.
    const Transform toRoom = toScreen().inverse() * m_batchNode->toScreen();
    LabelFlight flight{.box = toRoom.apply(rowBox(number)),
                       .rise = kDamageRise,
                       .riseSeconds = kDamageRiseSeconds,
                       .shownSeconds = kDamageShownSeconds,
                       .ease = kDamageEase,
                       .pullsAway = true};
    std::vector<LabelFlight> inTheWay = flightsUnderWay(-1, false);
    for (const NumberFlight& other : m_numberFlights) {
        if (other.number && other.number->parent() && other.flight.wait > -kSameFrame)
            inTheWay.push_back(other.flight);
    }
    float lift = shiftAmongFlights(flight, inTheWay);
    if (lift != 0)
        lift = shiftAmongFlights(flight, flightsUnderWay(-1, true));
    flight.box.y += lift;
    number->setPosition(toRoom.inverse().apply(toRoom.apply(point) + Vec2{0, lift}));
    std::erase_if(m_numberFlights,
                  [](const NumberFlight& other) { return !other.number || !other.number->parent(); });
    m_numberFlights.push_back({number, flight});

    number->runAction(moveBy(kDamageRiseSeconds, {0, kDamageRise}).easeIn(kDamageEase));
    number->runAction(
        sequence(delay(kDamageHoldSeconds), fadeOut(kDamageShownSeconds - kDamageHoldSeconds), removeSelf()));
    clockFlight(number, kDamageShownSeconds, [this, number](float elapsed) {
        for (NumberFlight& other : m_numberFlights) {
            if (other.number == number)
                other.flight.wait = -elapsed;
        }
    });
}

std::vector<LabelFlight> HelloWorld::flightsUnderWay(int except, bool numbersToo) const {
    std::vector<LabelFlight> underWay;
    for (int i = 0; i < m_labelPoolSize; ++i) {
        if (i != except && m_labelPool[i]->parent())
            underWay.push_back(m_labelFlights[i]);
    }
    if (!numbersToo)
        return underWay;
    for (const NumberFlight& other : m_numberFlights) {
        if (other.number && other.number->parent())
            underWay.push_back(other.flight);
    }
    return underWay;
}

void HelloWorld::clockFlight(Node* node, float life, std::function<void(float elapsed)> tick) {
    node->runAction(Action::tween(life, [life, tick](Node&) {
        return [life, tick](Node&, float progress) { tick(progress * life); };
    }));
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
    // The blow that made the kill is still rising there: they go over its number, or stay under it.
    const float lift = shiftAmongFlights(flight, flightsUnderWay(slot, true));
    flight.box.y += lift;
    label->setPosition(toRoom.inverse().apply(toRoom.apply(point) + Vec2{0, lift}));
    m_labelFlights[slot] = flight;

    label->runAction(sequence(delay(wait), moveBy(kLabelRiseSeconds, {0, static_cast<float>(rise)})));
    label->runAction(sequence(delay(wait), fadeIn(kLabelFadeInSeconds), delay(kLabelHoldSeconds),
                              fadeOut(kLabelFadeOutSeconds), call([label] { backToLabelPool(label); })));
    clockFlight(label, wait + kLabelShownSeconds,
                [this, slot, wait](float elapsed) { m_labelFlights[slot].wait = wait - elapsed; });
    return label;
}

void HelloWorld::backToLabelPool(Label* label) {
    label->detach();
}

} // namespace zorp
