// A stand-in for Scilab's gateway API, in three files that on Windows become the three DLLs. It
// keeps the habits of the real one: a getter refuses another precision, printError raises nothing
// and frees the record's texts, and a named argument has a null address.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/step.h"

namespace kelbry::test {

/// Makes one occasion of many fail.
struct Fault {
    /// The number of occasions that pass first; negative for all.
    int countdown = -1;
    bool struck = false;

    bool strikes() {
        const bool now = countdown >= 0 && countdown-- == 0;
        struck = struck || now;
        return now;
    }
};

/// Strikes the library's allocations, where the host has replaced operator new.
inline Fault allocationFault;
inline bool libraryIsRunning = false;

enum class Runs { library, host };

/// Says whose code runs in a scope, so that the stand-ins' own allocations never fail.
class Scope {
public:
    explicit Scope(Runs who) : former_(std::exchange(libraryIsRunning, who == Runs::library)) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { libraryIsRunning = former_; }

private:
    bool former_;
};

/// What the API context points to: one call, as Scilab sees it.
struct Context {
    std::string function;
    std::vector<Value> arguments;
    int outputCount = 0;
    /// Strikes the calls of the API that can report a failure.
    Fault apiFault = {};

    int inputCount = static_cast<int>(arguments.size());
    std::map<int, Value> created = {};
    std::array<int, 5> assigned = {};
    /// The arguments' numbers, as they were handed out: aligned, and no larger than they need be.
    std::vector<std::vector<char>> storage = {};

    /// The values assigned as outputs, in order.
    std::vector<Value> outputs() const {
        std::vector<Value> values;
        for (const int position : assigned) {
            if (position != 0) {
                values.push_back(created.at(position));
            }
        }
        return values;
    }
};

using Gateway = int (*)(char* name, void* context);

struct Registration {
    std::wstring name;
    Gateway gateway;
    std::wstring module;
};

/// What addCStackFunction has been given.
std::vector<Registration>& registrations();

/// What Scierror has been given.
std::vector<Error>& raisedErrors();

}  // namespace kelbry::test
