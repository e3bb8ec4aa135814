// The main of every GoogleTest program: an offscreen application object, so that code
// which measures fonts or reads the screen works without a display, and a working folder of
// its own, so that what the program keeps there (graph snapshots, transfer files) goes to a
// scratch folder that is removed at the end.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>
#include <QtWidgets/QApplication>

#include "core/platform/vector_state.h"
#include "core/services/globals.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  corvana::LimpiarEstadoVectorial();
  const QTemporaryDir trabajo;
  corvana::RUTATEMPORAL = trabajo.path().toStdString() + "/";
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
