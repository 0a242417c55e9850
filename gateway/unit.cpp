// The unit operation itself: its name, its ports, its product streams and its log.
#include "channel/exchange.h"
#include "gateway/arguments.h"
#include "gateway/functions.h"
#include "gateway/outputs.h"
#include "gateway/state.h"

namespace kelbry {

// Serves the calls about the unit operation as a whole. Each function begins a request with its
// own code, adds any arguments, and hands control to callUnitOperation. The three queries pass the
// single value of the reply to an output, while setProduct and logMessage make the call without
// reading a result.
void getUnitOperationName(const Call& call) {
    beginRequest(RequestCode::getUnitOperationName);
    outputString(call, 1, callUnitOperation().text());
}

void getNumberOfFeeds(const Call& call) {
    beginRequest(RequestCode::getNumberOfFeeds);
    outputInteger(call, 1, callUnitOperation().integer());
}

void getNumberOfProducts(const Call& call) {
    beginRequest(RequestCode::getNumberOfProducts);
    outputInteger(call, 1, callUnitOperation().integer());
}

void setProduct(const Call& call) {
    const std::int32_t product = readIntegerArgument(call);
    const double& value = readRealArgument(call, 2);
    const auto composition =
        readComposition(call, 3, "%s: invalid number of values for argument 3\n");
    readStringArgument(call, 4, textBuffer2);
    const double& specification1 = readRealArgument(call, 5);
    readStringArgument(call, 6, textBuffer3);
    const double& specification2 = readRealArgument(call, 7);

    RequestWriter request = beginRequest(RequestCode::setProduct);
    // The request regroups the arguments: product, value and composition keep their order, then
    // come both specifications (arguments 5 and 7), and last their texts (arguments 4 and 6).
    request.integer(product).real(value).reals(composition);
    request.real(specification1).real(specification2).text(textBuffer2).text(textBuffer3);
    callUnitOperation();
}

void logMessage(const Call& call) {
    readStringArgument(call, 1, textBuffer1);

    beginRequest(RequestCode::logMessage).text(textBuffer1);
    callUnitOperation();
}

}  // namespace kelbry
