#include "tests/support/step.h"

#include <ostream>

namespace kelbry::test {

Step Step::refusing(int position, Value argument, const std::string& text) const {
    Step step = call(function).into(variableCount()).fails(text);
    step.arguments = arguments;
    step.arguments.at(static_cast<std::size_t>(position) - 1) = std::move(argument);
    // It writes the parameter's name before it looks at the value.
    step.touchesBlock = function == "setParameter" && position == 2;
    return step;
}

std::ostream& operator<<(std::ostream& out, const Error& error) {
    return out << "error " << error.code << ": " << error.message;
}

std::ostream& operator<<(std::ostream& out, const Step& step) {
    for (int number = 1; number <= step.variableCount(); ++number) {
        out << (number == 1 ? "[y" : ", y") << number;
    }
    out << (step.variableCount() > 0 ? "] = " : "") << step.function << '(';
    const char* separator = "";
    for (const Value& argument : step.arguments) {
        out << separator << argument;
        separator = ", ";
    }
    return out << ");";
}

}  // namespace kelbry::test
