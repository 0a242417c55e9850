// Scilab's headers, in the order and with the linkage that they need.
#pragma once

// First, because Scierror.h brings in settings that would make this one ask for a Unix header.
#include <api_scilab.h>

#include <Scierror.h>
#include <c_gateway_prototype.h>

extern "C" {
#include <addfunction.h>
}
