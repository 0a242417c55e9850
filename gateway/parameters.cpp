// The unit operation's parameters. A value travels with its type, in both directions.
#include "channel/exchange.h"
#include "gateway/arguments.h"
#include "gateway/functions.h"
#include "gateway/outputs.h"
#include "gateway/state.h"

namespace kelbry {
namespace {

// Gets or sets one named parameter of the unit operation. These numbers go over the channel as the
// type word: getParameter reads it from the reply to learn how to decode the value behind it, and
// setParameter writes it between the name and the value. Both keep the name in textBuffer1, which
// setParameter later reuses for a string value.
enum ParameterType : std::int32_t {
    realType = 0,
    integerType = 1,
    booleanType = 2,
    stringType = 3
};

}  // namespace

void getParameter(const Call& call) {
    readStringArgument(call, 1, textBuffer1);

    beginRequest(RequestCode::getParameter).text(textBuffer1);
    ReplyReader reply = callUnitOperation();

    switch (reply.integer()) {
    case realType:
        // A real parameter comes back as a 1 by 1 matrix, so it shares the output path of the
        // larger results.
        outputReals(call, 1, reply.reals(1, 1));
        break;
    case integerType:
        outputInteger(call, 1, reply.integer());
        break;
    case booleanType:
        outputBoolean(call, 1, reply.integer());
        break;
    case stringType:
        outputString(call, 1, reply.text());
        break;
    default:
        call.refuse("%s: internal error\n");
    }
}

void setParameter(const Call& call) {
    readStringArgument(call, 1, textBuffer1);
    RequestWriter request = beginRequest(RequestCode::setParameter).text(textBuffer1);

    // Each value is read before its type is written, so a refused one leaves neither behind.
    const Argument argument(call, 2);
    if (argument.isInteger()) {
        const std::int32_t value = argument.integer();
        request.integer(integerType).integer(value);
    } else if (argument.isDouble()) {
        const double& value = argument.number();
        request.integer(realType).real(value);
    } else if (argument.isString()) {
        // Reusing textBuffer1 loses nothing, because the name is already in the request.
        argument.string(textBuffer1);
        request.integer(stringType).text(textBuffer1);
    } else if (argument.isBoolean()) {
        const std::int32_t value = argument.boolean();
        // A boolean takes a whole integer word, as it does in getParameter's reply.
        request.integer(booleanType).integer(value);
    } else {
        argument.refuse(
            "%s: wrong type for input argument %d: an integer, real, bool or string value was "
            "expected\n");
    }
    callUnitOperation();
}

}  // namespace kelbry
