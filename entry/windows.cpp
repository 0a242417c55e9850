#include <windows.h>

#include "channel/channel.h"

// The runtime constructs the state objects before it calls this, and destroys them afterwards.
extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        kelbry::attachChannel();
    } else if (reason == DLL_PROCESS_DETACH) {
        kelbry::detachChannel();
    }
    return TRUE;
}
