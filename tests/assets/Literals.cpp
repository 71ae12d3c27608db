/*
 * Picks the string literals out of C++ source without parsing the language. `tokensOf` cuts the
 * text into tokens with line numbers, and `literalsOf` walks them with a stack of open brackets,
 * counting the commas in each. `place` reads from that stack which call and argument, or which
 * list or table column, a literal belongs to.
 */
#include "assets/Literals.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace {

struct Token {
    std::string text;
    int line = 0;
};

struct Bracket {
    /// The name before a parenthesis; empty for a brace.
    std::string call;
    /// Which token opened it.
    std::size_t start = 0;
    bool isTableRow = false;
    int argument = 0;
};

std::vector<Token> tokensOf(std::string_view source) {
    // A call's name, template arguments and parenthesis are one token.
    static const std::regex kToken(
        R"(//.*|#include.*|"(\\.|[^"\\])*"|'(\\.|[^'\\])'|\w+(<[\w:]+>)?\(|\w+|\S|\n)");
    std::vector<Token> tokens;
    int line = 1;
    for (std::cregex_iterator match(source.begin(), source.end(), kToken), end; match != end; ++match) {
        const std::string text = match->str();
        if (text == "\n")
            ++line;
        else if (!text.starts_with("//") && !text.starts_with('#'))
            tokens.push_back({text, line});
    }
    return tokens;
}

// The stack is taken by value because the brackets of text builders are popped from it. In
// `textOf(fmt::format("a{}", b))` the literal ends up as argument 0 of `textOf`.
void place(Literal& literal, std::vector<Bracket> open) {
    if (open.back().call == "numbered")
        literal.text += "{}";
    while ((open.back().call == "format" || open.back().call == "numbered") && open.back().argument == 0)
        open.pop_back();

    const Bracket& inner = open.back();
    literal.call = inner.call;
    literal.argument = inner.argument;
    // The outer brace's token and the position in the row: "a" and "b" in `{{"a", 1}, {"b", 2}}`
    // share a column.
    if (inner.isTableRow)
        literal.column = fmt::format("{}:{}", open[open.size() - 2].start, inner.argument);
    else if (inner.call.empty())
        literal.column = std::to_string(inner.start);
}

} // namespace

std::vector<Literal> literalsOf(std::string_view source) {
    const std::vector<Token> tokens = tokensOf(source);
    const auto textAt = [&](std::size_t index) { return index < tokens.size() ? tokens[index].text : ""; };

    std::vector<Literal> literals;
    // A nameless bracket at the bottom, so that `back()` is valid outside all brackets.
    std::vector<Bracket> open(1);
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const std::string& token = tokens[at].text;
        // At the first token the index wraps round to the largest value, for which `textAt` gives
        // an empty text.
        const std::string before = textAt(at - 1);
        if (token.starts_with('"') && token != R"("")") {
            // `name + " desc"` becomes "{} desc".
            Literal literal{fmt::format("{}{}{}", before == "+" ? "{}" : "",
                                        token.substr(1, token.size() - 2), textAt(at + 1) == "+" ? "{}" : ""),
                            tokens[at].line};
            place(literal, open);
            literals.push_back(literal);
        } else if (token.ends_with('(')) {
            open.push_back({token == "(" ? token : token.substr(0, token.find_first_of("<(")), at});
        } else if (token == "{") {
            open.push_back({"", at, before == "{" || before == ","});
        } else if (token == ")" || token == "}") {
            open.pop_back();
        } else if (token == ",") {
            ++open.back().argument;
        }
    }
    return literals;
}
