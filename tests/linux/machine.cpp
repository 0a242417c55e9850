// The library is built without a platform layer or a Scilab, and finds the stand-ins in this
// program when it is loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tests/stand_in/platform.h"
#include "tests/support/rig.h"

void* operator new(std::size_t size) {
    using namespace kelbry::test;
    // The order matters: strikes() counts down, so it must not be asked about allocations of the
    // tests themselves.
    void* memory = libraryIsRunning && allocationFault.strikes() ? nullptr : std::malloc(size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

// Takes no part in the faults; the default version would call the one above and use up its
// countdown.
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return std::malloc(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace kelbry::test {
namespace {

using platform::Answer;
using platform::WaitResult;

class StandInMachine final : public Machine {
public:
    StandInMachine(const Library& library, const Setting& setting, Stalls& stalls)
        : path_(library.path), block_(setting.blockSize), unit_(block_, ".") {
        // Set before dlopen, since loading already runs library code that uses the platform. A
        // second request before the first is answered fails the test.
        standInPlatform = {
            .channelName = channelName(),
            .missing = setting.missing,
            .block = block_,
            .onRequest = [this] { EXPECT_FALSE(std::exchange(requested_, true)); },
            .onWait = [&, this](auto timeout) { return endWait(stalls.onWait(timeout)); },
            .onPrompt =
                [&](const char* caption, const char* text) {
                    return stalls.onPrompt(caption, text) == Stall::retry ? Answer::retry
                                                                          : Answer::cancel;
                },
        };
        {
            // Counts the load as the library's own run, so that memory faults can strike it. The
            // scope ends before the error below is built.
            const Scope scope(Runs::library);
            handle_ = dlopen(path_.c_str(), RTLD_NOW);
        }
        if (handle_ == nullptr) {
            throw std::runtime_error(dlerror());
        }
    }

    ~StandInMachine() override {
        dlclose(handle_);
        // RTLD_NOLOAD finds only a library still in memory, so null proves the unload, and the
        // next load starts from fresh state.
        EXPECT_EQ(dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
        EXPECT_EQ(standInPlatform.held, 0);
        EXPECT_FALSE(requested_);
    }

    ScriptedUnit& unit() override { return unit_; }

    int enter(const wchar_t* name) override {
        return reinterpret_cast<int (*)(const wchar_t*)>(dlsym(handle_, "TobraneFunctions"))(name);
    }

    int notify(unsigned reason) override {
        using Entry = int (*)(void*, unsigned, void*);
        return reinterpret_cast<Entry>(dlsym(handle_, "DllMain"))(handle_, reason, nullptr);
    }

    int call(Gateway gateway, Context& context) override {
        const Scope scope(Runs::library);
        return gateway(context.function.data(), &context);
    }

private:
    WaitResult endWait(std::optional<Stall> stall) {
        // Only a scripted failure breaks the wait; any other stall is a time-out, after which the
        // prompt may decide.
        if (stall) {
            return stall == Stall::failure ? WaitResult::failed : WaitResult::timedOut;
        }
        if (!std::exchange(requested_, false)) {
            ADD_FAILURE() << "A wait although no reply is owed";
            return WaitResult::failed;
        }
        unit_.serve();
        return WaitResult::signalled;
    }

    std::string path_;
    // Declared before unit_, which is built on it.
    std::vector<std::byte> block_;
    ScriptedUnit unit_;
    bool requested_ = false;
    void* handle_ = nullptr;
};

}  // namespace

// The flag marks the variant for Scilab 6.0. Tests that take only the front use the other one.
std::vector<Library> libraries() {
    return {{KELBRY_LIBRARY_61, false}, {KELBRY_LIBRARY_60, true}};
}

std::unique_ptr<Machine> startMachine(const Library& library, const Setting& setting,
                                      Stalls& stalls) {
    return std::make_unique<StandInMachine>(library, setting, stalls);
}

}  // namespace kelbry::test
