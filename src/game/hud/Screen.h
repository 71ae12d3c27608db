#pragma once

#include "game/core/Types.h"

// What the code of every screen does with its layout.

namespace zorp {

/// Loads a layout with its own texts in the player's language.
Node* loadScreen(const std::string& layoutFile);
void centreInWindow(Node* screen);

/// Shows a finished text, or a number, on the parent's child of that name.
Text* setText(Node* parent, std::string_view child, std::string_view text);
Text* setText(Node* parent, std::string_view child, int number);
/// Shows the text of a language key.
Text* setTextOf(Node* parent, std::string_view child, std::string_view key);

/// "btnSlot3" for ("btnSlot", 3).
std::string numbered(std::string_view name, int number);

/// Makes a pointing cursor nod for ever.
void startNodding(Node* cursor);
/// Puts a pointing cursor at the left of an entry.
void pointAt(Node* cursor, const Node* entry);

/// Unrolls the screen's "imgTitle" and writes the text of a key on it.
void unrollTitle(Node* screen, std::string_view key);

/// The small outlined number in the corner of an item's slot.
Label* addCountLabel(Node* slot, std::string_view count);

} // namespace zorp
