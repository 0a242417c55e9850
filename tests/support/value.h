// Scilab values and packed bytes, as the tests write them down. None of this uses the library.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

namespace kelbry::test {

using Bytes = std::string;

/// Bytes that are no text, and so get no NUL.
struct Raw {
    Bytes bytes;
};

template <typename Number>
Bytes bytesOf(const Number& number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// Packs an int as 4 bytes, a double as 8 and a string with its NUL.
template <typename... Fields>
Bytes pack(const Fields&... fields) {
    Bytes bytes;
    [[maybe_unused]] const auto append = [&]<typename Field>(const Field& field) {
        if constexpr (std::is_same_v<Field, int> || std::is_same_v<Field, double>) {
            bytes += bytesOf(field);
        } else if constexpr (std::is_same_v<Field, std::vector<double>>) {
            for (const double& element : field) {
                bytes += bytesOf(element);
            }
        } else if constexpr (std::is_same_v<Field, Raw>) {
            bytes += field.bytes;
        } else {
            bytes += field;
            bytes += '\0';
        }
    };
    (append(fields), ...);
    return bytes;
}

/// `named` is an argument written as `name = value`.
enum class Type { real, complex, integer, boolean, string, list, named };

/// Numbers are kept as bytes, so that comparison is exact to the bit.
struct Value {
    Type type = Type::real;
    int rows = 0;
    int columns = 0;
    int pages = 1;
    /// Of an integer: its size in bytes, plus 10 if it is unsigned.
    int precision = 0;
    Bytes numbers;
    std::vector<std::string> texts;

    /// The empty matrix.
    Value() = default;
    // As in Scilab, a plain number is a real.
    Value(double real) : rows(1), columns(1), numbers(bytesOf(real)) {}
    Value(int real) : Value(static_cast<double>(real)) {}
    Value(std::string text) : type(Type::string), rows(1), columns(1), texts{std::move(text)} {}
    Value(const char* text) : Value(std::string(text)) {}

    bool operator==(const Value&) const = default;
};

/// Writes the value as a Scilab expression.
std::ostream& operator<<(std::ostream& out, const Value& value);

inline Value numeric(Type type, int rows, int columns, Bytes numbers) {
    Value value;
    value.type = type;
    value.rows = rows;
    value.columns = columns;
    value.numbers = std::move(numbers);
    return value;
}

/// Takes the elements row by row, as one writes a matrix in Scilab.
Value matrix(const std::vector<std::vector<double>>& rows);
Value row(const std::vector<double>& elements);
Value column(const std::vector<double>& elements);

/// Takes the elements column by column.
Value strings(int rows, int columns, std::vector<std::string> texts);

template <typename Integer>
Value integer(std::type_identity_t<Integer> element) {
    Value value = numeric(Type::integer, 1, 1, bytesOf(element));
    value.precision = static_cast<int>(sizeof(Integer)) + (std::is_signed_v<Integer> ? 0 : 10);
    return value;
}

inline Value int32(std::int32_t element) {
    return integer<std::int32_t>(element);
}

inline Value boolean(int element) {
    return numeric(Type::boolean, 1, 1, bytesOf(element));
}

/// The value with an imaginary part.
Value complex(Value real);
/// The value beside itself.
Value twice(Value value);
/// A hypermatrix with the value on each of two pages.
Value twoPages(Value page);

inline Value list() {
    return numeric(Type::list, 0, 0, {});
}

inline Value named() {
    return numeric(Type::named, 0, 0, {});
}

}  // namespace kelbry::test
