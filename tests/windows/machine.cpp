// Loads a shipped DLL, and serves it from a second thread over a named mapping and named events.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "tests/support/rig.h"
#include "tests/windows/imports.h"

namespace kelbry::test {
namespace {

using Handle = std::unique_ptr<void, decltype([](HANDLE handle) { CloseHandle(handle); })>;
using View = std::unique_ptr<void, decltype([](void* view) { UnmapViewOfFile(view); })>;

/// The name, or another one if the object is to be missing.
std::string nameOf(const char* suffix, bool isMissing) {
    return channelName() + suffix + (isMissing ? " elsewhere" : "");
}

/// The number of writable views in this process.
int countViews() {
    int count = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (std::uintptr_t address = 0;
         VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof region) != 0;
         address += region.RegionSize) {
        count += region.Type == MEM_MAPPED && region.Protect == PAGE_READWRITE ? 1 : 0;
    }
    return count;
}

/// Runs one job at a time. One thread serves all cases, because Wine under qemu now and then
/// crashes in a program that starts and ends many.
class SecondThread {
public:
    static SecondThread& instance() {
        static SecondThread& thread = *new SecondThread;  // It runs until the process ends.
        return thread;
    }

    void start(std::function<void()> job) {
        job_ = std::move(job);
        SetEvent(started_.get());
    }

    void join() { WaitForSingleObject(finished_.get(), INFINITE); }

private:
    static DWORD WINAPI run(void* self) {
        SecondThread& thread = *static_cast<SecondThread*>(self);
        while (WaitForSingleObject(thread.started_.get(), INFINITE) == WAIT_OBJECT_0) {
            thread.job_();
            SetEvent(thread.finished_.get());
        }
        return 0;
    }

    std::function<void()> job_;
    Handle started_{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    Handle finished_{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    Handle thread_{CreateThread(nullptr, 0, run, this, 0, nullptr)};
};

/// The unit operation's side.
class Peer {
public:
    explicit Peer(const Setting& setting)
        : mapping_(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      static_cast<DWORD>(setting.blockSize),
                                      nameOf("", setting.missing == Missing::mapping).c_str())),
          view_(MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, 0)),
          request_(CreateEventA(nullptr, FALSE, FALSE,
                                nameOf("_in", setting.missing == Missing::requestEvent).c_str())),
          reply_(CreateEventA(nullptr, FALSE, FALSE,
                              nameOf("_out", setting.missing == Missing::replyEvent).c_str())),
          unit_({static_cast<std::byte*>(view_.get()), setting.blockSize}, ".") {
        SecondThread::instance().start([this] { serve(); });
    }

    ~Peer() {
        proceed();
        SetEvent(stop_.get());
        SecondThread::instance().join();
    }

    ScriptedUnit& unit() { return unit_; }
    /// Keeps requests unanswered until proceed is called.
    void hold() { ResetEvent(mayServe_.get()); }
    void proceed() { SetEvent(mayServe_.get()); }

private:
    void serve() {
        const std::array events{request_.get(), stop_.get()};
        while (WaitForMultipleObjects(2, events.data(), FALSE, INFINITE) == WAIT_OBJECT_0) {
            WaitForSingleObject(mayServe_.get(), INFINITE);
            unit_.serve();
            SetEvent(reply_.get());
        }
    }

    Handle mapping_;
    View view_;
    Handle request_;
    Handle reply_;
    Handle mayServe_{CreateEventA(nullptr, TRUE, TRUE, nullptr)};
    Handle stop_{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    ScriptedUnit unit_;
};

/// Calls the gateway as a 32-bit caller may: with a stack that is aligned to 4 bytes and no more.
int callGateway(Gateway gateway, char* name, void* context) {
#ifdef __i386__
    int result = 0;
    asm volatile(
        "mov %%esp, %%esi; and $-16, %%esp; sub $4, %%esp;"
        "push %%ecx; push %%edx; call *%%eax; mov %%esi, %%esp"
        : "=a"(result), "+d"(name), "+c"(context)
        : "0"(gateway)
        : "esi", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
    return result;
#else
    return gateway(name, context);
#endif
}

void* WINAPI failToMap(HANDLE /*mapping*/, DWORD /*access*/, DWORD /*high*/, DWORD /*low*/,
                       SIZE_T /*size*/) {
    return nullptr;
}

class WindowsMachine final : public Machine {
public:
    WindowsMachine(const Library& library, const Setting& setting, Stalls& stalls)
        : path_(library.path),
          stalls_(stalls),
          peer_(std::in_place, setting),
          viewsBefore_(countViews()),
          module_(LoadLibraryA(path_.c_str())) {
        if (module_ == nullptr) {
            throw std::runtime_error("LoadLibrary failed with " + std::to_string(GetLastError()));
        }
        if (setting.missing == Missing::nothing) {
            EXPECT_EQ(countViews(), viewsBefore_ + 1);
        } else if (setting.missing == Missing::view) {
            // Wine maps whatever it can open, so attach once more with a call that fails.
            notify(DLL_PROCESS_DETACH);
            redirectImport(module_, "MapViewOfFile", failToMap);
            EXPECT_EQ(notify(DLL_PROCESS_ATTACH), TRUE);
        }
        current = this;
    }

    ~WindowsMachine() override {
        FreeLibrary(module_);
        EXPECT_EQ(GetModuleHandleA(path_.c_str()), nullptr);
        EXPECT_EQ(countViews(), viewsBefore_);
        // A name lasts as long as somebody holds a handle to its object.
        peer_.reset();
        EXPECT_EQ(OpenFileMappingA(FILE_MAP_READ, FALSE, nameOf("", false).c_str()), nullptr);
        EXPECT_EQ(OpenEventA(SYNCHRONIZE, FALSE, nameOf("_in", false).c_str()), nullptr);
        EXPECT_EQ(OpenEventA(SYNCHRONIZE, FALSE, nameOf("_out", false).c_str()), nullptr);
    }

    ScriptedUnit& unit() override { return peer_->unit(); }

    int enter(const wchar_t* name) override {
        return exported<int(const wchar_t*)>("TobraneFunctions")(name);
    }

    int notify(unsigned reason) override {
        return exported<BOOL WINAPI(HINSTANCE, DWORD, void*)>("DllMain")(module_, reason, nullptr);
    }

    int call(Gateway gateway, Context& context) override {
        // The DLL runs untouched unless a case needs a wait that ends without a reply.
        if (!stalls_.done()) {
            redirectImport(module_, "WaitForSingleObject", wait);
            redirectImport(module_, "MessageBoxA", prompt);
            peer_->hold();
        }
        return callGateway(gateway, context.function.data(), &context);
    }

private:
    template <typename Function>
    Function* exported(const char* name) const {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    }

    static DWORD WINAPI wait(HANDLE event, DWORD timeout) {
        const auto stall = current->stalls_.onWait(std::chrono::milliseconds(timeout));
        if (!stall) {
            current->peer_->proceed();
            return WaitForSingleObject(event, timeout);
        }
        return WaitForSingleObject(stall == Stall::failure ? nullptr : event, 1);
    }

    static int WINAPI prompt(HWND owner, const char* text, const char* caption, UINT style) {
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(style, 0x15U);
        switch (current->stalls_.onPrompt(caption, text)) {
        case Stall::retry:
            return IDRETRY;
        case Stall::cancel:
            return IDCANCEL;
        default:
            return 0;
        }
    }

    static inline WindowsMachine* current = nullptr;

    std::string path_;
    Stalls& stalls_;
    std::optional<Peer> peer_;
    int viewsBefore_;
    HMODULE module_;
};

void WINAPI ignoreDebugText(const char* /*text*/) {}

class Host final : public testing::Environment {
    void SetUp() override {
        // As in Scilab, the API outlives every load of the library.
        ASSERT_NE(LoadLibraryA("api_scilab.dll"), nullptr);
        // GoogleTest sends each failure to the debugger too, and Wine under qemu dies of that.
        redirectImport(GetModuleHandleA(nullptr), "OutputDebugStringA", ignoreDebugText);
        // Let the thread finish starting before any library is loaded.
        SecondThread::instance().start([] {});
        SecondThread::instance().join();
    }
};

[[maybe_unused]] const auto* const host = testing::AddGlobalTestEnvironment(new Host);

}  // namespace

std::vector<Library> libraries() {
    std::vector<Library> list;
    std::istringstream names(KELBRY_DLLS);
    for (std::string name; names >> name;) {
        // Wine shows the root folder as drive Z. The name, not the build, says what to expect.
        const auto path = std::filesystem::path("Z:" KELBRY_DIST) / (name + ".dll");
        list.push_back({path.lexically_normal().string(), name.ends_with("60")});
    }
    return list;
}

std::unique_ptr<Machine> startMachine(const Library& library, const Setting& setting,
                                      Stalls& stalls) {
    return std::make_unique<WindowsMachine>(library, setting, stalls);
}

}  // namespace kelbry::test
