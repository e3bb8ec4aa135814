#include <gtest/gtest.h>

#include "core/errors.h"
#include "r/connector_log.h"
#include "r/connector_port_file.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace connector_files_test {

using prueba::CarpetasDePrueba;

TEST(ConnectorPortFile, TakesTheValuesBetweenTagsInLineOrder) {
  CarpetasDePrueba c;
  struct Caso {
    std::string archivo;
    std::string puertos;  // current, 1, 2, 3
  };
  const Caso casos[] = {
      {"<?xml version=\"1.0\"?>\n<ports>\n  <currentPort>8080</currentPort>\n  <p>8081</p>\n"
       "  <p>8082</p>\n  <p>8083</p>\n</ports>\n",
       "8080 8081 8082 8083"},
      // A value without a closing "<", blank values and empty lines contribute nothing.
      {"<a>9000\n<b></b>\n<c>  </c>\n\n<d>9001</d>\r\n<e>9002</e><f>x</f>\n<g>9003</g>\n"
       "<h>9004</h>\n",
       "9001 9002 9003 9004"},
      // Values are kept untrimmed; the one after a tag ends at the next "<".
      {"<a> 7</a>\n<b>8</b>\n<c>9</c>\n<d>10<e>11</e>\n", " 7 8 9 10"},
  };
  for (const Caso& caso : casos) {
    Tconfig config;
    config.setPorts(c.Escribir("config.xml", caso.archivo));
    EXPECT_EQ(
        config.getCurrentPort() + " " + config.Port1 + " " + config.Port2 + " " + config.Port3,
        caso.puertos);
  }
}

TEST(ConnectorPortFile, FewerThanFourValuesOrNoFileRaise) {
  CarpetasDePrueba c;
  Tconfig config;
  try {
    config.setPorts(c.Escribir("config.xml", "<a>8080</a>\n<b>8081</b>\n<c>8082</c>\n"));
    ADD_FAILURE() << "no exception";
  } catch (const ErrorCorvana& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (3)");
  }
  EXPECT_TRUE(config.getCurrentPort().empty());
  EXPECT_THROW(config.setPorts(c.Ruta("falta.xml")), ErrorCorvana);
}

// The current port becomes part of the connector's address: a value that is not a port
// would send the requests, token and all, somewhere else.
TEST(ConnectorPortFile, ACurrentPortThatIsNoPortNumberRaises) {
  CarpetasDePrueba c;
  for (const std::string puerto : {"@otro.example", "8080/x", "0", "65536", "-1", "80 80", "x"}) {
    SCOPED_TRACE(puerto);
    Tconfig config;
    const std::string archivo =
        c.Escribir("config.xml", "<a>" + puerto + "</a>\n<b>8081</b>\n<c>8082</c>\n<d>8083</d>\n");
    try {
      config.setPorts(archivo);
      ADD_FAILURE() << "no exception";
    } catch (const ErrorCorvana& e) {
      EXPECT_EQ(std::string(e.what()),
                "\"" + puerto + "\" in \"" + archivo + "\" is not a port number");
    }
    EXPECT_TRUE(config.getCurrentPort().empty());
  }
}

TEST(ConnectorLog, IsTheDayFileRewrittenByEachStartOneLinePerEntry) {
  CarpetasDePrueba c;
  prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal('.'));
  const std::string carpeta = c.Ruta("RCorvana/logs/");
  {
    TLoger log(carpeta, "dia.txt");
    log.add("primera");
    log.add("");
    log.add("última");
  }
  EXPECT_EQ(CarpetasDePrueba::Leer(carpeta + "dia.txt"), FechaDeHoy() + "\nprimera\n\núltima\n");
  {
    TLoger log(carpeta, "dia.txt");
    log.add("otra");
  }
  EXPECT_EQ(CarpetasDePrueba::Leer(carpeta + "dia.txt"), FechaDeHoy() + "\notra\n");
  // A log that cannot be opened raises.
  c.Escribir("archivo", "");
  EXPECT_THROW(TLoger(c.Ruta("archivo/"), "x.txt"), ErrorCorvana);
}

TEST(ConnectorLog, FileNameIsTheDateWithSeparatorsMadeUnderscores) {
  for (const char* formato : {"dd/mm/yyyy", "yyyy-mm-dd", "d/m/yy"}) {
    RtlFormat::FormatSettings fs = prueba::ConSeparadorDecimal('.');
    fs.ShortDateFormat = formato;
    prueba::ConfiguracionRegionalDePrueba regional(fs);
    std::string fecha = FechaDeHoy();
    for (char& ch : fecha)
      if (ch == '/' || ch == '-') ch = '_';
    EXPECT_EQ(NombreDelLogDelConector(), "TconnectorLog" + fecha + ".txt") << formato;
    EXPECT_EQ(NombreDelLogDelConector().find_first_of("/-"), std::string::npos) << formato;
  }
}

}  // namespace connector_files_test
}  // namespace corvana
