// Plays a case in real Scilab, which runs in a second process: the steps become a script that
// checks outputs and errors, and this process checks the requests.
#include <gtest/gtest.h>
#include <semaphore.h>
#include <sys/mman.h>

#include <sstream>

#include "example/scilab_host.h"
#include "tests/support/scripted_unit.h"

namespace kelbry::test {
namespace {

void writeChecks(std::ostream& script, const Step& step) {
    if (step.error) {
        std::string message = step.error->message;
        message.pop_back();  // lasterror gives lines, without their ends.
        script << "code = execstr(" << Value((std::ostringstream() << step).str())
               << ", \"errcatch\");\n"
               << "assert_checkequal(strcat([\"\"; lasterror()]), " << Value(message) << ");\n"
               << "assert_checkequal(code, " << step.error->code << ");\n";
    } else {
        script << step << '\n';
    }
    int number = 0;
    for (const Value& output : step.outputs) {
        script << "actual = "
               << (step.variableCount() == 0 ? "ans" : "y" + std::to_string(++number))
               << "; expected = " << output << ";\n"
               << "assert_checkequal(typeof(actual), typeof(expected));\n"
               << "assert_checkequal(actual, expected);\n";
    }
    script << "assert_checkfalse(isfile(\"Report.txt\"));\n";
}

void removeObject(Missing missing) {
    const std::string name = "/" + channelName();
    if (missing == Missing::mapping) {
        shm_unlink(name.c_str());
    } else if (missing == Missing::view) {
        std::filesystem::resize_file("/dev/shm" + name, 0);
    } else if (missing == Missing::requestEvent) {
        sem_unlink((name + "_in").c_str());
    } else if (missing == Missing::replyEvent) {
        sem_unlink((name + "_out").c_str());
    }
}

}  // namespace

void play(const std::vector<Step>& steps, const Setting& setting) {
    example::ScilabHost host(channelName(), setting.blockSize);
    furnish(host.folder(), setting);
    removeObject(setting.missing);

    ScriptedUnit unit(setting.missing == Missing::view ? std::span<std::byte>() : host.block(),
                      host.folder());
    std::ostringstream script;
    for (const Step& step : steps) {
        unit.expect(step);
        writeChecks(script, step);
    }
    script << "mprintf(\"done\");";

    const auto [failure, console] = host.run(script.str(), [&] { unit.serve(); });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(console, "done") << script.str();
    EXPECT_FALSE(unit.expectsRequest());
    unit.checkBlockAtRest();
}

}  // namespace kelbry::test
