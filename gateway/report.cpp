// A report's lines travel in a file in the current directory; the request carries only its name.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "channel/exchange.h"
#include "gateway/arguments.h"
#include "gateway/functions.h"
#include "gateway/state.h"
#include "platform/platform.h"

namespace kelbry {
namespace {

constexpr const char* reportFileName = "Report.txt";

/// Removes the report file however the call ends.
class ReportRemover {
public:
    ReportRemover() = default;
    ReportRemover(const ReportRemover&) = delete;
    ReportRemover& operator=(const ReportRemover&) = delete;
    ~ReportRemover() { platform::removeFile(reportFileName); }
};

void readReportLines(const Call& call) {
    const Argument argument(call, 2);
    if (!argument.isString()) {
        argument.refuse("%s: wrong type for input argument %d: a string vector was expected\n");
    }
    const Shape shape = argument.stringShape();
    if (!shape.isVector()) {
        argument.refuse("%s: expected vector string for argument %d\n");
    }
    argument.strings(shape, reportBuffers, reportLengths, reportTexts);
}

/// Closes the file, and tells whether every line reached it.
bool writeReportLines(platform::File file) {
    const auto writeLine = [&](const char* line) {
        return std::fputs(line, file.get()) != EOF && std::fputs("\r\n", file.get()) != EOF;
    };
    return std::all_of(reportTexts.begin(), reportTexts.end(), writeLine) &&
           std::fclose(file.release()) == 0;
}

}  // namespace

void setReport(const Call& call) {
    readStringArgument(call, 1, textBuffer1);
    readReportLines(call);

    // A unit operation that is late with an earlier report must not find this one in its place.
    reclaimBlock();
    platform::File file = platform::openFile(reportFileName, "wb");
    if (!file) {
        call.refuse("%s: failed to open temporary report file for writing\n");
    }
    const ReportRemover remover;
    if (!writeReportLines(std::move(file))) {
        call.refuse("%s: failed to write temporary report file\n");
    }

    beginRequest(RequestCode::setReport).text(textBuffer1);
    callUnitOperation();
}

}  // namespace kelbry
