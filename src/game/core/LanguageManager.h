#pragma once

#include "game/core/Sheet.h"
#include "game/core/Types.h"

namespace zorp {

/// Every number but `Korean` reads the English texts.
enum class Language { English = 0, Korean = 8 };

/// The game's texts in the player's language.
class LanguageManager : public Object {
public:
    static LanguageManager* getInstance();
    static void destroyInstance();

    void loadLanguageSheet();
    Language getLanguageType() const;

    /// A text that must exist: a missing key is reported and gives the empty text.
    std::string getText(std::string_view key) const;
    /// A text that may not exist, such as the line after the last one of a script.
    std::string findText(std::string_view key) const;

    std::string getLocalizedFont() const;
    /// An 80-point label at scale 0.08, of a finished text.
    Label* getLocalizedLabel(std::string_view text = {}, Color color = kWhite) const;
    Text* getLocalizedText() const;

    /// Shows the key's text in the language's font, or the key itself when it has no text.
    void setLocalizedString(Text* widget, std::string_view key) const;
    void setLocalizedString(Label* label, std::string_view key) const;

private:
    static Ref<LanguageManager> m_mySingleton;
    SheetTable m_textTable;
};

inline LanguageManager& languages() {
    return *LanguageManager::getInstance();
}

inline std::string textOf(std::string_view key) {
    return languages().getText(key);
}

/// Fills in a text's first "%d". Nothing else in it is interpreted: translators do not write format strings.
std::string withNumber(std::string text, int number);

} // namespace zorp
