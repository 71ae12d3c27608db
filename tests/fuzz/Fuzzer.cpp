// What libFuzzer calls. The target is named by ZORP_FUZZ_TARGET; without one, the program lists them.

#include "fuzz/Target.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

// Empty until `LLVMFuzzerInitialize` fills it, which must come before any input.
std::unique_ptr<fuzz::Target>& target() {
    static std::unique_ptr<fuzz::Target> chosen;
    return chosen;
}

// Without a name it lists the targets and exits with success; an unknown name gives the same list
// but exits with failure.
std::unique_ptr<fuzz::Target> makeTarget(const char* wanted) {
    for (const auto& [name, make] : fuzz::kTargets)
        if (wanted && std::string_view(wanted) == name)
            return make();
    for (const auto& known : fuzz::kTargets)
        fmt::print("{}\n", known.name);
    std::exit(wanted ? EXIT_FAILURE : EXIT_SUCCESS);
}

void sow(const std::filesystem::path& corpus) {
    // The files are named `seed0`, `seed1` and so on, so a later start overwrites the same ones.
    for (int number = 0; const std::string& seed : target()->seeds())
        std::ofstream(corpus / fmt::format("seed{}", number++), std::ios::binary) << seed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    target() = makeTarget(std::getenv("ZORP_FUZZ_TARGET"));
    // Seeds are written only if the first argument is an existing folder.
    if (*argc > 1 && std::filesystem::is_directory((*argv)[1]))
        sow((*argv)[1]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target()->feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
