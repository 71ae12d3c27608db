/*
 * Turns what the frames show into counts by topic and name. look() reads the running game, reduces
 * each topic to a short name or an empty string, and passes it to notice(), which counts changes
 * only. A screen that stays open for a thousand frames therefore counts once. seen() and report()
 * read the same counts back.
 */
#include "Coverage.h"

#include "game/core/Progress.h"

namespace zorp::monkey {
namespace {

using Hud = HudLayer;

/// The smith and the weapon picker are bags too, so they come first.
constexpr std::pair<Weak<Node> Hud::*, const char*> kScreens[] = {
    {&Hud::m_shopLayer, "smith"},        {&Hud::m_itemSelectPopup, "weapon picker"},
    {&Hud::m_inventoryPopup, "bag"},     {&Hud::m_buyLayer, "purchase"},
    {&Hud::m_abDialog, "reset"},         {&Hud::m_abcDialog, "three options"},
    {&Hud::m_selectDialog, "quest met"}, {&Hud::m_goToNPCPopup, "travel"},
    {&Hud::m_questPopup, "quests"},      {&Hud::m_dailyQuestPopup, "daily quests"},
    {&Hud::m_mapPopup, "map"},           {&Hud::m_settingPopup, "settings"},
    {&Hud::m_cashShopPopup, "shop hub"}, {&Hud::m_potionShopPopup, "potions"},
    {&Hud::m_petShopPopup, "pets"},      {&Hud::m_alchyShopPopup, "alchemist"},
    {&Hud::m_samShopPopup, "exchange"},  {&Hud::m_peterShopPopup, "insurance"},
    {&Hud::m_doctorShopPopup, "clinic"}, {&Hud::m_deadPopup, "death"},
    {&Hud::m_arenaPopup, "arena"},       {&Hud::m_indicatorPopup, "wait"},
};

std::string topScreen() {
    const Node* top = hud()->m_currentPopup;
    if (!top)
        return "";
    for (const auto& [screen, name] : kScreens)
        if (hud()->*screen == top)
            return name;
    if (top->tag() == toInt(PopupTag::CoinShop))
        return "coins";
    return top->tag() == toInt(PopupTag::MainMenu) ? "menu" : "other";
}

const char* nameOf(GameMode mode) {
    switch (mode) {
    case GameMode::Arena: return "arena";
    case GameMode::Opening: return "opening";
    case GameMode::Title: return "title";
    case GameMode::Credits: return "credits";
    default: return "play";
    }
}

// Gives one name at a time, and the order decides: a hero who dies while a video plays counts as
// "video" until the overlay is gone. The world must exist, which look() makes sure of.
const char* mishap() {
    if (director().overlay())
        return "video";
    if (world()->m_player->m_hp < 1)
        return "death";
    return hud()->m_isEvolving && hud()->m_doctorShopPopup ? "evolution" : "";
}

} // namespace

void Coverage::look() {
    if (!world())
        return;
    const bool talking = world()->m_eventRunning && world()->m_currentNpc;
    notice("modes", nameOf(game().m_gameMode));
    notice("rooms", world()->m_currentRoom);
    notice("screens", topScreen());
    notice("characters", talking ? world()->m_currentNpc->name() : "");
    // Zero is a real id and is counted as "0". Only a negative one means that no event is on.
    notice("events", hud()->m_eventId < 0 ? "" : std::to_string(hud()->m_eventId));
    notice("quests", currentQuest() < 0 ? "" : std::to_string(currentQuest()));
    notice("moments", mishap());
}

void Coverage::notice(const char* topic, const std::string& name) {
    // The exchange stores empty names too, so "bag", "", "bag" counts the bag twice, and "bag",
    // "bag" once. m_lastSeen keeps only a view of the topic, so topics must be literals or live as
    // long as this object.
    if (std::exchange(m_lastSeen[topic], name) != name && !name.empty())
        count(topic, name);
}

std::vector<std::string> Coverage::seen(const std::string& topic) const {
    std::vector<std::string> names;
    if (m_counts.contains(topic))
        for (const auto& [name, times] : m_counts.at(topic))
            names.push_back(name);
    return names;
}

std::string Coverage::report() const {
    std::string text;
    for (const auto& [topic, names] : m_counts) {
        text += fmt::format("{} {}:", names.size(), topic);
        for (const auto& [name, times] : names)
            text += fmt::format(" {} x{},", name, times);
        // Overwrites the comma after the last name, so a line reads "2 modes: arena x1, play x3".
        text.back() = '\n';
    }
    return text;
}

} // namespace zorp::monkey
