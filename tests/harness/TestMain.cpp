// The test programs start and stop like the program: every module's
// initialisation runs before the tests and its finalisation after them.
#include <gtest/gtest.h>

#include "app/ModulesApp.h"
#include "app/base/ApplicationQt.h"
#include "core/rtl/Modules.h"
#ifdef KVO_TESTS_WIDGETS
#include "ui/appbase/ApplicationWidgets.h"
#endif
#ifdef KVO_MODULES_DATA
#include "data/ModulesData.h"
#endif

namespace {
class ModulesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
#ifdef KVO_MODULES_DATA
    kvo::InitialiserModules({kvo::ModulesCore(), kvo::ModulesApp(), kvo::ModulesData()});
#else
    kvo::InitialiserModules({kvo::ModulesCore(), kvo::ModulesApp()});
#endif
  }
  void TearDown() override { kvo::FinaliserModules(); }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // One Qt application for the whole run: timers, socket notifiers and the
  // main loop of the application object need its event dispatcher.
#ifdef KVO_TESTS_WIDGETS
  kvo::TApplicationWidgets qt(argc, argv);
#else
  kvo::TApplicationQt qt(argc, argv);
#endif
  ::testing::AddGlobalTestEnvironment(new ModulesEnvironment);
  return RUN_ALL_TESTS();
}
