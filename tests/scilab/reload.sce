// ulink lets go of everything, and the next addinter starts afresh from the "ID" file.

function count = held(pattern)
    // The mappings and descriptors of this process whose names contain the pattern.
    process = "/proc/" + string(getpid());
    lines = unix_g("cat " + process + "/maps; ls -l " + process + "/fd");
    count = size(grep(lines, pattern), "*");
endfunction

assert_checkequal(held("/kelbry.so") > 0, %t);
assert_checkequal(held("/dev/shm/"), 4);  // The mapping, its view and two events.
assert_checkequal(execstr("vexoInit(-1, [])", "errcatch"), 999);

ulink();
assert_checkequal(held("/kelbry.so"), 0);
assert_checkequal(held("/dev/shm/"), 0);

movefile("ID", "ID.away");
exec(kelbryLoader, -1);
assert_checkerror("getNumberOfFeeds()", "getNumberOfFeeds: Internal error: Failed to open ID file");

ulink();
movefile("ID.away", "ID");
exec(kelbryLoader, -1);
assert_checkequal(getNumberOfFeeds(), int32(3));
