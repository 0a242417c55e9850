// The layouts are those of docs/protocol.md. Like any unit operation, this one shares no code with
// the library.
#include "example/unit_operation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace kelbry::example {
namespace {

enum Code : std::int32_t {
    getFeedProp = 1,
    setProduct = 2,
    setReport = 3,
    getParameter = 4,
    getUnitOperationName = 12,
    getEquilibrium = 16,
    logMessage = 18,
};
enum Status : std::int32_t { success = 0, failure = 1 };
enum ResultKind : std::int32_t { scalar = 0, compoundVector = 1 };
enum ParameterType : std::int32_t { real = 0 };
// The gateway uses these numbers as places, counted from 1, in the phase names given to vexoInit,
// so the script must name vapour first and liquid second.
enum Phase : std::int32_t { vapour = 1, liquid = 2 };

/// Reads or writes packed fields, one after the other.
class Fields {
public:
    explicit Fields(std::span<std::byte> bytes) : rest_(bytes) {}

    // Copies the bytes, because a packed field may lie at an address that is not aligned for its
    // type.
    template <typename Field>
    Field take() {
        Field field{};
        std::memcpy(&field, advance(sizeof field), sizeof field);
        return field;
    }

    // Consumes the closing NUL without returning it, so the next take starts at the field behind
    // it. Text without a NUL runs on to the end of the block, where advance throws.
    std::string takeText() {
        std::string text;
        while (const char character = take<char>()) {
            text += character;
        }
        return text;
    }

    // The fold writes from left to right, and each argument's type sets its width: a plain 1 takes
    // four bytes, 1.0 takes eight.
    void put(const auto&... fields) {
        (std::memcpy(advance(sizeof fields), &fields, sizeof fields), ...);
    }

    void putText(const std::string& text) {
        std::memcpy(advance(text.size() + 1), text.c_str(), text.size() + 1);
    }

private:
    // Each read and write claims its bytes here, so the size is checked before memcpy runs. A
    // refused claim leaves the position unchanged.
    std::byte* advance(std::size_t count) {
        if (count > rest_.size()) {
            throw std::runtime_error("the block is too small");
        }
        std::byte* field = rest_.data();
        rest_ = rest_.subspan(count);
        return field;
    }

    std::span<std::byte> rest_;
};

/// A composition and two specifications, as both setProduct and getEquilibrium send them.
Stream takeState(Fields& request, double flow) {
    const auto composition = request.take<Composition>();
    const auto temperature = request.take<double>();
    const auto pressure = request.take<double>();
    // The || keeps the two reads in order: the second name is read only once the first has
    // matched.
    if (request.takeText() != "temperature" || request.takeText() != "pressure") {
        throw std::runtime_error("the specifications must be temperature and pressure, in order");
    }
    // Negating the whole condition also refuses NaN, for which these comparisons are false.
    if (!(temperature > 200 && temperature < 450 && pressure > 0 && std::isfinite(pressure))) {
        throw std::runtime_error("the temperature or the pressure is out of range");
    }
    const double sum = std::accumulate(composition.begin(), composition.end(), 0.0);
    // 0.4, 0.3 and 0.3 pass; 0.5, 0.3 and 0.3 add up to 1.1 and are refused.
    if (!(std::abs(sum - 1) < 1e-6) ||
        *std::min_element(composition.begin(), composition.end()) < 0) {
        throw std::runtime_error("mole fractions must not be negative, and must add up to 1");
    }
    return {flow, temperature, pressure, composition};
}

void serveFeedProperty(const Stream& feed, Fields& request, Fields& results) {
    if (request.take<std::int32_t>() != 1) {
        throw std::runtime_error("there is no such feed");
    }
    // Takes a copy before a result is written, since the results overlie the name in the block.
    const std::string property = request.takeText();
    if (property == "totalFlow") {
        results.put(scalar, feed.flow);
    } else if (property == "temperature") {
        results.put(scalar, feed.temperature);
    } else if (property == "pressure") {
        results.put(scalar, feed.pressure);
    } else if (property == "fraction") {
        results.put(compoundVector, feed.composition);
    } else {
        throw std::runtime_error("there is no feed property " + property);
    }
}

void serveEquilibrium(Fields& request, Fields& results) {
    const Stream state = takeState(request, 0);
    const Split split = flash(state.composition, state.temperature, state.pressure);
    // The comparison is exact, so a fraction merely close to 0 or 1 is reported as two phases. A
    // single phase gets the whole composition and the phase fraction 1.0, for liquid too.
    if (split.vapourFraction == 0 || split.vapourFraction == 1) {
        results.put(1, split.vapourFraction == 1 ? vapour : liquid, 1.0, state.composition);
    } else {
        results.put(2, vapour, liquid, split.vapourFraction, 1 - split.vapourFraction);
        // The gateway reads a matrix of phases by compounds, stored by columns as in Scilab, so
        // each compound gives its vapour value and then its liquid one.
        for (std::size_t i = 0; i < compounds.size(); ++i) {
            results.put(split.vapour[i], split.liquid[i]);
        }
    }
    results.put(state.temperature, state.pressure);
}

void serveProduct(UnitOperation& unit, Fields& request) {
    const auto number = request.take<std::int32_t>();
    if (number < 1 || number > std::ssize(unit.products)) {
        throw std::runtime_error("there is no such product");
    }
    const auto flow = request.take<double>();
    // takeState runs before the assignment, so a refused state leaves the earlier product in
    // place.
    unit.products[static_cast<std::size_t>(number) - 1] = takeState(request, flow);
}

std::vector<std::string> readReport(const std::filesystem::path& folder) {
    std::ifstream file(folder / "Report.txt");
    if (!file) {
        throw std::runtime_error("there is no report file");
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // Drops the carriage return of a Windows line end. Without one, find gives npos and the
        // whole line stays.
        lines.push_back(line.substr(0, line.find('\r')));
    }
    return lines;
}

}  // namespace

void UnitOperation::serve(std::span<std::byte> block, const std::filesystem::path& folder) {
    // The reply overwrites the request, so every case reads all that it needs before it writes.
    Fields request(block);
    const auto code = request.take<std::int32_t>();
    // Both start at the block's first byte, but request has already moved past the code, so
    // writing the status destroys nothing that is still to be read.
    Fields reply(block);
    reply.put(success);
    try {
        switch (code) {
        case getFeedProp:
            serveFeedProperty(feed, request, reply);
            break;
        case setProduct:
            serveProduct(*this, request);
            break;
        case setReport:
            reportName = request.takeText();
            report = readReport(folder);
            break;
        case getParameter:
            if (const std::string name = request.takeText(); name != "Pressure") {
                throw std::runtime_error("there is no parameter " + name);
            }
            reply.put(real, pressureParameter);
            break;
        case getUnitOperationName:
            reply.putText("Flash drum");
            break;
        case getEquilibrium:
            serveEquilibrium(request, reply);
            break;
        case logMessage:
            log.push_back(request.takeText());
            break;
        default:
            throw std::runtime_error("the example does not serve request " + std::to_string(code));
        }
    } catch (const std::runtime_error& error) {
        // Starts again at the first byte, so that failure replaces the success written beforehand
        // and any partial results.
        reply = Fields(block);
        reply.put(failure);
        reply.putText(error.what());
    }
}

}  // namespace kelbry::example
