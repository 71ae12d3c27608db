#pragma once

#include "engine/Engine.h"

namespace desktop {

/// A message of the host's, over the dimmed game. Show it with `Director::setOverlay`.
class Card : public engine::ColorLayer {
protected:
    Card(const std::string& title, const std::string& text);

    /// The line at the card's foot.
    engine::Label* footer() const { return m_footer; }

private:
    engine::Weak<engine::Label> m_footer;
};

/// Stands in for a rewarded video, as a desktop has no advertising: a countdown that cannot be skipped.
class VideoCard : public Card {
public:
    explicit VideoCard(std::function<void()> finished);

private:
    void countDown(float);
    void showTimeLeft();

    std::function<void()> m_finished;
    int m_secondsLeft = 5;
};

/// Stays until a key is pressed or the screen is touched.
class NoticeCard : public Card {
public:
    NoticeCard(const std::string& title, const std::string& text);

private:
    void awaitDismissal(float);
};

} // namespace desktop
