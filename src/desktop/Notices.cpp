#include "desktop/Notices.h"

#include "desktop/Cards.h"
#include "game/core/LanguageManager.h"

#include <array>

namespace desktop {
using namespace engine;
using zorp::textOf;
namespace {

/// What the player is told of each refusal to save, by `Store::Trouble`.
constexpr std::array<const char*, 6> kTroubleAdvice{
    "",
    "host disk advice",
    "host save read-only",
    "host folder read-only",
    "host save held",
    "host save damaged in play",
};
static_assert(kTroubleAdvice.size() == static_cast<std::size_t>(Store::Trouble::Damaged) + 1);

} // namespace

Notices::Notices() {
    host().messageBox = [this](const std::string& title, const std::string& text) {
        m_waiting.push_back({title, text});
    };
    if (const auto recovery = store().recovery(); recovery != Store::Recovery::NotNeeded) {
        const bool restored = recovery == Store::Recovery::LastGoodCopy;
        m_waiting.push_back(
            {textOf("host save damaged"), textOf(restored ? "host save restored" : "host save lost")});
    }
}

Notices::~Notices() {
    host().messageBox = nullptr;
}

void Notices::update() {
    // A new card when the cause changes too, so that the card on show never names a cause that is gone.
    const Store::Trouble trouble = store().trouble();
    if (trouble != Store::Trouble::None && trouble != m_lastTrouble)
        m_waiting.push_back(
            {textOf("host disk failing"), textOf(kTroubleAdvice.at(static_cast<std::size_t>(trouble)))});
    m_lastTrouble = trouble;

    if (m_waiting.empty() || director().overlay())
        return;
    director().setOverlay(make<NoticeCard>(m_waiting.front().title, m_waiting.front().text));
    m_waiting.pop_front();
}

} // namespace desktop
