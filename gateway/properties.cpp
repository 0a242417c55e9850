// Properties of feeds, compounds and phases. Replies carry no sizes: compoundCount shapes them.
#include <array>

#include "channel/exchange.h"
#include "gateway/arguments.h"
#include "gateway/functions.h"
#include "gateway/outputs.h"
#include "gateway/state.h"

namespace kelbry {
namespace {

/// A scalar, a row over the compounds or a matrix over pairs of them, as its first word says.
PackedMatrix readPropertyResult(ReplyReader reply) {
    // With three compounds, kind 0 gives 1 by 1, kind 1 gives 1 by 3 and kind 2 gives 3 by 3. Any
    // kind above 1 is read as a matrix.
    const std::int32_t kind = reply.integer();
    const int rows = kind > 1 ? compoundCount : 1;
    const int columns = kind != 0 ? compoundCount : 1;
    return reply.reals(rows, columns);
}

// Serves both the temperature and the pressure functions, which differ only in the request code.
void getDependentProperty(const Call& call, RequestCode code) {
    readStringArgument(call, 1, textBuffer1);
    const double& condition = readRealArgument(call, 2);

    // The number goes before the text, the reverse of the argument order, because text has to end
    // within the first part of the request while numbers may lie beyond it.
    beginRequest(code).real(condition).text(textBuffer1);
    // This reply has no kind word: the result is read as a row with one value for each compound.
    outputReals(call, 1, callUnitOperation().reals(1, compoundCount));
}

// Says how many matrices a reply holds; both matrices of a pair have the same rows and columns.
struct TwoPhaseLayout {
    int results;
    int rows;
    int columns;
};

// The kind is an index into the table. With three compounds, kind 1 is one row of 3, kind 3 is two
// such rows and kind 4 is two 3 by 3 matrices.
TwoPhaseLayout twoPhaseLayout(const Call& call, std::int32_t kind) {
    const int n = compoundCount;
    const auto byKind = std::to_array<TwoPhaseLayout>({
        {.results = 1, .rows = 1, .columns = 1},
        {.results = 1, .rows = 1, .columns = n},
        {.results = 1, .rows = n, .columns = n},
        {.results = 2, .rows = 1, .columns = n},
        {.results = 2, .rows = n, .columns = n},
    });
    // The refusal has to leave this function, since the next statement indexes the table with
    // kind.
    if (kind < 0 || kind >= std::ssize(byKind)) {
        call.refuse("%s: internal error\n");
    }
    return byKind[static_cast<std::size_t>(kind)];
}

void outputTwoPhaseResult(const Call& call, ReplyReader reply) {
    const auto [results, rows, columns] = twoPhaseLayout(call, reply.integer());
    // The number of outputs depends on the reply, so the function table sets no maximum for
    // getTwoPhaseProperty and the caller's count is checked here. It must equal results exactly.
    if (checkOutputArgument(call.context, results, results) == 0) {
        return;
    }
    const PackedMatrix first = reply.reals(rows, columns);
    if (results == 1) {
        outputReals(call, 1, first);
        return;
    }
    // The second matrix follows the first in the reply. Both are read before either is output, so
    // a reply that is too short for the second fails before the first result is handed over.
    const PackedMatrix second = reply.reals(rows, columns);
    outputReals(call, 1, first);
    outputReals(call, 2, second);
}

}  // namespace

void getFeedProp(const Call& call) {
    const std::int32_t feed = readIntegerArgument(call);
    readStringArgument(call, 2, textBuffer1);

    beginRequest(RequestCode::getFeedProp).integer(feed).text(textBuffer1);
    outputReals(call, 1, readPropertyResult(callUnitOperation()));
}

void getCompoundConstant(const Call& call) {
    readStringArgument(call, 1, textBuffer1);

    beginRequest(RequestCode::getCompoundConstant).text(textBuffer1);
    ReplyReader reply = callUnitOperation();

    // The first word tells texts from numbers: nonzero means one text for each compound, zero one
    // real for each.
    const bool textsFollow = reply.integer() != 0;
    if (textsFollow) {
        reply.texts(compoundCount, outputTexts);
        // Sends out what reply.texts has just put in outputTexts. Texts become a column, whereas
        // the reals below become a row.
        outputStringColumn(call, 1);
    } else {
        outputReals(call, 1, reply.reals(1, compoundCount));
    }
}

void getTDependentProperty(const Call& call) {
    getDependentProperty(call, RequestCode::getTDependentProperty);
}

void getPDependentProperty(const Call& call) {
    getDependentProperty(call, RequestCode::getPDependentProperty);
}

void getPropertyUnitOfMeasure(const Call& call) {
    readStringArgument(call, 1, textBuffer1);

    beginRequest(RequestCode::getPropertyUnitOfMeasure).text(textBuffer1);
    outputString(call, 1, callUnitOperation().text());
}

void getSinglePhaseProperty(const Call& call) {
    readStringArgument(call, 1, textBuffer1);
    readStringArgument(call, 2, textBuffer2);
    const double& temperature = readRealArgument(call, 3);
    const double& pressure = readRealArgument(call, 4);
    // The %c stands for the plural ending: a space when one element is expected, an s otherwise.
    const auto composition = readComposition(
        call, 5, "%s: unexpected length of mole fraction array, expected %d element%c\n");

    RequestWriter request = beginRequest(RequestCode::getSinglePhaseProperty);
    // The numbers come first and the two texts last, although the caller passes the texts first.
    request.real(temperature).real(pressure).reals(composition).text(textBuffer1).text(textBuffer2);
    outputReals(call, 1, readPropertyResult(callUnitOperation()));
}

// Arguments are read strictly by position, so when several are wrong the earliest is the one
// reported.
void getTwoPhaseProperty(const Call& call) {
    readStringArgument(call, 1, textBuffer1);
    readStringArgument(call, 2, textBuffer2);
    readStringArgument(call, 3, textBuffer3);
    const double& temperature = readRealArgument(call, 4);
    const double& pressure = readRealArgument(call, 5);
    const auto composition1 = readComposition(
        call, 6, "%s: unexpected length of mole fraction 1 array, expected %d element%c\n");
    const auto composition2 = readComposition(
        call, 7, "%s: unexpected length of mole fraction 2 array, expected %d element%c\n");

    RequestWriter request = beginRequest(RequestCode::getTwoPhaseProperty);
    // Both compositions have compoundCount values, so they can follow each other without a length
    // word.
    request.real(temperature).real(pressure).reals(composition1).reals(composition2);
    request.text(textBuffer1).text(textBuffer2).text(textBuffer3);
    outputTwoPhaseResult(call, callUnitOperation());
}

}  // namespace kelbry
