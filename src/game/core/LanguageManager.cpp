/*
 * Looks up texts by key in a sheet with a column per language and picks the font to match. The one
 * instance is made on first use, and its table is empty until loadLanguageSheet() has run, which
 * holds again after destroyInstance(). The language is read anew for each lookup, so a changed
 * setting shows in the next text fetched.
 */
#include "game/core/LanguageManager.h"

#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"

namespace zorp {

Ref<LanguageManager> LanguageManager::m_mySingleton;

LanguageManager* LanguageManager::getInstance() {
    if (!m_mySingleton)
        m_mySingleton = make<LanguageManager>();
    return m_mySingleton;
}

void LanguageManager::destroyInstance() {
    m_mySingleton = nullptr;
}

void LanguageManager::loadLanguageSheet() {
    GameManager::loadCSV(m_textTable, "pinecragSheet/language-Table 1.csv");
    log::info("end language");
}

Language LanguageManager::getLanguageType() const {
    // A negative number stands for no choice yet, since 0 is English; only then does the host's
    // language decide.
    if (const int selected = store().getInt(key::kLanguage, -1); selected >= 0)
        return static_cast<Language>(selected);
    return host().language == "ko" ? Language::Korean : Language::English;
}

std::string LanguageManager::getText(std::string_view key) const {
    if (!key.empty() && !m_textTable.contains(key))
        files().reportMissing(key, "the language sheet has no such key");
    return findText(key);
}

std::string LanguageManager::findText(std::string_view key) const {
    constexpr std::string_view kLineBreak = "\\n";
    std::string text = cellOf(m_textTable, key, getLanguageType() == Language::Korean ? "korean" : "english");
    // The sheet holds a backslash and an n as two characters. The search goes on from the new line
    // break, which cannot match again.
    for (auto at = text.find(kLineBreak); at != text.npos; at = text.find(kLineBreak, at))
        text.replace(at, kLineBreak.size(), "\n");
    return text;
}

std::string LanguageManager::getLocalizedFont() const {
    return getLanguageType() == Language::Korean ? "GodoB.ttf" : "visitor1.ttf";
}

Label* LanguageManager::getLocalizedLabel(std::string_view text, Color color) const {
    auto* label = make<Label>(text, getLocalizedFont(), 80);
    label->setTextColor(color);
    label->setScale(0.08f);
    return label;
}

Text* LanguageManager::getLocalizedText() const {
    auto* text = make<Text>("text", getLocalizedFont(), 30);
    text->setTextColor(kInk);
    return text;
}

void LanguageManager::setLocalizedString(Text* widget, std::string_view key) const {
    std::string text = getText(key);
    if (text.empty())
        text = key;
    if (text != widget->text()) {
        widget->setText(text);
        widget->setFont(getLocalizedFont());
    }
}

void LanguageManager::setLocalizedString(Label* label, std::string_view key) const {
    label->setText(getText(key));
}

std::string withNumber(std::string text, int number) {
    // "Kill %d of %d" with 5 becomes "Kill 5 of %d"; a second call would fill the next one.
    if (const auto at = text.find("%d"); at != text.npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

} // namespace zorp
