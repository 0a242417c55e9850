// An isothermal flash drum: the feed is let down to the drum's pressure, and leaves as a vapour
// (product 1) and a liquid (product 2).

// The number of compounds and the order of the phases are those of the unit operation.
phaseNames = ["Vapour", "Liquid"];
vexoInit(3, phaseNames);

F = getFeedProp(1, "totalFlow");    // mol/s
z = getFeedProp(1, "fraction");     // mole fractions
T = getFeedProp(1, "temperature");  // K
P = getParameter("Pressure");       // Pa

// One row for each phase that is present.
[phases, phaseFractions, x] = getEquilibrium(z, "temperature", T, "pressure", P);

report = msprintf("Flash at %.2f K and %.0f Pa", T, P);
for product = 1:2
    row = find(phases == phaseNames(product));
    if isempty(row) then
        // Outside the two-phase region one outlet carries nothing, but it must still be set.
        fraction = 0;
        composition = z;
    else
        fraction = phaseFractions(row);
        composition = x(row, :);
    end
    setProduct(product, fraction * F, composition, "temperature", T, "pressure", P);
    report = [report; msprintf("%s fraction %.6f", phaseNames(product), fraction)];
end

setReport("Flash summary", report);
logMessage(getUnitOperationName() + " solved");
