#include <cstdarg>
#include <cstdio>

#include "gateway/scilab.h"
#include "tests/stand_in/scilab.h"

using namespace kelbry::test;

std::vector<Error>& kelbry::test::raisedErrors() {
    static std::vector<Error> list;
    return list;
}

int Scierror(int code, const char* format, ...) {
    const Scope scope(Runs::host);
    std::array<char, bsiz> message{};
    va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(message.data(), message.size() - 1, format, values);
    va_end(values);
    raisedErrors().push_back({code, message.data()});
    return length;
}
