/*
 * Checks how the port of the R connector is read from the third line of config.xml in the folder
 * that RutaRoaming names. The fixture points that global at a scratch folder and restores it
 * afterwards.
 */
#include "core/services/r_port.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace r_port_test {

using prueba::CarpetasDePrueba;

class RPort : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = RutaRoaming;
    RutaRoaming = c.Ruta("RCorvana/");
  }
  void TearDown() override { RutaRoaming = anterior_; }
  CarpetasDePrueba c;
  std::string anterior_;
};

TEST_F(RPort, ReadsTheThirdFieldOfTheThirdLine) {
  struct Caso {
    std::string tercera;
    std::string puerto;
  };
  // The line is cut at its tag signs and the third piece is taken by position, not by tag name.
  // Blanks before the tag count as the first piece, so without them every piece moves up by one
  // and the result is "port".
  const Caso casos[] = {
      {"  <port>8085</port>", "8085"},  // blanks, tag name, port
      {"<port>8085</port>", "port"},    // starts with its tag: the closing tag's name
      {"\t<currentPort>9000</currentPort>\r", "9000"},
  };
  for (const Caso& k : casos) {
    c.Escribir("RCorvana/config.xml",
               "<?xml version=\"1.0\"?>\n<ports>\n" + k.tercera + "\n</ports>\n");
    EXPECT_EQ(getRPort(), k.puerto) << k.tercera;
  }
}

TEST_F(RPort, MissingFileOrShortFileIsAnErrorForTheCaller) {
  EXPECT_THROW(getRPort(), ErrorCorvana);
  // Two lines only, so there is no third line to take a port from.
  c.Escribir("RCorvana/config.xml", "<?xml?>\n<ports>\n");
  EXPECT_THROW(getRPort(), ErrorCorvana);
}

TEST_F(RPort, TheConnectorsOwnPortFileGivesItsPort) {
  RutaRoaming = carpetas::Programa() + "connector/";
  EXPECT_EQ(getRPort(), "8080");
}

}  // namespace r_port_test
}  // namespace corvana
