#pragma once

#include "engine/Engine.h"

namespace drive {

/// One word of a command. Each reading throws `std::runtime_error` when the word is not of that kind.
class Argument {
public:
    /// Takes a JSON string or a bare word off the front of the line.
    static Argument take(std::string_view& line);

    /// Without its quotes, if it had any.
    const std::string& text() const { return m_text; }
    engine::Store::Value value() const;
    double number() const;
    int integer() const;
    engine::Key key() const;
    engine::TouchPhase phase() const;

private:
    Argument(std::string text, bool quoted) : m_text(std::move(text)), m_quoted(quoted) {}

    std::string m_text;
    bool m_quoted;
};

std::vector<Argument> splitCommand(std::string_view line);

} // namespace drive
