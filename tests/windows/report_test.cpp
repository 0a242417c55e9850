// Windows has no device that is always full, so the failures come from redirected imports.
#include <gtest/gtest.h>

#include "tests/support/examples.h"
#include "tests/support/rig.h"
#include "tests/windows/imports.h"

namespace kelbry::test {
namespace {

int failToWrite(const char* /*text*/, std::FILE* /*file*/) {
    return EOF;
}

int failToClose(std::FILE* file) {
    std::fclose(file);
    return EOF;
}

void expectReportRefused(const char* import, auto* replacement) {
    forEachLibrary([&](const Library& library) {
        Rig rig(library);
        redirectImport(GetModuleHandleA(library.path.c_str()), import, replacement);
        rig.perform(call("setReport", "R", "a").fails("failed to write temporary report file"));
        rig.perform(callOf("logMessage"));
    });
}

TEST(Report, ThatCannotBeWrittenIsRemovedAndNotSent) {
    expectReportRefused("fputs", failToWrite);
    expectReportRefused("fclose", failToClose);
}

}  // namespace
}  // namespace kelbry::test
