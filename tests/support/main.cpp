/*
 * Runs every test on Qt's offscreen platform with a private home, and fails the run if global
 * memory blocks are still alive after the last test.
 */
#include "platform/global_memory.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <gmock/gmock.h>

namespace {

class NoBlockLeft : public testing::Environment {
    void TearDown() override { EXPECT_EQ(platform::LiveBlockCount(), 0) << "global memory blocks were not freed"; }
};

} // namespace

int main(int argc, char** argv) {
    const PrivateHome home;
    // Has to precede the QApplication, which picks its platform while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new NoBlockLeft);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
