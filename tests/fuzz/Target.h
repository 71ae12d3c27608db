#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Inputs = std::vector<std::string>;

/// A reader of outside bytes, with whatever it needs around it. Only one exists at a time.
class Target {
public:
    virtual ~Target() = default;

    /// Inputs that the reader accepts, for the fuzzer to start from.
    virtual Inputs seeds() const = 0;
    /// Reads the input and uses the result as the game would; false when the reader turns it down. An
    /// exception that escapes is a finding.
    virtual bool feed(std::string_view input) = 0;
};

std::unique_ptr<Target> sheetTarget();
std::unique_ptr<Target> inventoryTarget();
std::unique_ptr<Target> atlasTarget();
std::unique_ptr<Target> animationsTarget();
std::unique_ptr<Target> mapTarget();
std::unique_ptr<Target> layoutTarget();
std::unique_ptr<Target> answerTarget();
std::unique_ptr<Target> requestTarget();
std::unique_ptr<Target> addressTarget();

struct NamedTarget {
    const char* name;
    std::unique_ptr<Target> (*make)();
};

inline constexpr NamedTarget kTargets[] = {
    {"layout", layoutTarget},   {"map", mapTarget},
    {"answer", answerTarget},   {"request", requestTarget},
    {"atlas", atlasTarget},     {"animations", animationsTarget},
    {"sheet", sheetTarget},     {"inventory", inventoryTarget},
    {"address", addressTarget},
};

/// What must hold for any input. Its exception is not the kind by which a reader turns an input down.
inline void require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(promise);
}

} // namespace fuzz
