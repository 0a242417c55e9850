// The bodies of the Scilab functions, by the file that holds them. Each runs inside the frame.
#pragma once

#include "gateway/call.h"

namespace kelbry {

// initialisation.cpp
void vexoInit(const Call& call);

// unit.cpp
void getUnitOperationName(const Call& call);
void getNumberOfFeeds(const Call& call);
void getNumberOfProducts(const Call& call);
void setProduct(const Call& call);
void logMessage(const Call& call);

// properties.cpp
void getFeedProp(const Call& call);
void getCompoundConstant(const Call& call);
void getTDependentProperty(const Call& call);
void getPDependentProperty(const Call& call);
void getPropertyUnitOfMeasure(const Call& call);
void getSinglePhaseProperty(const Call& call);
void getTwoPhaseProperty(const Call& call);

// equilibria.cpp
void getFeedEquilibrium(const Call& call);
void getEquilibrium(const Call& call);
void getEquilibriumProperty(const Call& call);

// parameters.cpp
void getParameter(const Call& call);
void setParameter(const Call& call);

// report.cpp
void setReport(const Call& call);

}  // namespace kelbry
