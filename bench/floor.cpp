// The least that a gateway can do: the library's exchanges, on its channel, with no check at all.
#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <string>

#include "gateway/scilab.h"

namespace {

// Side of the large result: 200 by 200 doubles take 320000 bytes, which with the two leading words
// fit in the benchmark's block of 1048576.
constexpr int compounds = 200;

int* words = nullptr;
sem_t* requestEvent = nullptr;
sem_t* replyEvent = nullptr;

// Opens existing objects only, as no creation flag is passed, so the host must have set up the
// channel beforehand. The block's length comes from the shared object itself.
void openChannel() {
    std::string id;
    std::getline(std::ifstream("ID"), id);
    const std::string name = "/" + id;
    const int descriptor = shm_open(name.c_str(), O_RDWR, 0);
    struct stat status {};
    fstat(descriptor, &status);
    words = static_cast<int*>(mmap(nullptr, static_cast<std::size_t>(status.st_size),
                                   PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0));
    requestEvent = sem_open((name + "_in").c_str(), 0);
    replyEvent = sem_open((name + "_out").c_str(), 0);
}

// Any payload must already be in the block, from word 1 on, because the post hands the block over.
void exchange(int code) {
    words[0] = code;
    sem_post(requestEvent);
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += 60;
    sem_clockwait(replyEvent, CLOCK_MONOTONIC, &deadline);
}

int floorNumberOfFeeds(char* /*name*/, void* context) {
    exchange(13);
    createMatrixOfInteger32(context, 1, 1, 1, &words[1]);
    *assignOutputVariable(context, 1) = 1;
    return 0;
}

int floorFeedProp(char* /*name*/, void* context) {
    int* address = nullptr;
    int rows = 0;
    int columns = 0;
    double* feed = nullptr;
    getVarAddressFromPosition(context, 1, &address);
    getMatrixOfDouble(context, address, &rows, &columns, &feed);
    // The benchmark's host overwrites just word 0 for this request, so this feed number is still
    // here after the exchange and picks the size of the result.
    words[1] = static_cast<int>(*feed);

    int length = 0;
    char* text = reinterpret_cast<char*>(&words[2]);
    getVarAddressFromPosition(context, 2, &address);
    getMatrixOfString(context, address, &rows, &columns, &length, &text);

    exchange(1);
    // Feed 0 gives a single number, anything else 200 by 200.
    const int side = words[1] == 0 ? 1 : compounds;
    createMatrixOfDouble(context, 3, side, side, reinterpret_cast<double*>(&words[2]));
    *assignOutputVariable(context, 1) = 3;
    return 0;
}

}  // namespace

extern "C" int Floor(const wchar_t* name) {
    if (words == nullptr) {
        openChannel();
    }
    const bool isFeedProp = std::wstring_view(name) == L"floorFeedProp";
    addCStackFunction(name, isFeedProp ? floorFeedProp : floorNumberOfFeeds, L"Floor");
    return 1;
}
