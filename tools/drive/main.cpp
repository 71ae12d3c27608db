/*
 * Answers each line of standard input with one line of output until the input ends. A failed
 * command gets an error answer and the loop goes on.
 */
#include "drive/Protocol.h"

#include <iostream>

int main(int argc, char** argv) {
    try {
        desktop::Options options;
        constexpr auto kDescription =
            "Plays Zorp Vale without a window, by commands on standard input (docs/driver.md).";
        if (const auto status = desktop::readCommandLine(argc, argv, kDescription, options))
            return *status;

        drive::Driver driver(options);
        // std::endl flushes every answer, so a caller can wait for it before sending more.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << drive::answer(driver, line) << std::endl;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorpvale-drive: {}\n", error.what());
        return 1;
    }
}
