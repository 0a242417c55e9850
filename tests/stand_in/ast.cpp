#include "gateway/scilab.h"
#include "tests/stand_in/scilab.h"

using namespace kelbry::test;

std::vector<Registration>& kelbry::test::registrations() {
    static std::vector<Registration> list;
    return list;
}

void addCStackFunction(const wchar_t* name, Gateway gateway, const wchar_t* module) {
    registrations().push_back({name, gateway, module});
}
