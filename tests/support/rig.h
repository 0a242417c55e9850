// Plays Scilab's role towards a library that is loaded into this process.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/stand_in/scilab.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_unit.h"

namespace kelbry::test {

struct Library {
    std::string path;
    bool isForScilab60;
};

/// Deals out the stalls of a step, and checks the waits and the prompts that meet them.
class Stalls {
public:
    void expect(const std::vector<Stall>& stalls) { ahead_.assign(stalls.begin(), stalls.end()); }
    bool done() const { return ahead_.empty() && !unprompted_; }

    /// Empty if this wait is to get a reply.
    std::optional<Stall> onWait(std::chrono::milliseconds timeout);
    Stall onPrompt(const char* caption, const char* text);

private:
    std::deque<Stall> ahead_;
    std::optional<Stall> unprompted_;
};

/// A channel with a scripted unit operation at one end and the loaded library at the other. When it
/// is destroyed, it unloads the library and checks that the channel was let go.
class Machine {
public:
    virtual ~Machine() = default;

    virtual ScriptedUnit& unit() = 0;
    /// Calls TobraneFunctions.
    virtual int enter(const wchar_t* name) = 0;
    /// Calls DllMain.
    virtual int notify(unsigned reason) = 0;
    virtual int call(Gateway gateway, Context& context) = 0;
};

// Defined by the host.
std::vector<Library> libraries();
std::unique_ptr<Machine> startMachine(const Library& library, const Setting& setting,
                                      Stalls& stalls);

class Rig {
public:
    struct Outcome {
        std::vector<Value> outputs;
        std::vector<Error> errors;
        bool apiFaultStruck;
    };

    explicit Rig(const Library& library, const Setting& setting = {});

    Machine& machine() { return *machine_; }

    /// Calls the registration entry, and gives what it registered.
    std::vector<Registration> enter(const std::wstring& name);

    /// Makes the call, with exactly that output count, and leaves the outcome to the caller.
    Outcome attempt(const Step& step, int outputCount, Fault apiFault = {});

    /// Makes the call as the library's Scilab would, and checks everything.
    void perform(const Step& step);

private:
    bool isForScilab60_;
    ScratchFolder folder_;
    Stalls stalls_;
    std::unique_ptr<Machine> machine_;
};

/// Runs the test once for each of the host's libraries.
void forEachLibrary(const std::function<void(const Library&)>& test);

}  // namespace kelbry::test
