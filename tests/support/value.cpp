#include "tests/support/value.h"

#include <cmath>
#include <iomanip>
#include <ostream>

#include "example/scilab_string.h"

namespace kelbry::test {
namespace {

template <typename Number>
Number numberAt(const Value& value, std::size_t index, std::size_t width = sizeof(Number)) {
    Number number{};
    std::memcpy(&number, &value.numbers.at(index * width), width);
    return number;
}

void writeReal(std::ostream& out, double real) {
    if (std::isnan(real)) {
        out << "%nan";
    } else if (std::isinf(real)) {
        out << (real < 0 ? "-%inf" : "%inf");
    } else {
        out << std::setprecision(17) << real;
    }
}

void writeInteger(std::ostream& out, const Value& value, std::size_t index) {
    const auto width = static_cast<std::size_t>(value.precision % 10);
    const auto bits = numberAt<std::uint64_t>(value, index, width);
    const std::size_t unused = 64 - 8 * width;
    if (value.precision > 10) {
        out << "uint" << 8 * width << '(' << bits << ')';
    } else {
        out << "int" << 8 * width << '(' << (static_cast<std::int64_t>(bits << unused) >> unused)
            << ')';
    }
}

void writeElement(std::ostream& out, const Value& value, std::size_t index) {
    if (value.type == Type::string) {
        out << example::scilabString(value.texts.at(index));
    } else if (value.type == Type::integer) {
        writeInteger(out, value, index);
    } else if (value.type == Type::boolean) {
        out << (numberAt<int>(value, index) != 0 ? "%t" : "%f");
    } else {
        writeReal(out, numberAt<double>(value, index));
    }
}

Value repeated(Value value) {
    const Value once = value;
    value.numbers += once.numbers;
    value.texts.insert(value.texts.end(), once.texts.begin(), once.texts.end());
    return value;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Value& value) {
    if (value.type == Type::list || value.type == Type::named) {
        return out << (value.type == Type::list ? "list(1)" : "name=1");
    }
    const int count = value.rows * value.columns * value.pages;
    if (count == 0) {
        return out << "[]";
    }
    out << "matrix([";
    for (int index = 0; index < count; ++index) {
        writeElement(out << (index == 0 ? "" : ","), value, static_cast<std::size_t>(index));
    }
    out << "], [" << value.rows << ',' << value.columns << ',' << value.pages << "])";
    return out << (value.type == Type::complex ? " + %i" : "");
}

Value matrix(const std::vector<std::vector<double>>& rows) {
    const std::size_t columns = rows.at(0).size();
    Bytes numbers;
    for (std::size_t j = 0; j < columns; ++j) {
        for (const std::vector<double>& elements : rows) {
            numbers += bytesOf(elements.at(j));
        }
    }
    return numeric(Type::real, static_cast<int>(rows.size()), static_cast<int>(columns), numbers);
}

Value row(const std::vector<double>& elements) {
    return matrix({elements});
}

Value column(const std::vector<double>& elements) {
    return numeric(Type::real, static_cast<int>(elements.size()), 1, pack(elements));
}

Value strings(int rows, int columns, std::vector<std::string> texts) {
    Value value = numeric(Type::string, rows, columns, {});
    value.texts = std::move(texts);
    return value;
}

Value complex(Value real) {
    real.type = Type::complex;
    return real;
}

Value twice(Value value) {
    value.columns *= 2;
    return repeated(std::move(value));
}

Value twoPages(Value page) {
    page.pages = 2;
    return repeated(std::move(page));
}

}  // namespace kelbry::test
