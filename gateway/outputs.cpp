/*
 * Creates a call's outputs in Scilab. The typed functions choose the creator and the shape; output
 * then creates the variable and, only if that succeeded, assigns it to the output number. Strings
 * go through the shared outputTexts, which must be filled before outputStringColumn runs.
 */
#include "gateway/outputs.h"

#include "gateway/state.h"

namespace kelbry {
namespace {

template <typename Element>
using Creator = SciErr (*)(void*, int, int, int, const Element*);

template <typename Element>
bool output(const Call& call, int number, Creator<Element> create, int rows, int columns,
            const Element* elements) {
    // Outputs are placed behind the inputs: with 2 inputs, output 1 takes position 3.
    const int position = *getNbInputArgument(call.context) + number;
    if (!call.succeeded(create(call.context, position, rows, columns, elements))) {
        return false;
    }
    *assignOutputVariable(call.context, number) = position;
    return true;
}

}  // namespace

bool outputReals(const Call& call, int number, PackedMatrix matrix) {
    return output(call, number, createMatrixOfDouble, matrix.rows, matrix.columns,
                  reinterpret_cast<const double*>(matrix.elements));
}

bool outputInteger(const Call& call, int number, std::int32_t value) {
    return output(call, number, createMatrixOfInteger32, 1, 1, &value);
}

bool outputBoolean(const Call& call, int number, std::int32_t value) {
    return output(call, number, createMatrixOfBoolean, 1, 1, &value);
}

bool outputString(const Call& call, int number, const char* text) {
    // Replaces whatever outputTexts held. Only the pointer is stored, so the text must stay alive
    // until Scilab has copied it.
    outputTexts.assign(1, text);
    return outputStringColumn(call, number);
}

bool outputStringColumn(const Call& call, int number) {
    // Only 0 x 0 gives Scilab's []. From 0 x 1 it makes a string matrix without elements, which
    // isempty calls not empty and strcat crashes on.
    const int rows = static_cast<int>(outputTexts.size());
    const int columns = outputTexts.empty() ? 0 : 1;
    return output(call, number, createMatrixOfString, rows, columns, outputTexts.data());
}

}  // namespace kelbry
