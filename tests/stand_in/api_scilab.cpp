#include <cstdlib>
#include <cstring>

#include "gateway/scilab.h"
#include "tests/stand_in/scilab.h"

using namespace kelbry::test;

namespace {

Context& contextOf(void* context) {
    return *static_cast<Context*>(context);
}

const Value& valueAt(const int* address) {
    if (address == nullptr) {
        std::abort();  // Scilab's isEmptyMatrix does no better.
    }
    return *reinterpret_cast<const Value*>(address);
}

bool isDouble(const Value& value) {
    return value.type == Type::real || value.type == Type::complex;
}

/// Does the work unless the request is wrong or a fault strikes; then gives an error record.
SciErr attempt(void* context, bool isValid, auto work) {
    const Scope scope(Runs::host);
    const bool struck = contextOf(context).apiFault.strikes();
    if (struck || !isValid) {
        return {1, 1, {strdup(struck ? "the API failed, 100%s" : "the API was misused")}};
    }
    work();
    return {};
}

template <typename Element>
SciErr get(void* context, const int* address, Type type, int precision, int* rows, int* columns,
           Element** elements) {
    const Value& value = valueAt(address);
    return attempt(context, value.type == type && value.precision == precision, [&] {
        *rows = value.rows;
        *columns = value.columns;
        auto& storage = contextOf(context).storage;
        storage.emplace_back(value.numbers.begin(), value.numbers.end());
        *elements = reinterpret_cast<Element*>(storage.back().data());
    });
}

SciErr create(void* context, int position, int rows, int columns, auto makeValue) {
    Context& call = contextOf(context);
    const bool isFree = position > call.inputCount && !call.created.contains(position);
    return attempt(context, isFree && rows >= 0 && columns >= 0,
                   [&] { call.created[position] = makeValue(); });
}

std::size_t elementCount(int rows, int columns) {
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
}

template <typename Element>
SciErr createNumbers(void* context, int position, Type type, int rows, int columns,
                     const Element* elements) {
    return create(context, position, rows, columns, [&] {
        const std::size_t size = elementCount(rows, columns) * sizeof(Element);
        if (size == 0) {
            return Value();
        }
        Value value = numeric(type, rows, columns, {reinterpret_cast<const char*>(elements), size});
        value.precision = type == Type::integer ? SCI_INT32 : 0;
        return value;
    });
}

int checkCount(Context& call, int count, int least, int most, int code, const char* side) {
    if (!call.apiFault.strikes() && count >= least && count <= most) {
        return 1;
    }
    const char* format = least == most ? "%s: Wrong number of %s argument(s): %d expected.\n"
                                       : "%s: Wrong number of %s argument(s): %d to %d expected.\n";
    Scierror(code, format, call.function.c_str(), side, least, most);
    return 0;
}

}  // namespace

int checkInputArgument(void* context, int least, int most) {
    Context& call = contextOf(context);
    return checkCount(call, call.inputCount, least, most, 77, "input");
}

int checkOutputArgument(void* context, int least, int most) {
    Context& call = contextOf(context);
    return checkCount(call, call.outputCount, least, most, 78, "output");
}

int* getNbInputArgument(void* context) {
    return &contextOf(context).inputCount;
}

int* getNbOutputArgument(void* context) {
    return &contextOf(context).outputCount;
}

int* assignOutputVariable(void* context, int number) {
    return &contextOf(context).assigned.at(static_cast<std::size_t>(number) - 1);
}

int printError(SciErr* error, int /*lastMessageOnly*/) {
    for (; error->iMsgCount > 0; --error->iMsgCount) {
        std::free(error->pstMsg[error->iMsgCount - 1]);
    }
    return 0;
}

SciErr getVarAddressFromPosition(void* context, int position, int** address) {
    Context& call = contextOf(context);
    return attempt(context, position >= 1 && position <= call.inputCount, [&] {
        Value& value = call.arguments[static_cast<std::size_t>(position) - 1];
        *address = value.type == Type::named ? nullptr : reinterpret_cast<int*>(&value);
    });
}

SciErr getVarType(void* context, int* address, int* type) {
    constexpr std::array codes{sci_matrix,  sci_matrix,  sci_ints,
                               sci_boolean, sci_strings, sci_list};
    return attempt(context, true,
                   [&] { *type = codes.at(static_cast<std::size_t>(valueAt(address).type)); });
}

int isIntegerType(void* /*context*/, int* address) {
    return valueAt(address).type == Type::integer;
}

int isDoubleType(void* /*context*/, int* address) {
    return isDouble(valueAt(address));
}

int isStringType(void* /*context*/, int* address) {
    return valueAt(address).type == Type::string;
}

int isBooleanType(void* /*context*/, int* address) {
    return valueAt(address).type == Type::boolean;
}

int isVarComplex(void* /*context*/, int* address) {
    return valueAt(address).type == Type::complex;
}

int isHypermatType(void* /*context*/, int* address) {
    return valueAt(address).pages > 1;
}

int isEmptyMatrix(void* /*context*/, int* address) {
    return isDouble(valueAt(address)) && valueAt(address).rows == 0;
}

SciErr getMatrixOfIntegerPrecision(void* context, int* address, int* precision) {
    const Value& value = valueAt(address);
    return attempt(context, value.type == Type::integer, [&] { *precision = value.precision; });
}

#define DEFINE_GETTER(name, Element, type, precision)                                   \
    SciErr name(void* context, int* address, int* rows, int* columns, Element** data) { \
        return get(context, address, type, precision, rows, columns, data);             \
    }

DEFINE_GETTER(getMatrixOfDouble, double, Type::real, 0)
DEFINE_GETTER(getMatrixOfBoolean, int, Type::boolean, 0)
DEFINE_GETTER(getMatrixOfInteger8, char, Type::integer, SCI_INT8)
DEFINE_GETTER(getMatrixOfInteger16, short, Type::integer, SCI_INT16)
DEFINE_GETTER(getMatrixOfInteger32, int, Type::integer, SCI_INT32)
DEFINE_GETTER(getMatrixOfInteger64, long long, Type::integer, SCI_INT64)
DEFINE_GETTER(getMatrixOfUnsignedInteger8, unsigned char, Type::integer, SCI_UINT8)
DEFINE_GETTER(getMatrixOfUnsignedInteger16, unsigned short, Type::integer, SCI_UINT16)
DEFINE_GETTER(getMatrixOfUnsignedInteger32, unsigned int, Type::integer, SCI_UINT32)
DEFINE_GETTER(getMatrixOfUnsignedInteger64, unsigned long long, Type::integer, SCI_UINT64)

SciErr getMatrixOfString(void* context, int* address, int* rows, int* columns, int* lengths,
                         char** texts) {
    const Value& value = valueAt(address);
    return attempt(context, value.type == Type::string, [&] {
        *rows = value.rows;
        *columns = value.columns;
        for (std::size_t i = 0; lengths != nullptr && i < elementCount(*rows, *columns); ++i) {
            const std::string& text = value.texts.at(i);
            if (texts == nullptr) {
                lengths[i] = static_cast<int>(text.size());
            } else {
                std::memcpy(texts[i], text.c_str(), text.size() + 1);
            }
        }
    });
}

SciErr createMatrixOfDouble(void* context, int position, int rows, int columns,
                            const double* data) {
    return createNumbers(context, position, Type::real, rows, columns, data);
}

SciErr createMatrixOfInteger32(void* context, int position, int rows, int columns,
                               const int* data) {
    return createNumbers(context, position, Type::integer, rows, columns, data);
}

SciErr createMatrixOfBoolean(void* context, int position, int rows, int columns, const int* data) {
    return createNumbers(context, position, Type::boolean, rows, columns, data);
}

SciErr createMatrixOfString(void* context, int position, int rows, int columns,
                            const char* const* texts) {
    return create(context, position, rows, columns, [&] {
        if (rows == 0 && columns == 0) {
            return Value();
        }
        return strings(rows, columns, {texts, texts + elementCount(rows, columns)});
    });
}
