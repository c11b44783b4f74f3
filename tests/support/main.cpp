/*
 * Runs all the tests while one Toolkit without a display lives.
 */
#include "platform/host/toolkit.hpp"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const quibra::Toolkit toolkit(quibra::Toolkit::Display::None);
    return RUN_ALL_TESTS();
}
