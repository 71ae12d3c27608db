#pragma once

#include "game/arena/FormText.h"

#include <span>

namespace zorp {

/// One field of the player's record on the server.
struct RecordField {
    std::string_view name;
    /// The saved flag that asks for the field to be uploaded.
    std::string_view syncKey;
    std::string (*current)();
    /// What a new record gets in place of the current value, if anything.
    const char* initial = nullptr;
};

/// In the order of the wire.
std::span<const RecordField> recordFields();

enum class RecordValues { Initial, Current };
std::string wholeRecord(std::string_view playerId, RecordValues values);

} // namespace zorp
