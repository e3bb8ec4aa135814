/*
 * Checks the reading of environment variables, the user's name and rights, and the search for R.
 * The variables belong to the whole test process, so both tests clear or restore what they set.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QtGlobal>
#include <filesystem>
#include <fstream>

#include "core/platform/environment.h"
#include "core/platform/r_installation.h"
#include "core/platform/user.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace system_queries_test {

TEST(SystemQueries, EnvironmentUserAndRights) {
  qputenv("CORVANA_PRUEBA_VAR", "valor con espacios");
  EXPECT_EQ(getvar("CORVANA_PRUEBA_VAR"), "valor con espacios");
  qunsetenv("CORVANA_PRUEBA_VAR");
  // An unset variable reads as empty text, not as an error.
  EXPECT_EQ(getvar("CORVANA_PRUEBA_VAR"), "");
  EXPECT_FALSE(GetUserFromWindows().empty());
  EXPECT_EQ(IsWindowsAdministrator(), ::geteuid() == 0);
}

TEST(SystemQueries, RIsFoundThroughRHomeFirst) {
  prueba::CarpetasDePrueba c;
  const std::string r = c.Escribir("R/bin/R", "#!/bin/sh\n");
  std::filesystem::permissions(r, std::filesystem::perms::owner_all);
  const QByteArray anterior = qgetenv("R_HOME");
  qputenv("R_HOME", QByteArray::fromStdString(c.Ruta("R")));
  EXPECT_EQ(EjecutableDeR(), r);
  EXPECT_TRUE(verificaRinstalado());
  // qgetenv gives an empty value both for an unset and for an empty variable, so either one ends
  // up unset.
  if (anterior.isEmpty())
    qunsetenv("R_HOME");
  else
    qputenv("R_HOME", anterior);
}

}  // namespace system_queries_test
}  // namespace corvana
