#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The software renderer gets no threads of its own: tests fill the cores by themselves, and its threads keep a
    // pool of buffers that grows like a leak until it is full.
    setenv("LP_NUM_THREADS", "0", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
