// Times the library against the floor, and watches the memory of the process.

function seconds = timeCalls(statement, calls)
    loop = msprintf("for i = 1:%d, y = %s; end", calls, statement);
    tic();
    execstr(loop);
    seconds = toc();
endfunction

function met = compare(label, ours, theirs)
    // Many short rounds, each side first in turn, so that both meet the same disturbances.
    assert_checkequal(evstr(ours), evstr(theirs));
    rounds = 400;
    calls = 200;
    times = zeros(rounds, 2);
    statements = [ours, theirs];
    for r = 1:rounds
        for side = 1 + modulo([r, r + 1], 2)
            times(r, side) = timeCalls(statements(side), calls);
        end
    end
    ratio = median(times(:, 1) ./ times(:, 2));
    microseconds = 1e6 * median(times, "r") / calls;
    mprintf("%-24s %10.1f %10.1f %8.3f\n", label, microseconds(1), microseconds(2), ratio);
    met = ratio <= 1.05;
endfunction

function kib = residentMemory()
    status = mgetl("/proc/self/status");
    kib = msscanf(status(grep(status, "VmRSS")), "VmRSS: %d");
endfunction

addinter(floorLibrary, "Floor", ["floorNumberOfFeeds", "floorFeedProp"]);
vexoInit(200, "Vapour");

// The peer takes the feed number for the kind of result: 0 is a scalar and 2 a matrix.
mprintf("%-24s %10s %10s %8s\n", "", "kelbry/us", "floor/us", "ratio");
met = [compare("getNumberOfFeeds", "getNumberOfFeeds()", "floorNumberOfFeeds()")
       compare("getFeedProp, scalar", "getFeedProp(0, ""temperature"")", ..
               "floorFeedProp(0, ""temperature"")")
       compare("getFeedProp, 200 x 200", "getFeedProp(2, ""diffusivity"")", ..
               "floorFeedProp(2, ""diffusivity"")")];

resident = zeros(1, 6);
for k = 0:5  // The first round only warms up.
    timeCalls("getFeedProp(1, ""fraction""); y = getUnitOperationName()", 100000);
    resident(k + 1) = residentMemory();
end
mprintf("\nResident KiB, every 200000 of a million calls: %s\n", strcat(string(resident), " "));

if ~and(met) then
    error("A ratio is above 1.05.");
end
if resident($) - resident(1) > 512 then
    error("Resident memory grows.");
end
