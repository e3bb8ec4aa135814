// The value lines of the graph file: how numbers, texts, Booleans and colours are written and
// read, the primitive records, and the delimited extra-parameter line.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "charts/graph_file_codec.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/list_index.h"
#include "core/numeric/matrix.h"
#include "core/numeric/real_vector.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace graph_file_codec_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;

std::string Lineas(std::initializer_list<std::string> lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  return texto;
}

TEST(EscritorGrafico, RealesEnVeintitresCaracteresConPuntoEnCualquierConfiguracion) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::pair<double, std::string>> casos{
      {1.5, " 1.50000000000000E+0000"},
      {-0.001, "-1.00000000000000E-0003"},
      {0, " 0.00000000000000E+0000"},
      {123456789012345678.0, " 1.23456789012346E+0017"},
      {-1e300, "-1.00000000000000E+0300"},
      {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324"},
      {-0.0, "-0.00000000000000E+0000"},
      {MissingValue, "-1.26765060022823E+0030"},
      {std::numeric_limits<double>::quiet_NaN(), "                    Nan"},
      {inf, "                   +Inf"},
      {-inf, "                   -Inf"},
  };
  for (char separador : {'.', ','}) {
    ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(separador));
    for (const auto& [valor, linea] : casos) {
      TEscritorGrafico escritor;
      escritor.Real(valor);
      EXPECT_EQ(escritor.Contenido(), linea + "\r\n") << valor << " under " << separador;
    }
  }
}

// Every real goes out in the line that the standard conversion gives (15 digits, the exponent
// widened to four) and comes back as exactly the value that the standard reader takes from
// it: values across the whole range, the ends of the powers of ten that are exact doubles,
// and values whose 15th digit is a tie or rounds up into a new power of ten.
TEST(EscritorGrafico, CadaRealVaEnLaLineaDeLaConversionEstandarYVuelveIgual) {
  const auto lineaEstandar = [](double v) {
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, std::fabs(v), std::chars_format::scientific, 14);
    std::string s(b, r.ptr);
    const std::size_t e = s.find('e');
    const int exponente = std::stoi(s.substr(e + 1));
    char cola[8];
    std::snprintf(cola, sizeof cola, "E%c%04d", exponente < 0 ? '-' : '+', std::abs(exponente));
    return (std::signbit(v) ? "-" : " ") + s.substr(0, e) + cola;
  };
  std::vector<double> valores{0.5e-8, 1e-8, 9.99999999999999e-9, 1e-9, 1e36, 9.99999999999999e36,
                              1e37, 123456789012345e22, 0.1, 0.3, 2.0 / 3, 1e15 - 0.5,
                              9.999999999999995, 9.9999999999999949, 0.1234567890123455,
                              1.00000000000000005, 1.7976931348623e308,
                              std::numeric_limits<double>::min(), 5e-324, 1e-310};
  // A fixed sequence of values with mantissas and exponents all over the doubles.
  std::uint64_t estado = 0x9E3779B97F4A7C15ULL;
  for (int i = 0; i < 20000; ++i) {
    estado ^= estado << 13;
    estado ^= estado >> 7;
    estado ^= estado << 17;
    const double mantisa = static_cast<double>(estado >> 11) / 9007199254740992.0 + 0.5;
    valores.push_back(std::ldexp(mantisa, static_cast<int>(estado % 400) - 200));
    valores.push_back(-std::ldexp(mantisa, static_cast<int>((estado >> 20) % 2090) - 1070));
  }
  TEscritorGrafico escritor;
  std::string esperado;
  for (double v : valores) {
    escritor.Real(v);
    esperado += lineaEstandar(v) + "\r\n";
  }
  ASSERT_EQ(escritor.Contenido(), esperado);
  TLectorGrafico lector(escritor.Contenido());
  for (double v : valores) {
    const std::string linea = lineaEstandar(v);
    double estandar = 0;
    std::from_chars(linea.data() + 1, linea.data() + linea.size(), estandar);
    if (linea[0] == '-') estandar = -estandar;
    const double leido = lector.Real();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(leido), std::bit_cast<std::uint64_t>(estandar)) << linea;
  }
  EXPECT_TRUE(lector.AlFinal());
}

TEST(EscritorGrafico, EnterosColoresBooleanosYTextosEnUnaLineaCadaUno) {
  TEscritorGrafico e;
  e.Entero(-42);
  e.Color(0xFF00000F);
  e.Color(0x00FFFFFF);
  e.Booleano(true);
  e.Texto("dos\r\nlíneas\n");
  e.Texto("");
  EXPECT_EQ(e.Contenido(), Lineas({"-42", "-16777201", "16777215", "1", "dos  líneas ", ""}));
}

// Every kind of line, handed on in pieces of any size, makes the text the writer that holds
// it all makes: each piece whole lines, no smaller than asked for but the last, and none
// held back after Vaciar.
TEST(EscritorGrafico, EnPiezasEscribeElMismoTextoEnLineasEnteras) {
  const auto escribir = [](TEscritorGrafico& e) {
    TvectorReal v;
    v.Setvalue(1, 0.1);
    v.Setvalue(2, MissingValue);
    e.Entero(-42);
    e.Real(0);
    e.Real(-1);
    e.Real(1.0 / 3);
    e.Real(std::numeric_limits<double>::infinity());
    e.Texto("dos\r\nlíneas");
    e.Lineas("1\r\n2\r\n");
    e.Reservar(1 << 20);
    e.guardarPen(TPen{0x123456, 3, psDot});
    e.guardarvectorreal(v);
    e.Booleano(true);
  };
  TEscritorGrafico entero;
  escribir(entero);
  for (const std::size_t pieza : {std::size_t{1}, std::size_t{10}, std::size_t{60}, std::size_t{1000}}) {
    SCOPED_TRACE(pieza);
    std::vector<std::string> piezas;
    TEscritorGrafico e([&](std::string_view p) { piezas.emplace_back(p); }, pieza);
    escribir(e);
    e.Vaciar();
    EXPECT_EQ(e.Contenido(), "");
    std::string texto;
    for (std::size_t i = 0; i < piezas.size(); ++i) {
      texto += piezas[i];
      EXPECT_TRUE(piezas[i].ends_with("\r\n")) << piezas[i];
      if (i + 1 < piezas.size()) EXPECT_GE(piezas[i].size(), pieza);
    }
    EXPECT_EQ(texto, entero.Contenido());
  }
}

// The bytes of a file held elsewhere read as the text the program's readers decode from
// them: UTF-8 with or without its mark, and Windows-1252.
TEST(LectorGrafico, LosBytesDeUnArchivoSeLeenComoSuTextoDecodificado) {
  const std::string bytes[] = {"7\r\nA\xC3\xB1o\r\n 2.50000000000000E+0000\r\n",
                               "\xEF\xBB\xBF" "7\r\nA\xC3\xB1o\r\n2.5",
                               "7\r\nA\xF1o\r\n2.5\n", ""};
  for (const std::string& b : bytes) {
    SCOPED_TRACE(b);
    TLectorGrafico l = TLectorGrafico::DeBytesDeArchivo(b, 2);
    EXPECT_EQ(l.versionalmacenada, 2);
    EXPECT_EQ(l.LineasPorLeer(), b.empty() ? 0u : 3u);
    EXPECT_EQ(l.Entero(), b.empty() ? 0 : 7);
    EXPECT_EQ(l.Texto(), b.empty() ? "" : "Año");
    EXPECT_EQ(l.Real(), b.empty() ? 0 : 2.5);
    EXPECT_TRUE(l.AlFinal());
  }
}

TEST(LectorGrafico, LeeCadaClaseDeValorComoLaTabla) {
  TLectorGrafico l(
      "12 x\r\n2.5\r\n1E5\r\n2\r\n256\r\n\r\n  \r\n7\r\n\r\n-16777201\r\nNan\r\n-Inf\r\n"
      "+Inf\r\n-1.26765060022823E+0030\r\n+3\r\n1E-400\r\n1E400\n   texto con blancos  ");
  EXPECT_EQ(l.Entero(), 12);
  EXPECT_EQ(l.Real(), 2.5);
  EXPECT_EQ(l.Real(), 1e5);
  EXPECT_TRUE(l.Booleano());
  EXPECT_FALSE(l.Booleano());
  // Blank lines before a number are skipped.
  EXPECT_EQ(l.Entero(), 7);
  // A text takes the next line as it is, empty or not.
  EXPECT_EQ(l.Texto(), "");
  EXPECT_EQ(l.Color(), 0xFF00000Fu);
  EXPECT_TRUE(std::isnan(l.Real()));
  EXPECT_EQ(l.Real(), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(l.Real(), std::numeric_limits<double>::infinity());
  EXPECT_FALSE(EsValido(l.Real()));
  EXPECT_EQ(l.Entero(), 3);
  EXPECT_EQ(l.Real(), 0);
  EXPECT_EQ(l.Real(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(l.Texto(), "   texto con blancos  ");
  // Past the end: numbers are 0 and texts empty.
  EXPECT_TRUE(l.AlFinal());
  EXPECT_EQ(l.Entero(), 0);
  EXPECT_EQ(l.Real(), 0);
  EXPECT_EQ(l.Texto(), "");
}

// Integers read by their word, whatever surrounds it on its line.
TEST(LectorGrafico, LosEnterosSeLeenPorSuPalabra) {
  const std::pair<std::string, int> casos[] = {
      {"2147483647\r\n", 2147483647},   {"-2147483648\r\n", -2147483647 - 1},
      {"0000000012\r\n", 12},           {"00000000012\r\n", 12},
      {"+7\r\n", 7},                    {"-0\n", 0},
      {"12 x\r\n", 12},                 {"12\r\r\n", 12},
      {"\r\n  \r\n 5\r\n", 5},         {"42", 42},
      {"42\r", 42},                     {"9\t\r\n", 9},
  };
  for (const auto& [texto, valor] : casos) {
    const bool conFin = texto.back() == '\n';
    TLectorGrafico l(conFin ? texto + "8\r\n" : texto);
    EXPECT_EQ(l.Entero(), valor) << texto;
    // The rest of the line is passed over: the next integer is the next line's, or 0 at the
    // end.
    EXPECT_EQ(l.Entero(), conFin ? 8 : 0) << texto;
    EXPECT_TRUE(l.AlFinal()) << texto;
  }
}

// A font's height or a margin beyond any graph's stops the load, as the drawing's arithmetic
// on it would overflow (a damaged file gave 2147483647).
TEST(LectorGrafico, UnaMedidaFueraDeTodoGraficoDetieneLaLectura) {
  const std::pair<std::string, bool> casos[] = {
      {"65536", true},  {"-65536", true},      {"14", true},          {"65537", false},
      {"-65537", false}, {"2147483647", false}, {"-2147483648", false}};
  for (const auto& [linea, valida] : casos) {
    TLectorGrafico l(linea + "\r\n");
    if (valida) {
      EXPECT_EQ(l.Medida(), std::stoi(linea)) << linea;
      continue;
    }
    try {
      l.Medida();
      ADD_FAILURE() << linea << " was read";
    } catch (const ErrorCorvana& e) {
      EXPECT_STREQ(e.what(), "Invalid numeric input") << linea;
    }
  }
}

TEST(LectorGrafico, UnNumeroQueNoLoEsDetieneLaLectura) {
  for (const char* linea : {"abc", "1.5", "2147483648", "12abc", "-", "1,5"}) {
    TLectorGrafico l(std::string(linea) + "\r\n");
    EXPECT_THROW(
        {
          try {
            l.Entero();
          } catch (const ErrorCorvana& e) {
            EXPECT_STREQ(e.what(), "Invalid numeric input");
            throw;
          }
        },
        ErrorCorvana)
        << linea;
  }
  for (const char* linea : {"abc", "1,5", "1.5.5", "0x10"}) {
    TLectorGrafico l(std::string(linea) + "\r\n");
    EXPECT_THROW(l.Real(), ErrorCorvana) << linea;
  }
}

TEST(LectorGrafico, CuentasNegativasSonCeroYLasQueExcedenElArchivoSeRechazan) {
  TLectorGrafico negativa("-5\r\nx\r\n");
  EXPECT_EQ(negativa.Cuenta(), 0);
  TLectorGrafico justa("2\r\na\r\nb\r\n");
  EXPECT_EQ(justa.Cuenta(), 2);
  TLectorGrafico enorme("2000000000\r\na\r\nb\r\n");
  try {
    enorme.Cuenta();
    FAIL() << "a count beyond the file was accepted";
  } catch (const ErrorDeIndice& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (2000000000)");
  }
}

TEST(LectorGrafico, UnTipoDeSeriePasadoElUltimoSeRechaza) {
  TLectorGrafico l("24\r\n280\r\n27\r\n");
  EXPECT_EQ(l.TipoDeSerie(), stRgraph);
  // Only the low 8 bits count: 280 is 24.
  EXPECT_EQ(l.TipoDeSerie(), stRgraph);
  EXPECT_THROW(l.TipoDeSerie(), ErrorDeIndice);
}

TEST(RegistrosPrimitivos, CadaUnoSeLeeComoSeEscribio) {
  TPen pen{0x123456, 3, psDot};
  TBrush brush{0xFF000005, static_cast<TBrushStyle>(7)};
  TFont fuente;
  fuente.Name = "Courier New";
  fuente.Color = 0x0000FF;
  fuente.PixelsPerInch = 120;
  fuente.SetSize(10);
  fuente.Bold = fuente.StrikeOut = true;
  fuente.Pitch = 2;
  TvectorReal v;
  v.Setvalue(1, 1.25);
  v.Setvalue(2, MissingValue);
  v.SetFreq(2, 3);
  v.SetCaso(2, 17);
  Tmatriz m;
  m.dim(2, 2);
  m.Setvalue(2, 2, -4.5);

  TEscritorGrafico e;
  e.guardarPen(pen);
  e.guardarBrush(brush);
  e.guardarpunto({-3, 9});
  e.guardarFont(fuente);
  e.guardarStringList({"uno", "", "dos tres"});
  e.guardarvectorreal(v);
  e.guardarmatriz(m);
  const std::string principio =
      Lineas({"1193046", "2",  "3", "-16777211", "7", "-3", "9", "255", "-17", "Courier New", "2",
              "120",     "10", "1", "0",         "0", "1",  "3", "uno", "",    "dos tres",    "2"});
  EXPECT_EQ(e.Contenido().substr(0, principio.size()), principio);

  TLectorGrafico l(e.Contenido());
  TPen pen2;
  TBrush brush2;
  TPoint punto;
  TFont fuente2;
  std::vector<std::string> lista{"se vacía"};
  TvectorReal v2;
  Tmatriz m2;
  l.cargarPen(pen2);
  l.cargarBrush(brush2);
  l.cargarpunto(punto);
  l.cargarFont(fuente2);
  l.cargarStringList(lista);
  l.Cargarvectorreal(v2);
  l.cargarmatriz(m2);
  EXPECT_TRUE(l.AlFinal());
  EXPECT_EQ(pen2.Color, pen.Color);
  EXPECT_EQ(pen2.Width, 3);
  EXPECT_EQ(pen2.Style, psDot);
  EXPECT_EQ(brush2.Color, brush.Color);
  EXPECT_EQ(brush2.Style, 7);
  EXPECT_EQ(punto, (TPoint{-3, 9}));
  EXPECT_EQ(fuente2.Name, "Courier New");
  EXPECT_EQ(fuente2.Height, -17);
  EXPECT_EQ(fuente2.Size(), 10);
  EXPECT_EQ(fuente2.PixelsPerInch, 120);
  EXPECT_EQ(fuente2.Pitch, 2);
  EXPECT_TRUE(fuente2.Bold && fuente2.StrikeOut);
  EXPECT_FALSE(fuente2.Italic || fuente2.Underline);
  EXPECT_EQ(lista, (std::vector<std::string>{"uno", "", "dos tres"}));
  ASSERT_EQ(v2.Count(), 2);
  EXPECT_EQ(v2.Getvalue(1), 1.25);
  EXPECT_FALSE(EsValido(v2.Getvalue(2)));
  EXPECT_EQ(v2.GetFreq(2), 3);
  EXPECT_EQ(v2.GetCaso(2), 17);
  ASSERT_EQ(m2.GetColumns(), 2);
  EXPECT_EQ(m2.GetRows(), 2);
  EXPECT_EQ(m2.Getvalue(2, 2), -4.5);
}

TEST(RegistrosPrimitivos, LaFuenteRecalculaLaAlturaDesdeElTamanio) {
  // A height that does not match the size gives way to the one the size and resolution make.
  TLectorGrafico l(Lineas({"0", "-99", "Arial", "0", "96", "12", "0", "1", "0", "0"}));
  TFont f;
  l.cargarFont(f);
  EXPECT_EQ(f.Height, -16);
  EXPECT_TRUE(f.Italic);
}

TEST(TextoDelimitado, EntreComillasLasEntradasConBlancosOComillas) {
  const std::vector<std::string> entradas{"AditionalParameters=1", "AssociatedFileName=/a b/c.cdb2",
                                          "Cita=\"x\"", "", "Fin=2"};
  const std::string texto = TextoDelimitado(entradas);
  EXPECT_EQ(
      texto,
      "AditionalParameters=1\t\"AssociatedFileName=/a b/c.cdb2\"\t\"Cita=\"\"x\"\"\"\t\tFin=2");
  // Empty entries do not come back: blanks and tabs between entries are all one separator.
  EXPECT_EQ(EntradasDelimitadas(texto),
            (std::vector<std::string>{"AditionalParameters=1", "AssociatedFileName=/a b/c.cdb2",
                                      "Cita=\"x\"", "Fin=2"}));
  EXPECT_EQ(EntradasDelimitadas("a b\t \"c d"), (std::vector<std::string>{"a", "b", "c d"}));
  EXPECT_TRUE(EntradasDelimitadas("").empty());
}

}  // namespace graph_file_codec_test
}  // namespace corvana
