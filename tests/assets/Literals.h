#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A string literal of a C++ source, and where it stands.
struct Literal {
    /// With "{}" for what is filled in or joined on when the game runs.
    std::string text;
    int line = 0;
    /// The function that it is handed to, seen through those that only build a text; empty outside a call.
    std::string call;
    int argument = 0;
    /// The same for the literals of one list, or of one column of a table; empty inside a call.
    std::string column;
};

/// Leaves out comments, #include lines and empty texts.
std::vector<Literal> literalsOf(std::string_view source);
