#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "gateway/frame.h"
#include "gateway/functions.h"

namespace kelbry {
namespace {

// clang-format off
constexpr auto functions = std::to_array<Function>({
    // name                       body                      inputs, most outputs
    {L"vexoInit",                 vexoInit,                 2, 0, Needs::nothing},
    {L"getFeedProp",              getFeedProp,              2, 1},
    {L"setProduct",               setProduct,               7, 1},
    {L"setReport",                setReport,                2, 1},
    {L"getParameter",             getParameter,             1, 1},
    {L"setParameter",             setParameter,             2, 1},
    {L"logMessage",               logMessage,               1, 1},
    {L"getCompoundConstant",      getCompoundConstant,      1, 1},
    {L"getTDependentProperty",    getTDependentProperty,    2, 1},
    {L"getPDependentProperty",    getPDependentProperty,    2, 1},
    {L"getSinglePhaseProperty",   getSinglePhaseProperty,   5, 1},
    {L"getTwoPhaseProperty",      getTwoPhaseProperty,      7, std::nullopt},
    {L"getPropertyUnitOfMeasure", getPropertyUnitOfMeasure, 1, 1},
    {L"getUnitOperationName",     getUnitOperationName,     0, 1},
    {L"getNumberOfFeeds",         getNumberOfFeeds,         0, 1},
    {L"getNumberOfProducts",      getNumberOfProducts,      0, 1},
    {L"getFeedEquilibrium",       getFeedEquilibrium,       1, 5},
    {L"getEquilibrium",           getEquilibrium,           5, 5},
    {L"getEquilibriumProperty",   getEquilibriumProperty,   6, 1},
});
// clang-format on

/// Scilab takes a bare function pointer, so each row gets a function of its own.
template <std::size_t row>
int gateway(char* name, void* context) {  // NOLINT(readability-non-const-parameter)
    return runInFrame(functions[row], {name, context});
}

template <std::size_t... rows>
constexpr auto gatewaysOf(std::index_sequence<rows...> /*unused*/) {
    return std::array{&gateway<rows>...};
}

constexpr auto gateways = gatewaysOf(std::make_index_sequence<functions.size()>());

}  // namespace

/// Scilab's addinter calls this once for each name in its list. An unknown name is no failure.
extern "C" int TobraneFunctions(const wchar_t* name) {
    for (std::size_t row = 0; row < functions.size(); ++row) {
        if (std::wstring_view(name) == functions[row].name) {
            addCStackFunction(functions[row].name, gateways[row], L"TobraneFunctions");
        }
    }
    return 1;
}

}  // namespace kelbry
