// Rendering a result document: block styles, table lines and their separator, table names,
// malformed documents, rows with missing or surplus cells, the progress window's threshold
// and the rendering cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "analysis/result_document.h"
#include "analysis/result_table.h"
#include "analysis/result_view.h"
#include "core/platform/file_system.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace result_formatting_test {

// Renders documents into a recording view and compares the lines it received with the expected
// ones. VistaRegistrada keeps each line with its attributes and also writes and reads the cache as
// a real file, so a test can tell a fresh rendering from a loaded one. The fixture Renderizado
// changes globals that rendering depends on and puts them back in its destructor. A test fills a
// TResultado and passes it to FormatResults, often through Render; where a cache file exists,
// previamenteformateado must be cleared to get a new rendering.
constexpr TColor kFuente = 0x336699;  // the view's own font colour
// TColor holds blue in its high byte and red in its low one, so 0xFF0000 is blue and 0x0000FF red.
constexpr TColor kAzul = 0xFF0000;
constexpr TColor kRojo = 0x0000FF;
constexpr TColor kVerde = 0x008000;

struct LineaVista {
  std::string texto;
  AtributosDeTexto at;
  // Takes in the attributes as well as the text, so comparing two lists of lines also checks
  // colour, style and size.
  bool operator==(const LineaVista&) const = default;
};

// GoogleTest finds this by the argument's namespace and uses it in failure messages. std::dec is
// needed after the colour because std::hex stays in force on the stream.
void PrintTo(const LineaVista& l, std::ostream* os) {
  *os << '"' << l.texto << "\" color " << std::hex << l.at.color << std::dec << " estilo "
      << l.at.estilo << " tamano " << l.at.tamano;
}

// A view that records its lines; its rich text file is the lines, one a line.
class VistaRegistrada final : public VistaDeResultados {
 public:
  void SuspenderActualizaciones(bool s) override { suspendida = s; }
  void Repintar() override { ++repintados; }
  void Vaciar() override { lineas.clear(); }
  void AgregarLinea(const std::string& texto, const AtributosDeTexto& at) override {
    // Fails when the view already holds fallarEn lines: 2 lets two lines in and throws on the
    // third. The default -1 equals no line count, so nothing fails.
    if (fallarEn == static_cast<int>(lineas.size())) throw std::bad_alloc();
    lineas.push_back({texto, at});
  }
  TColor ColorDeFuente() const override { return kFuente; }
  int TamanoDeFuente() const override { return tamano; }
  bool GuardarTextoEnriquecido(const std::string& ruta) const override {
    std::string todo;
    for (const auto& l : lineas) todo += l.texto + "\n";
    return EscribirArchivoAtomico(ruta, todo);
  }
  bool CargarTextoEnriquecido(const std::string& ruta) override {
    ++cargas;
    const auto todo = LeerArchivoCompleto(ruta);
    // A failed read leaves the lines as they were.
    if (!todo) return false;
    lineas.clear();
    std::size_t inicio = 0;
    // Takes the text up to each line feed, so "a\nb\n" gives "a" and "b". Text after the last line
    // feed would be dropped, but the save above ends every line with one. Attributes are not in
    // the file and come back as defaults.
    for (std::size_t fin; (fin = todo->find('\n', inicio)) != std::string::npos; inicio = fin + 1)
      lineas.push_back({todo->substr(inicio, fin - inicio), {}});
    return true;
  }

  std::vector<std::string> Textos() const {
    std::vector<std::string> t;
    for (const auto& l : lineas) t.push_back(l.texto);
    return t;
  }

  std::vector<LineaVista> lineas;
  bool suspendida = false;
  int repintados = 0;
  int cargas = 0;
  int tamano = 10;
  int fallarEn = -1;
};

using Textos = std::vector<std::string>;

class Renderizado : public ::testing::Test {
 protected:
  Renderizado() {
    RUTATEMPORAL = carpetas.Raiz();
    CurrentFontStyleForOutput = fsStrikeOut;  // shows that every style keeps the base style
  }
  ~Renderizado() override {
    RUTATEMPORAL = ruta_;
    CurrentFontStyleForOutput = estilo_;
    separadorcolumnas = separador_;
    // Takes off the conversion hook a test may have installed, so later tests do not call
    // Convertir.
    InstalarConversionDeTablaDeResultados(nullptr);
  }
  // A document of the given lines.
  std::unique_ptr<TResultado> Documento(const Textos& lineas) {
    auto r = std::make_unique<TResultado>();
    for (const auto& l : lineas) r->Add(l);
    return r;
  }
  // The rendered lines after the name line.
  Textos Render(TResultado& r) {
    r.FormatResults(vista);
    Textos t = vista.Textos();
    // Relies on the name line being there even for an empty document, since erasing from an empty
    // vector is undefined. Index 0 of the returned list is therefore index 1 of vista.lineas.
    t.erase(t.begin());
    return t;
  }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::CarpetasDePrueba carpetas;
  VistaRegistrada vista;
  // These three copies are initialised before the constructor's body runs, so they hold the values
  // from before its changes.
  std::string ruta_ = RUTATEMPORAL;
  unsigned estilo_ = CurrentFontStyleForOutput;
  char separador_ = separadorcolumnas;
};

TEST_F(Renderizado, CadaBloqueConSuColorYEstilo) {
  TResultado r;
  r.SetName("ensayo.cdb2");
  r.Title("Título");
  r.Warning("Cuidado");
  r.SubTitle("Sub");
  r.SubWarning("Aviso");
  r.footnote("Nota");
  r.BeginLiteral();
  r.Add("texto de R");
  r.EndLiteral();
  r.FormatResults(vista);

  // The base style is expected in each line, with bold or italic added to it and not put in its
  // place.
  const unsigned b = fsStrikeOut;
  const std::vector<LineaVista> esperado = {
      {"ensayo.cdb2", {0, b, 10}},
      {"", {0, b, 10}},
      {"Título", {kAzul, b | fsBold, 10}},
      {"", {kFuente, b, 10}},
      {"Cuidado", {kRojo, b | fsBold, 10}},
      {"Sub", {kFuente, b | fsItalic, 10}},
      {"", {kFuente, b, 10}},
      {"Aviso", {kVerde, b | fsItalic, 10}},
      {"Nota", {kFuente, b | fsItalic, 8}},
      {"", {kFuente, b, 10}},
      {"", {kFuente, b, 10}},
      {">>", {kFuente, b, 10}},
      {"", {kFuente, b, 10}},
      {"texto de R", {kFuente, b, 10}},
      {"", {kFuente, b, 10}},
      {">>", {kFuente, b, 10}},
      {"", {kFuente, b, 10}},
  };
  EXPECT_EQ(vista.lineas, esperado);
  EXPECT_FALSE(vista.suspendida);
  EXPECT_GE(vista.repintados, 1);
}

TEST_F(Renderizado, LasNotasNoBajanDeCincoPuntos) {
  vista.tamano = 6;
  TResultado r;
  r.footnote("Nota");
  r.FormatResults(vista);
  // Notes are two points smaller than the view's font: 10 gives 8, but 6 would give 4 and is
  // raised to 5. The line after the note returns to 6.
  EXPECT_EQ(vista.lineas[1].at.tamano, 5);
  EXPECT_EQ(vista.lineas[2].at.tamano, 6);
}

class TablasRenderizadas : public Renderizado, public ::testing::WithParamInterface<char> {
 protected:
  // Built after the base fixture's setting of a point, so the parameter's separator is the one in
  // force during the test.
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal(GetParam())};
};

TEST_P(TablasRenderizadas, FilasUnidasPorElSeparadorYSubrayadas) {
  TResultado r;
  r.BeginTable();
  r.AddStr("Grupo");
  r.AddStr("Media");
  for (const auto& [grupo, media] : {std::pair{"A", 1.5}, {"B", 10.25}}) {
    r.InsertNewTableRow();
    r.AddStr(grupo);
    r.AddFloat(media);
  }
  r.EndTable();
  const std::string c(1, GetParam());
  // Both columns are five wide: "A" with four blanks, the separator, then " 1.50" justified to the
  // right. That makes six blanks between "A" and "1".
  EXPECT_EQ(Render(r), (Textos{"Grupo Media", "A      1" + c + "50", "B     10" + c + "25"}));
  const unsigned b = fsStrikeOut;
  // The header and the last row are underlined; the row between them is not.
  EXPECT_EQ(vista.lineas[1].at, (AtributosDeTexto{kFuente, b | fsUnderline, 10}));
  EXPECT_EQ(vista.lineas[2].at, (AtributosDeTexto{kFuente, b, 10}));
  EXPECT_EQ(vista.lineas[3].at, (AtributosDeTexto{kFuente, b | fsUnderline, 10}));

  separadorcolumnas = '\t';
  r.previamenteformateado = false;
  EXPECT_EQ(Render(r), (Textos{"Grupo\tMedia", "A    \t 1" + c + "50", "B    \t10" + c + "25"}));
}

TEST_P(TablasRenderizadas, LosDecimalesYLaNotacionDelDocumento) {
  TResultado r;
  r.BeginTable();
  r.AddStr("x");
  r.InsertNewTableRow();
  r.AddFloat(0.0000001234);
  r.EndTable();
  r.SetDecimals(6);
  const std::string c(1, GetParam());
  // The number takes eight characters, so the centred header has seven blanks to share: three on
  // the left, four on the right.
  EXPECT_EQ(Render(r), (Textos{"   x    ", "1" + c + "23E-07"}));  // R: sprintf("%.2E", 1.234e-7)
  r.SetNotacionExponencial(false);
  r.previamenteformateado = false;
  EXPECT_EQ(Render(r), (Textos{"   x    ", "0" + c + "000000"}));
}

INSTANTIATE_TEST_SUITE_P(PuntoYComa, TablasRenderizadas, ::testing::Values('.', ','));

// A table of `filas` rows (the header included) of one column.
void Tabla(TResultado& r, int filas) {
  r.BeginTable();
  r.AddStr("v");
  // Starts at 2 because the header counts as the first row: filas = 3 writes the cells 2 and 3.
  for (int i = 2; i <= filas; ++i) {
    r.InsertNewTableRow();
    r.AddInt(i);
  }
  r.EndTable();
}

// At namespace scope because Convertir is a plain function and has no object to write to. It keeps
// its contents between tests, so clear it before use.
std::vector<std::string> convertidas;
void Convertir(const TTabla& tabla, const std::string& nombre) {
  convertidas.push_back(nombre + ":" + std::to_string(tabla.GetRows()));
}

TEST_F(Renderizado, LasTablasSeNombranPorElUltimoTitulo) {
  TResultado r;
  r.Title("Medias");
  Tabla(r, 3);
  Tabla(r, 2);  // unnamed; the title was used by the table before
  r.Title("Medias");
  Tabla(r, 4);
  r.SubTitle("Sub");
  Tabla(r, 3);
  r.Title("Otra");
  r.SubTitle("Sub ignorado");
  Tabla(r, 5);
  r.Title("Medias");
  Tabla(r, 3);
  // Requests go by the name a table receives while rendering: "Medias_2" is the second table
  // titled "Medias", the one with 4 rows.
  r.TablasADatos = {"Medias_2", "Otra"};
  convertidas.clear();
  InstalarConversionDeTablaDeResultados(&Convertir);
  r.FormatResults(vista);
  // Six tables give five names, as the unnamed one is not listed. A subtitle names a table only
  // when no title is waiting, so "Otra" wins over "Sub ignorado".
  EXPECT_EQ(r.ListadeTablas, (Textos{"Medias", "Medias_2", "Sub", "Otra", "Medias_3"}));
  EXPECT_EQ(convertidas, (Textos{"Medias_2:4", "Otra:5"}));
  EXPECT_TRUE(r.TablasADatos.empty());
  EXPECT_TRUE(r.ultimotitulo.empty());

  // A new rendering starts the list again.
  r.previamenteformateado = false;
  r.FormatResults(vista);
  EXPECT_EQ(r.ListadeTablas.size(), 5u);
}

TEST_F(Renderizado, DocumentosMalFormados) {
  // The expected widths follow from columns at least two wide with a blank between them. An empty
  // row of two columns is 2 + 1 + 2 = 5 blanks, and the surplus "I4" becomes " 4" followed by
  // three blanks.
  const struct {
    const char* caso;
    Textos lineas;
    Textos salida;
  } casos[] = {
      {"a block without its closing line runs to the end",
       {"<H1>", "T", "<TBL>", "CX"},
       {"", "T", "CX"}},
      {"a header-only table ends at its closing line",
       {"<TBL>", "CA", "CB", "</TBL>", "<H2>", "después", "</H2>"},
       {"A  B ", "después"}},
      {"stray lines outside blocks are skipped",
       {"suelto", "<P>", "RX", "</H1>", "<XYZ>", "<H2>", "x", "</H2>", "fin"},
       {"x"}},
      {"a table without its closing line ends at the end",
       {"<TBL>", "Cv", "<P>", "I7"},
       {"v ", " 7"}},
      {"missing cells become blanks, surplus cells start the next row",
       {"<TBL>", "Ca", "Cb", "<P>", "I1", "<P>", "I2", "I3", "I4", "</TBL>"},
       {"a  b ", " 1   ", " 2  3", " 4   "}},
      {"an empty row is a row of blanks; a <P> after it adds no row",
       {"<TBL>", "Ca", "Cb", "<P>", "I1", "I2", "<EMPTR>", "<P>", "I3", "I4", "</TBL>"},
       {"a  b ", " 1  2", "     ", " 3  4"}},
      {"a table without a header has one column",
       {"<TBL>", "<P>", "I1", "I2", "</TBL>"},
       {"  ", " 1", " 2"}},
      {"an empty document shows only its name line", {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto r = Documento(c.lineas);
    EXPECT_EQ(Render(*r), c.salida);
  }
}

TEST_F(Renderizado, LaVentanaDeProgresoSoloPorEncimaDeDiezMilLineas) {
  for (const auto& [lineas, mostrada] : {std::pair{10000, false}, {10001, true}}) {
    SCOPED_TRACE(lineas);
    // The recorder is shared by both rounds, so the counts below would include the first round's
    // calls without this.
    ui.ui.progreso.clear();
    TResultado r;
    // These lines stand outside any block and render to nothing; only their number matters, which
    // is also the upper end of the range.
    for (int i = 0; i < lineas; ++i) r.Add("x");
    r.FormatResults(vista);
    const auto& p = ui.ui.progreso;
    EXPECT_EQ(std::count(p.begin(), p.end(), "Mostrar()"), mostrada ? 1 : 0);
    EXPECT_EQ(std::count(p.begin(), p.end(), "FijarTitulo(Preparando los resultados...)"), 1);
    EXPECT_EQ(std::count(p.begin(), p.end(), "FijarRango(1,0," + std::to_string(lineas) + ")"), 1);
    EXPECT_EQ(p.back(), "Ocultar()");
  }
}

TEST_F(Renderizado, UnaSegundaVistaLeeLaCache) {
  prueba::VentanaPrincipalDePrueba ventana;  // gives the document its cache file name
  TResultado r;
  r.Title("Primero");
  const Textos primera = Render(r);
  // Keeps the part of the cache name after its last slash. Without a slash, npos + 1 wraps to 0
  // and the whole name is used.
  const std::string cache = RUTATEMPORAL + r.GetSwapName().substr(r.GetSwapName().rfind('/') + 1);
  ASSERT_TRUE(fs::Existe(cache)) << cache;
  EXPECT_TRUE(r.previamenteformateado);

  r.Title("Segundo");  // the flag still says the cache is valid
  ui.ui.progreso.clear();
  // The old lines come back although the document has a second title: with the flag set, the file
  // is loaded and the change is not noticed.
  EXPECT_EQ(Render(r), primera);
  EXPECT_EQ(vista.cargas, 1);
  EXPECT_TRUE(ui.ui.progreso.empty());  // nothing was rendered

  r.previamenteformateado = false;
  EXPECT_EQ(Render(r), (Textos{"", "Primero", "", "Segundo"}));
}

TEST_F(Renderizado, SinNombreDeCacheSiempreSeRenderiza) {
  TResultado r;  // no main window: no cache file name
  r.Title("T");
  Render(r);
  r.Title("U");
  EXPECT_EQ(Render(r), (Textos{"", "T", "", "U"}));
  EXPECT_EQ(vista.cargas, 0);
}

TEST_F(Renderizado, SinCarpetaTemporalNoSeEscribeCacheEnLaCarpetaActual) {
  prueba::VentanaPrincipalDePrueba ventana;
  RUTATEMPORAL.clear();
  TResultado r;
  r.Title("T");
  // Without a name no file could be written and the next check would pass for the wrong reason.
  ASSERT_FALSE(r.GetSwapName().empty());
  Render(r);
  EXPECT_FALSE(fs::Existe(r.GetSwapName()));
  r.Title("U");
  EXPECT_EQ(Render(r), (Textos{"", "T", "", "U"}));
}

TEST_F(Renderizado, UnFalloAlRenderizarDejaLaVistaActivaYCierraElProgreso) {
  TResultado r;
  r.Title("T");
  // The name line and the blank before the title go in; the title itself fails.
  vista.fallarEn = 2;
  EXPECT_THROW(r.FormatResults(vista), std::bad_alloc);
  EXPECT_FALSE(vista.suspendida);
  EXPECT_EQ(ui.ui.progreso.back(), "Ocultar()");
  // The flag must stay false, or a later call could take the half-filled view for a finished
  // rendering.
  EXPECT_FALSE(r.previamenteformateado);
}

}  // namespace result_formatting_test
}  // namespace corvana
