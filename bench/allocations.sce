// Counts the allocations of the library itself, in all functions but vexoInit and setReport.

function callEach()
    name = "a name too long for a string to hold in itself";
    z = [0.2, 0.3, 0.5];
    y = getUnitOperationName();
    y = getNumberOfFeeds();
    y = getNumberOfProducts();
    y = getParameter(name);
    setParameter(name, name);
    y = getFeedProp(2, name);
    [a, b, c, d, e] = getFeedEquilibrium(1);
    setProduct(1, 1, z, name, 1, name, 1);
    y = getCompoundConstant(name);
    y = getTDependentProperty(name, 1);
    y = getPDependentProperty(name, 1);
    y = getSinglePhaseProperty(name, name, 1, 1, z);
    y = getTwoPhaseProperty(name, name, name, 1, 1, z, z);
    y = getPropertyUnitOfMeasure(name);
    [a, b, c, d, e] = getEquilibrium(z, name, 1, name, 1);
    y = getEquilibriumProperty(name, z, name, 1, name, 1);
    logMessage(name);
endfunction

ulink();
kelbryLibrary = countedLibrary;
exec(kelbryLoader, -1);
addinter(countedLibrary, "Counter", "allocationCount");
vexoInit(3, "Vapour");

atStart = allocationCount();
callEach();
growing = allocationCount() - atStart;
for i = 1:1000
    callEach();
end
afterwards = allocationCount() - atStart - growing;
mprintf("Allocations by the library: %d while its buffers grow, %d in the next 17000 calls\n", ..
        growing, afterwards);

if growing == 0 then
    error("The counter does not see the library''s allocations.");
end
if afterwards <> 0 then
    error("The library allocates in a successful call.");
end
