// Runs a script in Scilab against the example unit operation, and prints what came of it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "example/scilab_host.h"
#include "example/scilab_string.h"
#include "example/unit_operation.h"

namespace kelbry::example {
namespace {

// Leaves room beyond the 2048 bytes within which a request's texts must end.
constexpr std::size_t blockSize = 4096;

void runScript(const std::filesystem::path& script, UnitOperation& unit) {
    // Scilab runs in the host's temporary folder, from where a relative path would not lead to the
    // script.
    const std::string code = "exec(" + scilabString(absolute(script).string()) + ", -1);";
    ScilabHost::Outcome outcome;
    {
        ScilabHost host("kelbry-example-" + std::to_string(getpid()), blockSize);
        // Returns once Scilab has ended; until then the lambda answers each request in the block,
        // and unit gathers what the script sets.
        outcome = host.run(code, [&] { unit.serve(host.block(), host.folder()); });
    }  // Tidied up before anything is printed, since a closed pipe ends the process on the spot.
    // On failure the console goes to stderr, since it may hold Scilab's own message, and the
    // exception carries the short reason to main.
    if (!outcome.failure.empty()) {
        std::fprintf(stderr, "%s\n", outcome.console.c_str());
        throw std::runtime_error(outcome.failure);
    }
    std::fputs(outcome.console.c_str(), stdout);
}

void printResults(const UnitOperation& unit) {
    const auto& [vapour, liquid] = unit.products;
    // A script can end without an error and still have left a product unset.
    if (!vapour || !liquid) {
        throw std::runtime_error("the script did not set both products");
    }
    const std::array streams{unit.feed, *vapour, *liquid};
    // Prints a label and one number per stream in columns of 26 and 12 characters, to match the
    // heading below. valueOf picks the number out of a stream.
    const auto printRow = [&](const std::string& label, int decimals, auto valueOf) {
        std::printf("%-26s", label.c_str());
        for (const Stream& stream : streams) {
            std::printf("%12.*f", decimals, valueOf(stream));
        }
        std::printf("\n");
    };

    std::printf("%-26s%12s%12s%12s\n", "", "Feed", "Vapour", "Liquid");
    printRow("Flow (mol/s)", 4, [](const Stream& stream) { return stream.flow; });
    printRow("Temperature (K)", 2, [](const Stream& stream) { return stream.temperature; });
    printRow("Pressure (Pa)", 0, [](const Stream& stream) { return stream.pressure; });
    for (std::size_t i = 0; i < compounds.size(); ++i) {
        printRow(std::string(compounds[i].name) + " (mol/mol)", 6,
                 [i](const Stream& stream) { return stream.composition[i]; });
    }

    std::printf("\nReport: %s\n", unit.reportName.c_str());
    for (const std::string& line : unit.report) {
        std::printf("  %s\n", line.c_str());
    }
    for (const std::string& line : unit.log) {
        std::printf("Log: %s\n", line.c_str());
    }
}

}  // namespace
}  // namespace kelbry::example

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: example_unit SCRIPT.sce\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        // The unit outlives the run, because printResults reads the products, report and log that
        // the requests left in it.
        kelbry::example::UnitOperation unit;
        kelbry::example::runScript(argv[1], unit);
        kelbry::example::printResults(unit);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "example_unit: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
