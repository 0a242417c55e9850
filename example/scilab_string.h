/*
 * Turns text into a quoted Scilab expression, so that a script can carry quotes and control
 * characters.
 */
#pragma once

#include <string>
#include <string_view>

namespace kelbry::example {

/// A Scilab expression for the text.
inline std::string scilabString(std::string_view text) {
    std::string expression = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\'') {
            expression.append(2, character);
        } else if (character > 0 && character < ' ') {
            // A line feed between a and b gives "a"+ascii(10)+"b", as to_string writes the
            // character's number.
            expression += "\"+ascii(" + std::to_string(character) + ")+\"";
        } else {
            expression += character;
        }
    }
    return expression + '"';
}

}  // namespace kelbry::example
