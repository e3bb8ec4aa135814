// The main of every GoogleTest program: an offscreen application object, so that code
// which measures fonts or reads the screen works without a display, and a scratch working
// folder for the whole run.
#include <gtest/gtest.h>

#include <QtCore/QtGlobal>
#include <QtWidgets/QApplication>

#include "core/platform/vector_state.h"
#include "tests/support/working_folder.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  corvana::LimpiarEstadoVectorial();
  const corvana::prueba::CarpetaDeTrabajoDePrueba trabajo;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
