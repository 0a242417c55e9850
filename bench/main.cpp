// A unit operation that answers at once, for the scripts in this folder.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "example/scilab_host.h"
#include "example/scilab_string.h"

namespace {

using kelbry::example::ScilabHost;
using kelbry::example::scilabString;

constexpr std::size_t blockSize = 1 << 20;

/// The words 0, 1, 1 begin a good reply to any request. getFeedProp gets the status alone, which
/// leaves its feed number to stand for the kind of result.
void answer(std::span<std::byte> block) {
    constexpr std::int32_t getFeedProp = 1;
    constexpr std::array<std::int32_t, 3> reply{0, 1, 1};
    std::int32_t code = 0;
    std::memcpy(&code, block.data(), sizeof code);
    std::memcpy(block.data(), reply.data(), code == getFeedProp ? sizeof code : sizeof reply);
}

bool run(const std::string& script) {
    const std::string code = "floorLibrary = " + scilabString(FLOOR_LIBRARY) + ";\n" +
                             "countedLibrary = " + scilabString(COUNTED_LIBRARY) + ";\n" + "exec(" +
                             scilabString(SCRIPT_FOLDER "/" + script) + ", -1);";
    ScilabHost host("kelbry-bench-" + std::to_string(getpid()), blockSize);
    const auto outcome = host.run(
        code, [&] { answer(host.block()); }, std::chrono::minutes(20));
    std::printf("%s%s", outcome.console.c_str(), outcome.failure.c_str());
    return outcome.failure.empty();
}

}  // namespace

int main() {
    try {
        return run("speed.sce") && run("allocations.sce") ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
