// Each DLL has its own copy of GCC's C++ runtime, which expects to live as long as the process.
// These two amendments let it be unloaded any number of times.
#include <cxxabi.h>

#include <array>

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the runtime's own names.

// The runtime would keep its record of exceptions in flight per thread, under a TLS index that it
// never frees, and abort the process once the thousand or so are used up. Scilab makes one call at
// a time and no exception outlives a call, so one record serves all threads.
namespace __cxxabiv1 {

extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept {
    static std::array<void*, 2> record{};  // The ABI makes it a pointer and a counter.
    return reinterpret_cast<__cxa_eh_globals*>(record.data());
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept {
    return __cxa_get_globals();
}

}  // namespace __cxxabiv1

// Nor does it free, unless asked, the 70 KB that it sets aside to throw from when memory is short.
namespace __gnu_cxx {
void __freeres() noexcept;
}  // namespace __gnu_cxx

// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

namespace {

const struct ReserveRelease {
    ~ReserveRelease() { __gnu_cxx::__freeres(); }
} reserveRelease;

}  // namespace
