#include "desktop/Notices.h"

#include "desktop/Cards.h"
#include "game/core/LanguageManager.h"

namespace desktop {
using namespace engine;
using zorp::textOf;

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
    const bool failing = store().isFailing();
    if (failing && !m_diskWasFailing)
        m_waiting.push_back({textOf("host disk failing"), textOf("host disk advice")});
    m_diskWasFailing = failing;

    if (m_waiting.empty() || director().overlay())
        return;
    director().setOverlay(make<NoticeCard>(m_waiting.front().title, m_waiting.front().text));
    m_waiting.pop_front();
}

} // namespace desktop
