// The program's own table file: the exact text the writer emits, what the reader makes of
// current and older files, damaged files, and saves that must never lose the previous file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/services/globals.h"
#include "data/formats/cdb2_file.h"
#include "data/formats/line_reader.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace cdb2_file_test {

using prueba::CarpetasDePrueba;
using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::TablaDePrueba;

// Takes the row first and the column second, both counted from 1, although the table is reached
// through the column.
std::string Celda(const TGrilla& t, int i, int j) {
  return std::string(t.LeerColumnas(j)->Strings(i));
}

// The lines of a hand-made file, each ended by CR LF.
std::string Lineas(const std::vector<std::string>& lineas) {
  std::string s;
  for (const std::string& l : lineas) s += l + "\r\n";
  return s;
}

// A file of the given version with one column per type and the given block lines, the
// rest of the header as the writer leaves it.
std::string ArchivoDeVersion(int version, const std::vector<TTipoDato>& tipos, int filas,
                             const std::vector<std::string>& bloque,
                             const std::string& separador = ".",
                             const std::string& formatoDeFecha = "dd/mm/yyyy") {
  // The caller gives the block lines in file order: one flag per row, then the cells of column 1
  // from top to bottom, then those of column 2. For two columns and two rows, {"1", "1", "1", "2",
  // "3", "4"} means two active rows, a first column 1, 2 and a second column 3, 4. The number of
  // lines is not checked against filas, so files that end too early can be built the same way.
  std::vector<std::string> l{"Version=" + std::to_string(version),
                             "DecimalSeparator=(" + separador + ")",
                             "DateSeparator=(/)",
                             "ShortDateFormat=" + formatoDeFecha,
                             "Cols=" + std::to_string(tipos.size()),
                             "Rows=" + std::to_string(filas),
                             "{columns data}"};
  for (std::size_t j = 0; j < tipos.size(); ++j) {
    l.push_back("Col.name=V" + std::to_string(j + 1));
    // The type is written as the number behind its enumerator, so these files follow the values of
    // TTipoDato.
    l.push_back("Col.data.type=" + std::to_string(tipos[j]));
    l.push_back("{end of column}");
  }
  // Version 2 goes straight from the columns to the block. From version 3 on the row section must
  // be there, even when it is empty.
  if (version > 2) {
    l.push_back("{row data}");
    l.push_back("{end row data}");
  }
  l.push_back("{block data}");
  l.insert(l.end(), bloque.begin(), bloque.end());
  return Lineas(l);
}

// A freshly initialised table, as the data window hands it to the reader.
// With a window to place, the grid stands for a data window's.
struct TablaAbierta {
  // The comma expression sets the window before the read begins. It relies on t being declared
  // above resultado: members are initialised in order of declaration, so with the two swapped the
  // read would use a table that is not constructed yet.
  explicit TablaAbierta(const std::string& ruta, std::optional<QRect> ventana = std::nullopt)
      : resultado((t.grilla.ventana = ventana, t->leertablaCDB2DesdeUnArchivo(ruta))) {}
  TablaDePrueba t{0, 1};
  int resultado;
};

// A table of 2 columns by 3 rows: a real column "Peso" and a hidden categorical one, a
// description over three lines, an inactive row, a coloured row and a coloured cell.
void LlenarTablaPequena(TGrilla& t) {
  t.GrabarEtiqueta(1, "Peso");
  t.GrabarTipoDato(1, tdReal);
  t.GrabarTipoDato(2, tdCategoria);
  // The text "3,5" is a number only while the decimal separator is a comma, so a caller that
  // checks the written bytes must set the regional settings first. The "x" is no number and the
  // last cell is missing, which gives the real column one cell of each kind.
  const std::vector<std::string> reales{"3,5", "x", ""};
  const std::vector<std::string> categorias{"a", "b;c", ""};
  for (int i = 1; i <= 3; ++i) {
    t.LeerColumnas(1)->SetString(i, reales[i - 1]);
    t.LeerColumnas(2)->SetString(i, categorias[i - 1]);
  }
  t.SetVisible(2, false);
  // The ";" and the line breaks are the parts of a description that need special treatment in the
  // file: the first is stored as the byte FF, the others become separate lines up to a line
  // holding a NUL.
  t.Description = "a;b\r\nsegunda\r\ntercera línea";
  t.SetFilaSeleccionada(2, false);
  t.SetColorFila(3, 255);
  t.Setcolor(1, 1, 65280);
}

// Holds the header from the separators to the start of the columns, the part that is the same with
// and without a description. It fits a table of 2 columns by 3 rows with no window and default
// font, written under a comma separator; a change of the writer's defaults must be repeated here.
const std::string kCabeceraComun =
    "DecimalSeparator=(,)\r\n"
    "DateSeparator=(/)\r\n"
    "ShortDateFormat=dd/mm/yyyy\r\n"
    "LongDateFormat=dddd, d' de 'mmmm' de 'yyyy\r\n"
    "Cols=2\r\n"
    "Rows=3\r\n"
    "Font.Name=Arial\r\n"
    "Font.Size=13\r\n"
    "DefaultRowHeight=24\r\n"
    "ClientWidth=0\r\n"
    "ClientHeight=0\r\n"
    "Grid.left=0\r\n"
    "Grid.top=0\r\n"
    "font.style.fsbold=0\r\n"
    "font.style.fsItalic=0\r\n"
    "font.style.fsUnderline=0\r\n"
    "font.style.fsStrikeOut=0\r\n"
    "Barra.Herramientas.visible=1\r\n"
    "DataDescription_top=0\r\n"
    "DataDescription_left=0\r\n"
    "DataDescription_width=0\r\n"
    "DataDescription_height=0\r\n"
    "{columns data}\r\n";

TEST(TablaCDB2Escrita, EsExactamenteElFormatoEnLaPaginaDeCodigos) {
  ConfiguracionRegionalDePrueba coma(ConSeparadorDecimal(','));
  CarpetasDePrueba carpeta;
  TablaDePrueba t(2, 3);
  LlenarTablaPequena(*t);
  const std::string ruta = carpeta.Ruta("pequena.cdb2");
  ASSERT_TRUE(t->GuardarComoTablaCDB2(ruta));

  // The literal is cut after \xFF because a hex escape takes in all the hex digits that follow,
  // and "b" is one; \xED needs no cut because "n" is not. The NUL comes from std::string(1, '\0')
  // because a string built from a literal alone would end at that character.
  const std::string esperado =
      "Version=4\r\n"
      "DataDescription=a\xFF"
      "b\r\n"
      "segunda\r\n"
      "tercera l\xEDnea\r\n" +
      std::string(1, '\0') + "\r\n" + kCabeceraComun +
      "Col.name=Peso\r\n"
      "Col.description=\r\n"
      "Col.data.type=1\r\n"
      "Col.decimals=2\r\n"
      "Col.alignment=1\r\n"
      "Col.width=70\r\n"
      "Col.formula=\r\n"
      "Col.color=16777215\r\n"
      "Col.visible=1\r\n"
      "Col.protegida=0\r\n"
      "Col.casesensitive=1\r\n"
      "Col.grouplabels=\r\n"
      "{end of column}\r\n"
      "Col.name=Columna2\r\n"
      "Col.description=\r\n"
      "Col.data.type=3\r\n"
      "Col.decimals=0\r\n"
      "Col.alignment=0\r\n"
      "Col.width=-1\r\n"
      "Col.formula=\r\n"
      "Col.color=16777215\r\n"
      "Col.visible=0\r\n"
      "Col.protegida=0\r\n"
      "Col.casesensitive=1\r\n"
      "Col.grouplabels=\r\n"
      "{end of column}\r\n"
      "{row data}\r\n"
      "3\t255\r\n"
      "{end row data}\r\n"
      "{block data}\r\n"
      "1\r\n0\r\n1\r\n"
      "3,5\t65280\r\n\r\n\r\n"  // the stray "x" of the real column is written empty
      "a\r\nb;c\r\n\r\n";
  // The block has nine lines: the flags 1, 0, 1 for the rows, three cells of "Peso" and three of
  // "Columna2". A cell colour follows its text after a tab, as in 3,5 and 65280, while the colour
  // of row 3 stands in the row section. The hidden column shows up twice, as width -1 and as
  // visible 0.
  EXPECT_EQ(CarpetasDePrueba::Leer(ruta), esperado);
}

TEST(TablaCDB2Escrita, SinDescripcionNoHayEntradaNiLineaNul) {
  ConfiguracionRegionalDePrueba coma(ConSeparadorDecimal(','));
  CarpetasDePrueba carpeta;
  TablaDePrueba t(2, 3);
  const std::string ruta = carpeta.Ruta("t.cdb2");
  ASSERT_TRUE(t->GuardarComoTablaCDB2(ruta));
  const std::string texto = CarpetasDePrueba::Leer(ruta);
  // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
  // test. It proves that the common header follows the version line directly.
  EXPECT_EQ(texto.rfind("Version=4\r\n" + kCabeceraComun, 0), 0u);
  EXPECT_EQ(texto.find('\0'), std::string::npos);
}

TEST(TablaCDB2Escrita, GrabarMarcaLaTablaComoGuardadaYMuestraElProgreso) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  TablaDePrueba t(2, 1);
  // The table is marked as edited first, so that the false expected below can come only from the
  // save.
  t->SetEditada(true);
  const std::string ruta = carpeta.Ruta("datos.cdb2");
  ASSERT_TRUE(t->GuardarComoTablaCDB2(ruta));
  EXPECT_EQ(t->FFileName, ruta);
  EXPECT_FALSE(t->FEditada);
  // The ASSERT ends the test on an empty list, because back() below must not be called on one.
  ASSERT_FALSE(ui.ui.progreso.empty());
  EXPECT_NE(std::find(ui.ui.progreso.begin(), ui.ui.progreso.end(),
                      "FijarTitulo(Grabando tabla : datos.cdb2)"),
            ui.ui.progreso.end());
  // The last recorded call has to be the one that hides the progress display, or it would stay on
  // screen after the save.
  EXPECT_EQ(ui.ui.progreso.back(), "Ocultar()");
}

// --- Round trips ---------------------------------------------------------------------------

// Every type, missing cells, accents, ";" in texts, a hidden and a case-insensitive column,
// groups, a formula, descriptions, row flags and colours, font, toolbar and window geometry.
void LlenarTablaCompleta(TGrilla& t, const std::string& etiquetaExtra) {
  // Both lists go by column first: celdas[j - 1][i - 1] is the cell in row i of column j. The
  // caller must therefore bring a table of 5 columns by 3 rows. The date column mixes a day
  // number, a missing cell and a date text, and all three must come back unchanged in value.
  const std::vector<TTipoDato> tipos{tdEntero, tdReal, tdIndefinido, tdCategoria, tdfecha};
  const std::vector<std::vector<std::string>> celdas{{"1", "-7", ""},
                                                     {"2,5", "", "-0,125"},
                                                     {"4", "", "1,5"},
                                                     {"Señal", "ÁRBOL", ""},
                                                     {"43831", "", "25/12/2019"}};
  for (int j = 1; j <= 5; ++j) {
    t.GrabarTipoDato(j, tipos[j - 1]);
    for (int i = 1; i <= 3; ++i) t.LeerColumnas(j)->SetString(i, celdas[j - 1][i - 1]);
  }
  t.GrabarEtiqueta(1, "Código");
  // The extra text ends up in a label, far from the cells, and so shows that a single letter in
  // the header can decide the encoding of the whole file.
  t.GrabarEtiqueta(2, "Peso;kg" + etiquetaExtra);
  t.GrabarDecimales(2, 3);
  t.SetVisible(3, false);
  t.GrabarEtiqueta(4, "Tratamiento");
  t.GragarDescripcion(4, "línea 1\r\nlínea 2");
  t.SetFormula(4, "C1*2;x");
  t.LeerColumnas(4)->Atributos->SetCaseSensitive(false);
  t.LeerColumnas(4)->Atributos->grupos = {"grupo A", "bloque 1"};
  t.LeerColumnas(4)->Atributos->color = 0x00FF00;
  t.GrabarProteccion(4, true);
  t.SetAnchoColumna(5, 93);
  t.GrabarAlineacion(5, taLeftJustify);
  t.Description = "Ensayo; año 2020\r\n\r\nÚltima línea";
  t.SetFilaSeleccionada(2, false);
  t.SetColorFila(1, 0xC8C8F0);
  t.Setcolor(3, 4, 255);
  t.Setcolor(2, 5, 0x80000005);  // a system colour, negative when stored
  t.setfontname("DejaVu Sans");
  t.setfontsize(10);
  t.setfontstyle(fsBold | fsStrikeOut);
  t.SetBarraHerramientasVisible(false);
  // The four values differ from one another, so a writer or reader that mixed up two of the
  // entries would be noticed.
  t.DataDescription_top = 5;
  t.DataDescription_left = 6;
  t.DataDescription_width = 300;
  t.DataDescription_height = 80;
}

void ExpectMismaTabla(const TGrilla& a, const TGrilla& b) {
  // These two ASSERTs keep the loops below inside both tables. In a helper they return from the
  // helper alone, and the calling test goes on with its next line.
  ASSERT_EQ(a.LeerNroCampos(), b.LeerNroCampos());
  ASSERT_EQ(a.LeerNroRegistros(), b.LeerNroRegistros());
  EXPECT_EQ(a.Description, b.Description);
  EXPECT_EQ(a.getfontname(), b.getfontname());
  EXPECT_EQ(a.getfontsize(), b.getfontsize());
  EXPECT_EQ(a.getfontstyle(), b.getfontstyle());
  EXPECT_EQ(a.FBarraHerramientasVisible, b.FBarraHerramientasVisible);
  EXPECT_EQ(a.DataDescription_top, b.DataDescription_top);
  EXPECT_EQ(a.DataDescription_left, b.DataDescription_left);
  EXPECT_EQ(a.DataDescription_width, b.DataDescription_width);
  EXPECT_EQ(a.DataDescription_height, b.DataDescription_height);
  EXPECT_EQ(a.FDisplay->VentanaDelDueno(), b.FDisplay->VentanaDelDueno());
  EXPECT_EQ(a.Fcasosdesactivados, b.Fcasosdesactivados);
  for (int j = 1; j <= a.LeerNroCampos(); ++j) {
    SCOPED_TRACE("column " + std::to_string(j));
    const TAtributoColumna& x = *a.LeerColumnas(j)->Atributos;
    const TAtributoColumna& y = *b.LeerColumnas(j)->Atributos;
    EXPECT_EQ(a.LeerEtiqueta(j), b.LeerEtiqueta(j));
    // Looks the label up again in a, which needs distinct labels and an index that is up to date
    // after reading. The second call in ComprobarIdaYVuelta passes the read table as a, so that
    // table is checked too.
    EXPECT_EQ(a.IndiceDe(a.LeerEtiqueta(j), 2), j);
    EXPECT_EQ(a.leerDescripcion(j), b.leerDescripcion(j));
    EXPECT_EQ(a.LeerTipoDato(j), b.LeerTipoDato(j));
    EXPECT_EQ(a.LeerDecimales(j), b.LeerDecimales(j));
    EXPECT_EQ(a.LeerAlineacion(j), b.LeerAlineacion(j));
    EXPECT_EQ(a.getAnchoColumna(j), b.getAnchoColumna(j));
    EXPECT_EQ(a.GetFormula(j), b.GetFormula(j));
    EXPECT_EQ(x.color, y.color);
    EXPECT_EQ(x.getVisible(), y.getVisible());
    EXPECT_EQ(x.Protegida, y.Protegida);
    EXPECT_EQ(x.getCaseSensitive(), y.getCaseSensitive());
    EXPECT_EQ(x.grupos, y.grupos);
    for (int i = 1; i <= a.LeerNroRegistros(); ++i) {
      EXPECT_EQ(a.LeerCelda(Row{i}, Col{j}), b.LeerCelda(Row{i}, Col{j})) << "row " << i;
      EXPECT_EQ(a.getcolor(i, j), b.getcolor(i, j)) << "row " << i;
    }
  }
  for (int i = 1; i <= a.LeerNroRegistros(); ++i) {
    EXPECT_EQ(a.GetFilaSeleccionada(i), b.GetFilaSeleccionada(i)) << "row " << i;
    EXPECT_EQ(a.GetColorFila(i), b.GetColorFila(i)) << "row " << i;
  }
}

// Writes, reads, writes and reads again: both files and all three tables must agree.
void ComprobarIdaYVuelta(const std::string& etiquetaExtra, bool enPaginaDeCodigos) {
  // The cells "2,5" and "-0,125" are numbers only under a comma separator, and the object has to
  // live until the last read of this function.
  ConfiguracionRegionalDePrueba coma(ConSeparadorDecimal(','));
  CarpetasDePrueba carpeta;
  TablaDePrueba original(5, 3);
  original.grilla.ventana = QRect(10, 20, 640, 480);
  LlenarTablaCompleta(*original, etiquetaExtra);
  const std::string primera = carpeta.Ruta("primera.cdb2");
  ASSERT_TRUE(original->GuardarComoTablaCDB2(primera));

  // An empty QRect still counts as a window to place, unlike the default nullopt. With it the
  // reader can apply the saved 10, 20, 640, 480, which ExpectMismaTabla then compares.
  TablaAbierta leida(primera, QRect());
  ASSERT_EQ(leida.resultado, cdb2::TablaLeida);
  ExpectMismaTabla(*original, *leida.t);
  EXPECT_EQ(leida.t->GetColWidths(3), -1);  // the hidden column reopens hidden in the grid
  EXPECT_EQ(leida.t->GetColWidths(5), 93);

  const std::string segunda = carpeta.Ruta("segunda.cdb2");
  ASSERT_TRUE(leida.t->GuardarComoTablaCDB2(segunda));
  const std::string bytes = CarpetasDePrueba::Leer(primera);
  // Saving what was read must give the same bytes again. This catches values that a comparison of
  // tables would miss, such as a text written in another form at the second save.
  EXPECT_EQ(CarpetasDePrueba::Leer(segunda), bytes);
  TablaAbierta otraVez(segunda, QRect());
  ASSERT_EQ(otraVez.resultado, cdb2::TablaLeida);
  ExpectMismaTabla(*leida.t, *otraVez.t);

  // "Señal" is one byte a letter in the code page, two in UTF-8.
  EXPECT_EQ(bytes.find("Se\xF1"
                       "al") != std::string::npos,
            enPaginaDeCodigos);
  // Together the two checks demand exactly one form of the word: a file that held both, or
  // neither, would fail one of them.
  EXPECT_EQ(bytes.find("Se\xC3\xB1"
                       "al") != std::string::npos,
            !enPaginaDeCodigos);
}

TEST(TablaCDB2IdaYVuelta, ConservaTodoEnLaPaginaDeCodigos) { ComprobarIdaYVuelta("", true); }

TEST(TablaCDB2IdaYVuelta, UnCaracterFueraDeLaPaginaDeCodigosGuardaEnUtf8) {
  // The Greek letter stands in the label of column 2, yet "Señal" in column 4 must be in UTF-8 as
  // well, since a file has one encoding from start to end.
  ComprobarIdaYVuelta(" Ω", false);
}

TEST(TablaCDB2IdaYVuelta, LasExtensionesDeLosProductosHermanosUsanElMismoFormato) {
  CarpetasDePrueba carpeta;
  for (const std::string extension : {".CDB2", ".PVDB", ".BXDB", ".GLDB", ".TNDB", ".SRDB"}) {
    SCOPED_TRACE(extension);
    TablaDePrueba t(1, 1);  // the grid counts a second column that was never created
    t->LeerColumnas(1)->SetString(1, "5");
    const std::string ruta = carpeta.Ruta("datos" + extension);
    ASSERT_TRUE(t->GuardarComoTablaCDB2(ruta));
    TablaAbierta leida(ruta);
    ASSERT_EQ(leida.resultado, cdb2::TablaLeida);
    EXPECT_EQ(Celda(*leida.t, 1, 1), "5");
    // The number of columns must come back as 1, the column that exists, and not as the count of
    // the grid.
    EXPECT_EQ(leida.t->LeerNroCampos(), 1);
  }
}

// A table of more than one block of the writer: its encoding is chosen over the whole file,
// also when the letter that decides it comes in a later block.
TEST(TablaCDB2IdaYVuelta, UnaTablaGrandeEligeLaCodificacionPorTodoElArchivo) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::string>> celdas;  // row and text among plain ones
    bool enPaginaDeCodigos;
  };
  // In the last case the accent comes at row 10 and the letter that rules out the code page at row
  // 110000. The early accent must still be written in UTF-8, so the choice cannot be made block by
  // block.
  const std::vector<Caso> casos{
      {"ASCII only", {}, false},
      {"an accent in a later block", {{110000, "Se\xC3\xB1" "al"}}, true},
      {"an accent, then a letter outside the code page",
       {{10, "Se\xC3\xB1" "al"}, {110000, "\xCE\xA9"}}, false},
  };
  constexpr int filas = 120000;  // about 1.6 MB of cells
  CarpetasDePrueba carpeta;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TablaDePrueba t(1, filas);
    t->GrabarTipoDato(1, tdCategoria);
    for (int i = 1; i <= filas; ++i) t->LeerColumnas(1)->SetString(i, "fila " + std::to_string(i));
    for (const auto& [i, texto] : caso.celdas) t->LeerColumnas(1)->SetString(i, texto);
    const std::string ruta = carpeta.Ruta("grande.cdb2");
    ASSERT_TRUE(t->GuardarComoTablaCDB2(ruta));
    const std::string bytes = CarpetasDePrueba::Leer(ruta);
    // With no special cells both searches must fail, because plain ASCII looks the same in either
    // encoding. With the accent alone F1 is found and C3 B1 is not; with the Greek letter added it
    // is the other way round.
    EXPECT_EQ(bytes.find("Se\xF1" "al") != std::string::npos,
              caso.enPaginaDeCodigos && !caso.celdas.empty());
    EXPECT_EQ(bytes.find("Se\xC3\xB1" "al") != std::string::npos,
              !caso.enPaginaDeCodigos && !caso.celdas.empty());
    TablaAbierta leida(ruta);
    ASSERT_EQ(leida.resultado, cdb2::TablaLeida);
    ASSERT_EQ(leida.t->LeerNroRegistros(), filas);
    // The read cells are compared with those of t rather than with "fila " and the number, so the
    // rows replaced above are covered as well.
    for (int i = 1; i <= filas; ++i)
      if (Celda(*leida.t, i, 1) != Celda(*t, i, 1)) ADD_FAILURE() << "row " << i;
  }
}

// Texts that would break the line layout are kept on their line.
TEST(TablaCDB2IdaYVuelta, SaltosYTabuladoresNoDesplazanLasLineas) {
  CarpetasDePrueba carpeta;
  TablaDePrueba t(2, 2);
  t->GrabarTipoDato(1, tdCategoria);
  // In a cell line a tab separates the text from its colour, so a tab kept as it is would turn "b"
  // into a colour. The writer puts a blank in its place.
  t->LeerColumnas(1)->SetString(1, "a\tb");
  t->LeerColumnas(1)->SetString(2, "c\nd");
  // This cell reveals a shift. Were "c" and "d" written on two lines, column 2 would start one
  // line too early, with "d" in row 1 and an empty text in row 2 instead of "9".
  t->LeerColumnas(2)->SetString(2, "9");
  t->GragarDescripcion(1, "uno\ndos");
  t->Description = "x\ny";
  const std::string ruta = carpeta.Ruta("t.cdb2");
  ASSERT_TRUE(t->GuardarComoTablaCDB2(ruta));
  TablaAbierta leida(ruta);
  ASSERT_EQ(leida.resultado, cdb2::TablaLeida);
  EXPECT_EQ(Celda(*leida.t, 1, 1), "a b");
  EXPECT_EQ(Celda(*leida.t, 2, 1), "c d");
  EXPECT_EQ(Celda(*leida.t, 2, 2), "9");
  // Descriptions may span lines, so here the break survives, but it comes back as CR LF whatever
  // it was before.
  EXPECT_EQ(leida.t->leerDescripcion(1), "uno\r\ndos");
  EXPECT_EQ(leida.t->Description, "x\r\ny");
}

// --- Reading -------------------------------------------------------------------------------

TEST(TablaCDB2Leida, LasFechasSeLeenComoTextosDeFechaSegunLaVersion) {
  CarpetasDePrueba carpeta;
  // The system order is month first while the files below are day first, so a date read in the
  // wrong order cannot pass unnoticed.
  RtlFormat::FormatSettings fs = ConSeparadorDecimal('.');
  fs.ShortDateFormat = "mm/dd/yyyy";
  ConfiguracionRegionalDePrueba ajustes(fs);

  // Day 43831 is 1 January 2020: as.numeric(as.Date("2020-01-01") - as.Date("1899-12-30")).
  TablaAbierta v4(
      carpeta.Escribir("v4.cdb2", ArchivoDeVersion(4, {tdfecha}, 2, {"1", "1", "43831", ""})));
  ASSERT_EQ(v4.resultado, cdb2::TablaLeida);
  EXPECT_EQ(Celda(*v4.t, 1, 1), "01/01/2020");
  EXPECT_EQ(Celda(*v4.t, 2, 1), "");

  // Version 3 stores dates as texts in the format named by its own header. The text 25/12/2019 is
  // read day first and then written in the system's format as 12/25/2019; read in the system's
  // order, 25 would be no month.
  TablaAbierta v3(carpeta.Escribir(
      "v3.cdb2", ArchivoDeVersion(3, {tdfecha}, 1, {"1", "25/12/2019"}, ".", "dd/MM/yyyy")));
  ASSERT_EQ(v3.resultado, cdb2::TablaLeida);
  EXPECT_EQ(Celda(*v3.t, 1, 1), "12/25/2019");
  // as.numeric(as.Date("2019-12-25") - as.Date("1899-12-30"))
  EXPECT_EQ(v3.t->LeerValor(Row{1}, Col{1}), 43824);

  // A version-2 file has no row colours: looking for them would run into the end.
  TablaAbierta v2(carpeta.Escribir(
      "v2.cdb2", ArchivoDeVersion(2, {tdfecha}, 1, {"0", "25/12/2019"}, ".", "dd/MM/yyyy")));
  ASSERT_EQ(v2.resultado, cdb2::TablaLeida);
  EXPECT_EQ(Celda(*v2.t, 1, 1), "12/25/2019");
  // The flag 0 is the first block line and must land on row 1, which shows that the reader found
  // the block without a row section before it.
  EXPECT_FALSE(v2.t->GetFilaSeleccionada(1));

  // The writer turns the date text back into its day number.
  const std::string ruta = carpeta.Ruta("de_nuevo.cdb2");
  ASSERT_TRUE(v3.t->GuardarComoTablaCDB2(ruta));
  EXPECT_NE(CarpetasDePrueba::Leer(ruta).find("{block data}\r\n1\r\n43824\r\n"), std::string::npos);
}

TEST(TablaCDB2Leida, SoloLasColumnasRealesReparanElSeparadorDecimal) {
  ConfiguracionRegionalDePrueba coma(ConSeparadorDecimal(','));
  CarpetasDePrueba carpeta;
  // The header declares a dot and the system uses a comma. The real "3.5" becomes "3,5", the
  // integer has nothing to change, and "2.5" in the column of undefined type is left as the text
  // it was.
  TablaAbierta leida(carpeta.Escribir(
      "punto.cdb2",
      ArchivoDeVersion(4, {tdReal, tdEntero, tdIndefinido}, 1, {"1", "3.5", "7", "2.5"}, ".")));
  ASSERT_EQ(leida.resultado, cdb2::TablaLeida);
  EXPECT_EQ(Celda(*leida.t, 1, 1), "3,5");
  EXPECT_EQ(Celda(*leida.t, 1, 2), "7");
  EXPECT_EQ(Celda(*leida.t, 1, 3), "2.5");
}

TEST(TablaCDB2Leida, LineasDeFilaYDeCelda) {
  CarpetasDePrueba carpeta;
  // The first five block lines are flags, the other five the cells of the single column. The flag
  // "5" is a number but not 1, "-1" is negative and " 1" has a leading blank.
  TablaAbierta leida(carpeta.Escribir(
      "t.cdb2", ArchivoDeVersion(
                    4, {tdCategoria}, 5,
                    {"1", "0", "5", "-1", " 1", "\t255", "7\t255", "8\t\t-16777211", "9", "a b"})));
  ASSERT_EQ(leida.resultado, cdb2::TablaLeida);
  const TGrilla& t = *leida.t;
  // A row is active when its flag is the number 1, leading blanks aside, so "5" and "-1" switch
  // rows off just as "0" does. That leaves the three inactive rows counted at the end.
  const std::vector<bool> activas{true, false, false, false, true};
  const std::vector<std::string> textos{"", "7", "8", "9", "a b"};
  // A colour may follow an empty text, as in the first cell, and two tabs in the fourth-last line
  // count as one separator. A line without a tab has the default white, and the blank in "a b"
  // separates nothing.
  const std::vector<TColor> colores{255, 255, static_cast<TColor>(-16777211), clWhite, clWhite};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(t.GetFilaSeleccionada(i), activas[i - 1]);
    EXPECT_EQ(Celda(t, i, 1), textos[i - 1]);
    EXPECT_EQ(t.getcolor(i, 1), colores[i - 1]);
  }
  EXPECT_EQ(t.Fcasosdesactivados, 3);
}

TEST(TablaCDB2Leida, MuestraElProgresoDeCadaFase) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  TablaAbierta leida(carpeta.Escribir(
      "t.cdb2",
      ArchivoDeVersion(4, {tdEntero, tdEntero}, 3, {"1", "1", "1", "", "", "", "", "", ""})));
  ASSERT_EQ(leida.resultado, cdb2::TablaLeida);
  const auto& p = ui.ui.progreso;
  // Each title may stand anywhere in the list, so their order is not checked. The size reads rows
  // by columns, here 3 x 2, and the columns are reported one by one.
  for (const std::string titulo :
       {"FijarTitulo(Inicialzando tabla : t.cdb2 ...)",
        "FijarTitulo(Abriendo tabla : t.cdb2 (3 x 2)-Leyendo casos activos)",
        "FijarTitulo(Abriendo tabla : t.cdb2 (3 x 2)-Leyendo columna 1)",
        "FijarTitulo(Abriendo tabla : t.cdb2 (3 x 2)-Leyendo columna 2)"})
    EXPECT_NE(std::find(p.begin(), p.end(), titulo), p.end()) << titulo;
  EXPECT_EQ(p.back(), "Ocultar()");
}

TEST(TablaCDB2Leida, LaCabeceraNoSeConfundeConLaDescripcion) {
  CarpetasDePrueba carpeta;
  // The description holds lines that look like header entries. Up to the line with the NUL they
  // are text; taken as entries, they would ask for 3 columns and 40 rows instead of 1 and 1. The
  // ";" in the name and the formula must not cut the value either.
  const std::string texto = Lineas(
      {"Version=4", "DataDescription=Cols=3; nota", "Rows=40", std::string(1, '\0'), "Cols=1",
       "Rows=1", "{columns data}", "Col.name=a;b", "Col.formula=C1;C2", "Col.data.type=3",
       "{end of column}", "{row data}", "{end row data}", "{block data}", "1", "x"});
  TablaAbierta leida(carpeta.Escribir("t.cdb2", texto));
  ASSERT_EQ(leida.resultado, cdb2::TablaLeida);
  EXPECT_EQ(leida.t->LeerNroCampos(), 1);
  EXPECT_EQ(leida.t->LeerNroRegistros(), 1);
  EXPECT_EQ(leida.t->Description, "Cols=3; nota\r\nRows=40");
  EXPECT_EQ(leida.t->LeerEtiqueta(1), "a;b");
  EXPECT_EQ(leida.t->GetFormula(1), "C1;C2");
}

TEST(TablaCDB2Leida, SensibilidadYBarraSeAplicanYSinEntradaQuedanLosValoresPorDefecto) {
  CarpetasDePrueba carpeta;
  // The extra lines go into the general header, ahead of the columns, which is where the toolbar
  // entry belongs.
  const auto archivo = [](const std::vector<std::string>& extra) {
    std::vector<std::string> l{"Version=4", "Cols=1", "Rows=1"};
    l.insert(l.end(), extra.begin(), extra.end());
    for (const std::string s :
         {"{columns data}", "Col.name=A", "Col.casesensitive=0", "{end of column}", "{row data}",
          "{end row data}", "{block data}", "1", ""})
      l.push_back(s);
    return Lineas(l);
  };
  TablaAbierta con(carpeta.Escribir("con.cdb2", archivo({"Barra.Herramientas.visible=0"})));
  ASSERT_EQ(con.resultado, cdb2::TablaLeida);
  EXPECT_FALSE(con.t->FBarraHerramientasVisible);
  EXPECT_FALSE(con.t->LeerColumnas(1)->Atributos->getCaseSensitive());

  std::string viejo = archivo({});
  // The 21 characters are the 19 of "Col.casesensitive=0" and its CR LF. Removing the whole line
  // keeps the following lines in place, as in a file that never had the entry.
  viejo.erase(viejo.find("Col.casesensitive=0\r\n"), 21);
  TablaAbierta sin(carpeta.Escribir("sin.cdb2", viejo));
  ASSERT_EQ(sin.resultado, cdb2::TablaLeida);
  EXPECT_TRUE(sin.t->FBarraHerramientasVisible);
  EXPECT_TRUE(sin.t->LeerColumnas(1)->Atributos->getCaseSensitive());
  EXPECT_TRUE(sin.t->getvisible(1));
}

TEST(TablaCDB2Leida, UnArchivoEnUtf8SeLeeIgualQueEnLaPaginaDeCodigos) {
  CarpetasDePrueba carpeta;
  const std::string utf8 = ArchivoDeVersion(4, {tdCategoria}, 1, {"1", "Año"});
  std::string pagina = utf8;
  // The two bytes of the letter become the single byte F1. Followed by a plain "o" it is no valid
  // UTF-8, so the contents themselves tell the two files apart.
  pagina.replace(pagina.find("\xC3\xB1"), 2, "\xF1");
  for (const std::string& contenido : {utf8, pagina}) {
    TablaAbierta leida(carpeta.Escribir("t.cdb2", contenido));
    ASSERT_EQ(leida.resultado, cdb2::TablaLeida);
    EXPECT_EQ(Celda(*leida.t, 1, 1), "Año");
  }
}

// Damaged files fail with result 3, whatever their damage, and never size the table from a
// header the file cannot fill.
TEST(TablaCDB2Leida, UnArchivoDanadoDaResultado3) {
  CarpetasDePrueba carpeta;
  const std::string bueno =
      ArchivoDeVersion(4, {tdEntero, tdEntero}, 2, {"1", "1", "1", "2", "3", "4"});
  const auto cambiar = [&](const std::string& de, const std::string& por) {
    std::string s = bueno;
    // The text to replace must occur in bueno: find would otherwise return npos, and replace
    // throws std::out_of_range for it. The first occurrence is the one changed.
    s.replace(s.find(de), de.size(), por);
    return s;
  };
  // Most cases change one spot of the good file. Dropping its last three characters removes "4"
  // and its CR LF, leaving five block lines where two flags and four cells are needed. Row 9 is
  // outside a table of two rows, and the two huge counts ask for far more lines than the text has.
  const std::vector<std::pair<std::string, std::string>> casos{
      {"vacio", ""},
      {"sin celdas", bueno.substr(0, bueno.find("{block data}"))},
      {"falta la ultima celda", bueno.substr(0, bueno.size() - 3)},
      {"fila no entera", cambiar("{block data}\r\n1\r\n1", "{block data}\r\n1\r\nx")},
      {"color no entero", cambiar("\r\n3\r\n", "\r\n3\tazul\r\n")},
      {"fila de color fuera de la tabla", cambiar("{row data}\r\n", "{row data}\r\n9\t255\r\n")},
      {"fila de color sin color", cambiar("{row data}\r\n", "{row data}\r\n1\r\n")},
      {"demasiadas filas", cambiar("Rows=2", "Rows=2000000000")},
      {"demasiadas columnas", cambiar("Cols=2", "Cols=2000000000")},
      {"fecha fuera de rango", ArchivoDeVersion(4, {tdfecha}, 1, {"1", "9e9"})},
      {"fecha que no es numero", ArchivoDeVersion(4, {tdfecha}, 1, {"1", "mañana"})}};
  for (const auto& [caso, texto] : casos) {
    SCOPED_TRACE(caso);
    TablaAbierta leida(carpeta.Escribir("danado.cdb2", texto));
    EXPECT_EQ(leida.resultado, cdb2::TablaNoLeida);
    // The good file has 2 rows and 2 columns, so a larger table would mean that a damaged count
    // was believed before the lines were there to back it.
    EXPECT_LE(leida.t->LeerNroRegistros(), 2);
    EXPECT_LE(leida.t->LeerNroCampos(), 2);
  }
}

TEST(TablaCDB2Leida, LoLeidoHastaElErrorQuedaEnLaTabla) {
  CarpetasDePrueba carpeta;
  // The second flag, "x", stops the read. By then the columns are set up and the flag 0 of row 1
  // has been applied, and neither is undone.
  TablaAbierta leida(carpeta.Escribir(
      "t.cdb2", ArchivoDeVersion(4, {tdEntero}, 3, {"0", "x", "1", "5", "6", "7"})));
  EXPECT_EQ(leida.resultado, cdb2::TablaNoLeida);
  EXPECT_EQ(leida.t->LeerEtiqueta(1), "V1");
  EXPECT_FALSE(leida.t->GetFilaSeleccionada(1));
}

TEST(TablaCDB2Leida, UnArchivoQueNoSePuedeAbrirLanzaElError) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  TablaDePrueba t(0, 1);
  // A file that cannot be opened is reported by an exception, not by the result for damaged files,
  // so callers have to handle both. The progress display must be hidden on this way out too.
  EXPECT_THROW(t->leertablaCDB2DesdeUnArchivo(carpeta.Ruta("no_existe.cdb2")), ErrorCorvana);
  EXPECT_EQ(ui.ui.progreso.back(), "Ocultar()");
}

TEST(TablaCDB2Leida, EvaluarUnaFecha) {
  RtlFormat::FormatSettings fs = ConSeparadorDecimal(',');
  fs.ShortDateFormat = "dd/mm/yyyy";
  ConfiguracionRegionalDePrueba ajustes(fs);
  struct Caso {
    std::string texto, formato;
    bool numerico;
    std::string esperado;
  };
  // With numerico the text is a day number: either decimal mark is accepted and the fraction, the
  // time of day, is dropped, so 43831,75 gives the same date as 43831. Otherwise the text is read
  // in the given format, with "-" accepted for "/", and written in the system's. A text that is no
  // date gives an empty result.
  const std::vector<Caso> casos{{"43831", "", true, "01/01/2020"},
                                {"43831,75", "", true, "01/01/2020"},
                                {"43831.75", "", true, "01/01/2020"},
                                {"", "", true, ""},
                                {"12/25/2019", "MM/dd/yyyy", false, "25/12/2019"},
                                {"25-12-2019", "dd/MM/yyyy", false, "25/12/2019"},
                                {"25/12/2019", "", false, "25/12/2019"},
                                {"mañana", "dd/MM/yyyy", false, ""}};
  for (const Caso& c : casos)
    EXPECT_EQ(evaluarunafecha(c.texto, c.formato, c.numerico), c.esperado) << c.texto;
  // A day number that cannot be read throws instead of giving an empty text, which is how the
  // reader's damaged date cells differ from missing ones.
  EXPECT_THROW(evaluarunafecha("mañana", "", true), ErrorDeConversion);
}

// --- Failed saves ----------------------------------------------------------------------------

std::vector<std::string> Archivos(const std::string& carpeta) {
  std::vector<std::string> nombres;
  for (const auto& e : std::filesystem::directory_iterator(carpeta))
    nombres.push_back(e.path().filename().string());
  // The order of a directory_iterator is unspecified, so the names are sorted to make them
  // comparable with a fixed list.
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

TEST(TablaCDB2Guardada, UnaGrabacionFallidaNoTocaNadaNiDejaTemporales) {
  CarpetasDePrueba carpeta;
  const std::string ruta = carpeta.Escribir("datos/t.cdb2", "el archivo anterior");
  // Writing a file inside it makes es_carpeta.cdb2 a directory that is not empty, so no file can
  // take its place. The other target fails earlier, because its folder does not exist.
  carpeta.Escribir("datos/es_carpeta.cdb2/x", "");
  TablaDePrueba t(1, 1);
  t->SetEditada(true);
  t->FFileName = "anterior";
  for (const std::string& destino :
       {carpeta.Ruta("no_existe/t.cdb2"), carpeta.Ruta("datos/es_carpeta.cdb2")}) {
    SCOPED_TRACE(destino);
    EXPECT_FALSE(t->GuardarComoTablaCDB2(destino));
    // After a failed save the table must still count as edited and keep its old file name, or the
    // user could close it believing that the changes were stored.
    EXPECT_TRUE(t->FEditada);
    EXPECT_EQ(t->FFileName, "anterior");
  }
  EXPECT_EQ(Archivos(carpeta.Ruta("datos")),
            (std::vector<std::string>{"es_carpeta.cdb2", "t.cdb2"}));
  EXPECT_EQ(CarpetasDePrueba::Leer(ruta), "el archivo anterior");
}

// A disk that fills up while the table is written: the file-size limit makes the write
// fail part-way, as a full disk does, even for a user that permissions do not stop.
TEST(TablaCDB2Guardada, UnDiscoLlenoDejaElArchivoAnteriorEntero) {
  CarpetasDePrueba carpeta;
  const std::string ruta = carpeta.Escribir("t.cdb2", "el archivo anterior");
  TablaDePrueba t(1, 20000);
  // Each cell takes 8 bytes with its CR LF, 160000 in all, far beyond the limit of 4096 set below.
  for (int i = 1; i <= 20000; ++i) t->LeerColumnas(1)->SetString(i, "123456");
  t->SetEditada(true);

  rlimit anterior{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write return an error that the save can handle.
  const auto senal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = anterior;
  // Lowering the soft limit and leaving the hard one as it was allows the old value to be restored
  // without special rights.
  limite.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  // The result is kept and checked after the limit and the signal handler are back, because the
  // limit holds for the whole process, test output to a file included.
  const bool escrito = t->GuardarComoTablaCDB2(ruta);
  setrlimit(RLIMIT_FSIZE, &anterior);
  std::signal(SIGXFSZ, senal);

  EXPECT_FALSE(escrito);
  EXPECT_TRUE(t->FEditada);
  EXPECT_EQ(CarpetasDePrueba::Leer(ruta), "el archivo anterior");
  EXPECT_EQ(Archivos(carpeta.Raiz()), std::vector<std::string>{"t.cdb2"});
}

TEST(LectorDeLineas, AceptaLosTresFinesDeLinea) {
  // CR LF is one line end, while "\n\r" is two and gives two empty lines. Text after the last line
  // end is a line of its own, but a final line end adds no empty line: "a" and "a\r\n" both have
  // one.
  const std::vector<std::pair<std::string, std::vector<std::string>>> casos{
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"\n\r", {"", ""}}};
  for (const auto& [texto, esperadas] : casos) {
    LectorDeLineas lector(texto);
    // The count is asked before the first read and must already match what Leer will deliver,
    // since it can serve to judge whether a file has enough lines.
    EXPECT_EQ(lector.LineasRestantes(), esperadas.size()) << texto;
    std::vector<std::string> leidas;
    std::string_view linea;
    while (lector.Leer(linea)) leidas.emplace_back(linea);
    EXPECT_EQ(leidas, esperadas) << texto;
    EXPECT_EQ(lector.LineasRestantes(), 0u);
  }
}

}  // namespace cdb2_file_test
}  // namespace corvana
