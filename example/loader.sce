// Loads kelbry from the file that the variable kelbryLibrary names.
// The current directory must be the one in which the unit operation has left its "ID" file.
addinter(kelbryLibrary, "TobraneFunctions", [
    "vexoInit"
    "getUnitOperationName"
    "getNumberOfFeeds"
    "getNumberOfProducts"
    "getParameter"
    "setParameter"
    "getFeedProp"
    "getFeedEquilibrium"
    "setProduct"
    "getCompoundConstant"
    "getTDependentProperty"
    "getPDependentProperty"
    "getSinglePhaseProperty"
    "getTwoPhaseProperty"
    "getPropertyUnitOfMeasure"
    "getEquilibrium"
    "getEquilibriumProperty"
    "setReport"
    "logMessage"]);
