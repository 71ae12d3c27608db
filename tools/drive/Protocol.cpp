/*
 * Carries out one text command and builds its JSON answer. The first word is looked up among the
 * questions, then among the orders, and the rest are passed to the entry's function as arguments.
 * A question's result is wrapped as one member, while an order is followed by saving the store.
 * Helpers report bad input by throwing, and answer turns that into an error reply.
 */
#include "drive/Protocol.h"

#include "drive/Arguments.h"
#include "drive/Clocks.h"
#include "drive/Json.h"

#include <span>

namespace drive {
using namespace engine;
namespace {

using Args = std::span<const Argument>;

/// Changes something, and answers only that it did.
struct Order {
    std::string_view name;
    // Checked before run is called, so the functions can index their arguments without testing the
    // size.
    std::size_t argumentCount;
    void (*run)(Driver&, Args);
};

/// Answers with one member, whose value it gives as JSON.
struct Question {
    std::string_view name;
    std::size_t argumentCount;
    // Put between quotes as it stands, so it must need no escaping.
    std::string_view member;
    // Must return complete JSON, since the text is inserted into the answer unquoted.
    std::string (*run)(Driver&, Args);
};

constexpr int kLargestSide = 8192;

// Both 1 and 8192 pass; 0 and 8193 throw before the window is touched.
Size windowSizeOf(Args a) {
    const auto side = [](const Argument& argument) {
        const int pixels = argument.integer();
        if (pixels < 1 || pixels > kLargestSide)
            throw std::runtime_error(fmt::format("a window's side is 1 to {} pixels", kLargestSide));
        return pixels;
    };
    return {side(a[0]), side(a[1])};
}

// Zero is accepted. Skip and wait use this check, but shift reads its number directly and so also
// takes negative ones.
double secondsOf(const Argument& argument) {
    if (argument.number() < 0)
        throw std::runtime_error("time only moves forward");
    return argument.number();
}

Vec2 pointOf(Args args) {
    return {args[0].number(), args[1].number()};
}

// A key without a value is no error: the answer is ok with null.
std::string storedValue(Driver&, Args args) {
    const auto value = store().get(args[0].text());
    return value ? toJson(*value) : "null";
}

std::string sceneTree(Driver&, Args) {
    const Node* scene = director().runningScene();
    if (!scene)
        throw std::runtime_error("no scene is running");
    return toJson(*scene);
}

// Unlike a missing scene, a missing overlay is a normal answer, null.
std::string overlayTree(Driver&, Args) {
    return director().overlay() ? toJson(*director().overlay()) : "null";
}

// Names must differ from those in kQuestions, which is searched first and would hide an order of
// the same name.
constexpr Order kOrders[] = {
    {"set", 2, [](Driver&, Args a) { store().set(a[0].text(), a[1].value()); }},
    {"clock", 1, [](Driver& driver, Args a) { driver.setClock(parseTime(a[0].text())); }},
    {"skip", 1, [](Driver&, Args a) { passTime(secondsOf(a[0])); }},
    {"shift", 1, [](Driver&, Args a) { moveDeviceClock(a[0].number()); }},
    {"launch", 0, [](Driver& driver, Args) { driver.launch(); }},
    {"wait", 1, [](Driver& driver, Args a) { driver.wait(secondsOf(a[0])); }},
    {"down", 1, [](Driver&, Args a) { input().keyDown(a[0].key()); }},
    {"up", 1, [](Driver&, Args a) { input().keyUp(a[0].key()); }},
    {"press", 1, [](Driver& driver, Args a) { driver.press(a[0].key()); }},
    {"touch", 4,
     [](Driver&, Args a) {
         // The words are an integer, a phase, x and y; last(2) picks the point from the third and
         // fourth.
         input().touch(a[1].phase(), {a[0].integer(), pointOf(a.last(2))});
     }},
    {"tap", 2, [](Driver& driver, Args a) { driver.tap(pointOf(a)); }},
    {"resize", 2, [](Driver& driver, Args a) { driver.resize(windowSizeOf(a)); }},
    {"shot", 1, [](Driver& driver, Args a) { driver.shot(a[0].text()); }},
};

constexpr Question kQuestions[] = {
    {"get", 1, "value", storedValue},
    {"tree", 0, "root", sceneTree},
    {"overlay", 0, "root", overlayTree},
    {"sounds", 0, "files", [](Driver& driver, Args) { return toJson(driver.takeSounds()); }},
    {"links", 0, "urls", [](Driver& driver, Args) { return toJson(driver.takeLinks()); }},
    {"missing", 0, "names", [](Driver&, Args) { return toJson(files().missing()); }},
};

// An unknown name gives null, so the caller can try the next table, but a known name with the
// wrong count throws at once. For example, get alone fails with "get takes 1 argument(s)".
template <class Command, std::size_t count>
const Command* findCommand(const Command (&table)[count], std::string_view name, Args args) {
    const Command* found = std::ranges::find(table, name, &Command::name);
    if (found == std::end(table))
        return nullptr;
    if (args.size() != found->argumentCount)
        throw std::runtime_error(fmt::format("{} takes {} argument(s)", name, found->argumentCount));
    return found;
}

std::string carryOut(Driver& driver, Args words) {
    if (words.empty())
        throw std::runtime_error("no command");
    const std::string& name = words[0].text();
    const Args args = words.subspan(1);

    // Doubled braces are literal ones in fmt, so get on a stored int 5 answers
    // {"ok":true,"value":5}. Questions return here, without the commit below.
    if (const Question* question = findCommand(kQuestions, name, args))
        return fmt::format(R"({{"ok":true,"{}":{}}})", question->member, question->run(driver, args));
    const Order* order = findCommand(kOrders, name, args);
    if (!order)
        throw std::runtime_error("there is no command " + name);
    // If this throws, the commit is skipped and the error becomes the answer.
    order->run(driver, args);

    // Whoever has read the answer may kill the process, and still find the command's writes in the save.
    store().commit();
    store().waitUntilSaved();
    return R"({"ok":true})";
}

} // namespace

std::string answer(Driver& driver, std::string_view command) {
    try {
        // Args only views the words, which live until this full expression ends.
        return carryOut(driver, splitCommand(command));
    } catch (const std::exception& error) {
        // Going through toJson escapes quotes and line breaks in the message, which keeps the
        // answer valid and on one line.
        return fmt::format(R"({{"ok":false,"error":{}}})", toJson(Store::Value(std::string(error.what()))));
    }
}

} // namespace drive
