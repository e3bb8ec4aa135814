// Opening a sheet of an Excel workbook as a table and saving a table as a workbook: the
// sheets offered and the names the table takes, the cells (start cell, labels, texts, types,
// dates, fills), the refusals of unsafe or damaged workbooks, and the sheet written back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "data/formats/excel_colors.h"
#include "data/formats/excel_table_reader.h"
#include "data/formats/excel_table_writer.h"
#include "data/formats/excel_workbook.h"
#include "data/table/grid_column.h"
#include "data/table/headless_grid.h"
#include "data/window/window_table.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/excel_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace excel_workbook_test {

using prueba::DialogoExcelDePrueba;
using prueba::LibroXlsxDePrueba;

struct Ventana {
  GrillaSinVentana grilla;
  TablaDeVentana datos{grilla};
};

// A cell: reference, optional style, and either an inline string or a value with its type.
std::string Texto(const std::string& r, const std::string& t, int s = 0) {
  return "<c r=\"" + r + "\" t=\"inlineStr\" s=\"" + std::to_string(s) + "\"><is><t>" + t + "</t></is></c>";
}
std::string Valor(const std::string& r, const std::string& v, int s = 0, const std::string& t = "") {
  return "<c r=\"" + r + "\" s=\"" + std::to_string(s) + "\"" + (t.empty() ? "" : " t=\"" + t + "\"") +
         "><v>" + v + "</v></c>";
}
std::string Fila(int r, const std::string& celdas) {
  return "<row r=\"" + std::to_string(r) + "\">" + celdas + "</row>";
}

class LibrosExcel : public ::testing::Test {
 protected:
  LibrosExcel() { RegistrarTablasExcel(); }

  // Opens the workbook as the main window opens a file, with the dialog's answers.
  std::unique_ptr<Ventana> Abrir(const std::string& archivo, DialogoExcelDePrueba::Guion g,
                                 int esperado = 1) {
    dialogo.guion = g;
    // A file opened again would be renamed apart from its first window.
    entorno.principal.abiertas.clear();
    auto v = std::make_unique<Ventana>();
    v->datos.SetFileName(archivo);
    EXPECT_EQ(v->datos.AbrirTabla(archivo), esperado) << archivo << ": " << v->datos.MotivoDelFallo();
    return v;
  }
  std::string Libro(const std::string& nombre, const LibroXlsxDePrueba& l) {
    const std::string ruta = carpetas.Ruta(nombre);
    EXPECT_TRUE(l.Escribir(ruta));
    return ruta;
  }
  static std::string Celda(const TGrilla& t, int i, int j) {
    return std::string(t.LeerColumnas(j)->Strings(i));
  }

  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal(',')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  prueba::CarpetasDePrueba carpetas;
  prueba::DialogoExcelInstalado dialogo;
};

TEST_F(LibrosExcel, OnlyUsedSheetsAreListedAndTheTableIsNamedAfterFileOrSheet) {
  LibroXlsxDePrueba solo;
  solo.hojas = {{"A", ""}, {"B", "<row r=\"1\"><c r=\"A1\" s=\"3\"/></row>"}, {"C", Fila(1, Texto("A1", "x"))}};
  const std::string uno = Libro("solo.xlsx", solo);
  auto v = Abrir(uno, {});
  EXPECT_EQ(dialogo.visto.hojas, (std::vector<std::string>{"C"}));
  EXPECT_EQ(v->datos.GetFileName(), uno);
  EXPECT_EQ(v->datos.FTipoTabla, XLSTable);
  EXPECT_EQ(v->datos.GetNombreTabla(), "solo");
  EXPECT_EQ(v->datos.Caption(), "solo");

  LibroXlsxDePrueba libro;
  libro.hojas = {{"Hoja1", Fila(1, Texto("A1", "primera"))},
                 {"Vacia", ""},
                 {"Datos", Fila(1, Texto("A1", "n")) + Fila(2, Valor("A2", "7"))}};
  const std::string ruta = Libro("libro.xlsx", libro);
  v = Abrir(ruta, {.hoja = 2});
  EXPECT_EQ(dialogo.visto.hojas, (std::vector<std::string>{"Hoja1", "Datos"}));
  // The chosen entry names the sheet even though an empty sheet lies before it.
  EXPECT_EQ(dialogo.visto.vista[0][0], "n");
  EXPECT_EQ(dialogo.visto.vista[1][0], "7");
  EXPECT_EQ(v->datos.GetNombreTabla(), "libro_Datos");
  EXPECT_EQ(v->datos.GetFileName(), carpetas.Ruta("libro_Datos"));
  EXPECT_EQ(v->datos.FTipoTabla, NewTable);
  EXPECT_EQ(v->datos.Caption(), "libro_Datos");
  EXPECT_EQ(v->datos.Tabla().LeerEtiqueta(1), "n");
  EXPECT_EQ(Celda(v->datos.Tabla(), 1, 1), "7");
}

TEST_F(LibrosExcel, StartCellLabelsAndCellTexts) {
  LibroXlsxDePrueba l;
  l.cadenas = {"<t>compartida</t>", "<r><t>rica </t></r><r><t>en partes</t></r><rPh><t>x</t></rPh>"};
  l.hojas = {{"H",
              Fila(1, Texto("A1", "fuera") + Texto("C1", "fuera")) +
                  Fila(2, Texto("D2", "fuera")) +
                  Fila(3, Texto("A3", "fuera") + Texto("C3", " Peso ") + Texto("D3", "Nombre") +
                              Texto("E3", "")) +
                  Fila(4, Valor("C4", "3.5") + Valor("D4", "0", 0, "s") + Valor("E4", "1", 0, "b")) +
                  Fila(5, Valor("C5", "0.1234567890123456789") + Valor("D5", "1", 0, "s") +
                              Valor("E5", "#N/A", 0, "e")) +
                  Fila(6, "<c r=\"C6\"><f>C4*2</f><v>7</v></c>" + Texto("D6", "\ttab\tulado  ") +
                              Valor("F6", "1E+20")) +
                  // Formatting far beyond the last value does not make the table larger.
                  "<row r=\"900\"><c r=\"Z900\" s=\"3\"/></row>"}};
  const std::string ruta = Libro("celdas.xlsx", l);
  auto v = Abrir(ruta, {.fila = 3, .columna = 3, .nombres = true});
  const TGrilla& t = v->datos.Tabla();
  // Rows 4..6 of the sheet, columns C..F.
  ASSERT_EQ(t.LeerNroRegistros(), 3);
  ASSERT_EQ(t.LeerNroCampos(), 4);
  EXPECT_EQ(t.LeerEtiqueta(1), "Peso");
  EXPECT_EQ(t.LeerEtiqueta(2), "Nombre");
  EXPECT_EQ(t.LeerEtiqueta(3), "Columna3");  // an empty label keeps the default
  EXPECT_EQ(t.LeerEtiqueta(4), "Columna4");
  EXPECT_EQ(Celda(t, 1, 1), "3,5");
  EXPECT_EQ(Celda(t, 2, 1), "0,123456789012346");
  EXPECT_EQ(Celda(t, 3, 1), "7");  // a formula's cached value
  EXPECT_EQ(Celda(t, 1, 2), "compartida");
  EXPECT_EQ(Celda(t, 2, 2), "rica en partes");
  EXPECT_EQ(Celda(t, 3, 2), "tabulado");
  EXPECT_EQ(Celda(t, 1, 3), "TRUE");
  EXPECT_EQ(Celda(t, 2, 3), "#N/A");
  EXPECT_EQ(Celda(t, 3, 4), "1E20");
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(t.LeerValorPerdido(j), "");
  EXPECT_EQ(t.LeerTipoDato(2), tdCategoria);

  // Without the first-row option the start row is data and the labels stay the defaults; a
  // start cell in row or column 1 reads from there.
  v = Abrir(ruta, {.fila = 3, .columna = 3, .nombres = false});
  EXPECT_EQ(v->datos.Tabla().LeerNroRegistros(), 4);
  EXPECT_EQ(v->datos.Tabla().LeerEtiqueta(1), "Columna1");
  EXPECT_EQ(Celda(v->datos.Tabla(), 1, 1), "Peso");
  v = Abrir(ruta, {.fila = 1, .columna = 0, .nombres = false});
  EXPECT_EQ(v->datos.Tabla().LeerNroRegistros(), 6);
  EXPECT_EQ(v->datos.Tabla().LeerNroCampos(), 6);
  EXPECT_EQ(Celda(v->datos.Tabla(), 1, 1), "fuera");
}

TEST_F(LibrosExcel, DateColumnsAndTheirBreaking) {
  // Serial 43831 is 1 January 2020 in the 1900 system.
  LibroXlsxDePrueba l;
  l.hojas = {{"F", Fila(1, Texto("A1", "fecha") + Texto("B1", "mixta") + Texto("C1", "hora")) +
                       Fila(2, Valor("A2", "43831", 1) + Valor("B2", "43832.75", 2) + Valor("C2", "0.5", 7)) +
                       Fila(3, Valor("A3", "43862", 2) + Texto("B3", "no es fecha") + Valor("C3", "0.25", 7)) +
                       Fila(4, Valor("A4", "60", 1) + Valor("B4", "43833", 2))}};
  auto v = Abrir(Libro("fechas.xlsx", l), {});
  const TGrilla& t = v->datos.Tabla();
  EXPECT_EQ(t.LeerTipoDato(1), tdfecha);
  EXPECT_EQ(t.FormatearCelda(Row{1}, Col{1}, false), "01/01/2020");
  EXPECT_EQ(t.FormatearCelda(Row{2}, Col{1}, false), "01/02/2020");
  EXPECT_DOUBLE_EQ(t.LeerValor(Row{1}, Col{1}), RtlFormat::CodificarFecha(2020, 1, 1));
  // The 1900 system's day 60 is its 29 February that never was: it reads as 1 March 1900.
  EXPECT_DOUBLE_EQ(t.LeerValor(Row{3}, Col{1}), RtlFormat::CodificarFecha(1900, 3, 1));
  // One cell that is no date makes the column categorical; its dates stay date texts.
  EXPECT_EQ(t.LeerTipoDato(2), tdCategoria);
  EXPECT_EQ(Celda(t, 1, 2), "02/01/2020");
  EXPECT_EQ(Celda(t, 2, 2), "no es fecha");
  // A time of day alone is no date.
  EXPECT_EQ(t.LeerTipoDato(3), tdReal);
  EXPECT_EQ(Celda(t, 1, 3), "0,5");

  l.sistema1904 = true;
  l.hojas = {{"F", Fila(1, Valor("A1", "42369", 1))}};
  v = Abrir(Libro("fechas1904.xlsx", l), {.nombres = false});
  EXPECT_DOUBLE_EQ(v->datos.Tabla().LeerValor(Row{1}, Col{1}), 42369 + 1462);
}

TEST_F(LibrosExcel, SolidFillsBecomeCellColoursWhenAsked) {
  LibroXlsxDePrueba l;
  l.hojas = {{"C", Fila(1, Texto("A1", "a") + Texto("B1", "b")) +
                       Fila(2, Valor("A2", "1", 3) + Valor("B2", "2", 4)) +
                       Fila(3, Valor("A3", "3", 5) + Valor("B3", "4", 6)) +
                       Fila(4, Valor("A4", "5", 0) + Valor("B4", "6", 8)) +
                       Fila(5, "<c r=\"A5\" s=\"3\"/>" + Valor("B5", "7"))}};
  const std::string ruta = Libro("colores.xlsx", l);
  auto v = Abrir(ruta, {.colores = true});
  const TGrilla& t = v->datos.Tabla();
  EXPECT_EQ(t.getcolor(1, 1), 0x0000FFu);  // red, as 0x00BBGGRR
  EXPECT_EQ(t.getcolor(1, 2), 0xFF0000u);  // indexed 12, blue
  EXPECT_EQ(t.getcolor(2, 1), 0xD7B395u);  // accent 1 lightened by 40 %: 95B3D7
  EXPECT_EQ(t.getcolor(2, 2), clWhite);    // black is not imported
  EXPECT_EQ(t.getcolor(3, 1), clWhite);    // no fill
  EXPECT_EQ(t.getcolor(3, 2), clWhite);    // a pattern that is not solid
  EXPECT_EQ(t.getcolor(4, 1), 0x0000FFu);  // an empty cell inside the table keeps its fill

  v = Abrir(ruta, {.colores = false});
  EXPECT_EQ(v->datos.Tabla().getcolor(1, 1), clWhite);
}

TEST_F(LibrosExcel, UnsafeOrDamagedWorkbooksAreRefused) {
  LibroXlsxDePrueba base;
  base.hojas = {{"H", Fila(1, Texto("A1", "x"))}};
  std::vector<prueba::ParteDeZip> partes = base.Partes();

  const auto refusa = [&](const std::string& nombre, std::vector<prueba::ParteDeZip> p) {
    const std::string ruta = carpetas.Ruta(nombre);
    ASSERT_TRUE(prueba::EscribirZip(ruta, p));
    dialogo.visto = {};
    Abrir(ruta, {}, 3);
    EXPECT_EQ(dialogo.visto.mostrado, 0) << nombre;
  };
  // A document type declaration (where entity expansion would hide).
  auto p = partes;
  p.push_back({"xl/worksheets/sheet1.xml",
               "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">]><worksheet " +
                   std::string(prueba::EspacioSml) + "><sheetData>" + Fila(1, Texto("A1", "&a;")) +
                   "</sheetData></worksheet>"});
  refusa("doctype.xlsx", p);
  // An entry that unpacks to more than 200 times its compressed size.
  p = partes;
  p.push_back({"xl/worksheets/sheet1.xml",
               std::string("<worksheet ") + prueba::EspacioSml + "><sheetData>" +
                   Fila(1, Texto("A1", "x")) + "</sheetData>" + std::string(4 << 20, ' ') +
                   "</worksheet>"});
  refusa("bomba.xlsx", p);
  // An extent of more than 200,000,000 cells from two cells.
  p = partes;
  p.push_back({"xl/worksheets/sheet1.xml",
               std::string("<worksheet ") + prueba::EspacioSml + "><sheetData>" +
                   Fila(1, Texto("A1", "x")) + Fila(1048576, Texto("XFD1048576", "y")) +
                   "</sheetData></worksheet>"});
  {
    const std::string ruta = carpetas.Ruta("extension.xlsx");
    ASSERT_TRUE(prueba::EscribirZip(ruta, p));
    Abrir(ruta, {}, 3);
  }
  // Cut short, or no workbook at all.
  const std::string bien = Libro("bien.xlsx", base);
  const std::string bytes = prueba::CarpetasDePrueba::Leer(bien);
  carpetas.Escribir("corto.xlsx", bytes.substr(0, bytes.size() / 2));
  Abrir(carpetas.Ruta("corto.xlsx"), {}, 3);
  carpetas.Escribir("texto.xlsx", "no soy un libro");
  Abrir(carpetas.Ruta("texto.xlsx"), {}, 3);
  carpetas.Escribir("texto.xls", "no soy un libro");
  Abrir(carpetas.Ruta("texto.xls"), {}, 3);
  Abrir(carpetas.Ruta("falta.xlsx"), {}, 3);
}

TEST_F(LibrosExcel, CancellingTheDialogReadsNothing) {
  LibroXlsxDePrueba l;
  l.hojas = {{"H", Fila(1, Texto("A1", "x"))}};
  Abrir(Libro("c.xlsx", l), {.resultado = ResultadoCancelar}, 2);
}

// A table of every kind of column: whole numbers, reals (written with the program's ","),
// a text, a hidden column, dates; with a row colour, a column colour and cell colours.
class TablasAExcel : public LibrosExcel {
 protected:
  TablasAExcel() {
    TGrilla& t = *tabla;
    const std::vector<std::pair<std::string, TTipoDato>> columnas = {
        {"Entero", tdEntero}, {"Real", tdReal}, {"Nombre", tdCategoria}, {"Oculta", tdReal},
        {"Fecha", tdfecha}};
    t.GrabarNroRegistros(3);
    for (int j = 1; j <= 5; ++j) {
      t.AsignarColumna(j);
      t.GrabarEtiqueta(j, columnas[static_cast<std::size_t>(j - 1)].first);
      t.GrabarTipoDato(j, columnas[static_cast<std::size_t>(j - 1)].second);
    }
    const std::vector<std::vector<std::string>> celdas = {
        {"1", "3,5", "alfa", "9", "02/01/2020"}, {"2", "-0,25", "beta", "9", ""}, {"", "1E-7", "", "9", "15/03/1999"}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 5; ++j)
        t.GrabarCelda(Row{i}, Col{j}, celdas[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]);
    t.SetVisible(4, false);
    t.Setcolor(1, 1, 0x0000FF);                 // red
    t.SetColorFila(2, 0x00FF00);                // a green row
    t.LeerColumnas(3)->Atributos->color = 0xFF0000;  // a blue column
    t.Setcolor(3, 5, 0x000000);                 // black
  }
  // The fills the mixture gives, worked out by hand (row 0.6 : column 0.4, then 0.6 : cell).
  static constexpr TColor Rojo = 0x9999FF;        // white, white, red
  static constexpr TColor FilaVerde = 0xA3FFA3;     // green row, white column, white cell
  static constexpr TColor FilaYColumna = 0xA3C266;  // green row, blue column
  static constexpr TColor ColumnaAzul = 0xFFC2C2;   // white row, blue column

  prueba::TablaDePrueba tabla{0, 1};
};

TEST_F(TablasAExcel, WrittenAsXlsxAndReadBackWithColours) {
  const std::string ruta = carpetas.Ruta("salida.xlsx");
  ASSERT_TRUE(GuardarTablaXLS(*tabla, ruta));
  EXPECT_EQ(ui.ui.Textos().back(), "Final de exportación de tabla activa como archivo Excel");
  bool titulo = false;
  for (const std::string& l : ui.ui.progreso) titulo |= l == "FijarTitulo(Cargando tabla Excel (15 celdas))";
  EXPECT_TRUE(titulo);

  auto v = Abrir(ruta, {.colores = true});
  const TGrilla& t = v->datos.Tabla();
  ASSERT_EQ(t.LeerNroCampos(), 4);  // the hidden column is left out
  ASSERT_EQ(t.LeerNroRegistros(), 3);
  EXPECT_EQ(t.LeerEtiqueta(1), "Entero");
  EXPECT_EQ(t.LeerEtiqueta(3), "Nombre");
  EXPECT_EQ(t.LeerEtiqueta(4), "Fecha");
  EXPECT_DOUBLE_EQ(t.LeerValor(Row{1}, Col{2}), 3.5);
  EXPECT_DOUBLE_EQ(t.LeerValor(Row{2}, Col{2}), -0.25);
  EXPECT_DOUBLE_EQ(t.LeerValor(Row{3}, Col{2}), 1e-7);
  EXPECT_EQ(t.LeerTipoDato(3), tdCategoria);
  EXPECT_EQ(Celda(t, 2, 3), "beta");
  EXPECT_EQ(Celda(t, 3, 3), "");
  EXPECT_EQ(t.FormatearCelda(Row{1}, Col{4}, false), "02/01/2020");
  EXPECT_EQ(t.getcolor(1, 1), Rojo);
  EXPECT_EQ(t.getcolor(2, 1), FilaVerde);
  EXPECT_EQ(t.getcolor(2, 3), FilaYColumna);
  EXPECT_EQ(t.getcolor(1, 3), ColumnaAzul);
  // Black mixed with white stays black, which gets no fill.
  EXPECT_EQ(t.getcolor(3, 4), clWhite);
  EXPECT_EQ(t.getcolor(1, 2), clWhite);  // no colour, no fill
}

TEST_F(TablasAExcel, WrittenAsXlsTheSameTableComesBack) {
  const std::string xls = carpetas.Ruta("salida.xls");
  const std::string xlsx = carpetas.Ruta("salida.xlsx");
  ASSERT_TRUE(GuardarTablaXLS(*tabla, xls));
  ASSERT_TRUE(GuardarTablaXLS(*tabla, xlsx));
  auto a = Abrir(xls, {});
  auto b = Abrir(xlsx, {});
  const TGrilla& ta = a->datos.Tabla();
  const TGrilla& tb = b->datos.Tabla();
  ASSERT_EQ(ta.LeerNroCampos(), tb.LeerNroCampos());
  ASSERT_EQ(ta.LeerNroRegistros(), tb.LeerNroRegistros());
  for (int j = 1; j <= ta.LeerNroCampos(); ++j) {
    EXPECT_EQ(ta.LeerEtiqueta(j), tb.LeerEtiqueta(j));
    EXPECT_EQ(ta.LeerTipoDato(j), tb.LeerTipoDato(j)) << j;
    for (int i = 1; i <= ta.LeerNroRegistros(); ++i) EXPECT_EQ(Celda(ta, i, j), Celda(tb, i, j)) << i << "," << j;
  }
}

TEST_F(TablasAExcel, ColumnNumbersHeadTheSheetWhileTheTableShowsThem) {
  tabla->Setmostrarnumerodecolumna(true);
  const std::string ruta = carpetas.Ruta("numeros.xlsx");
  ASSERT_TRUE(GuardarTablaXLS(*tabla, ruta));
  auto v = Abrir(ruta, {.nombres = false});
  EXPECT_EQ(Celda(v->datos.Tabla(), 1, 1), tabla->LeerCelda(Row{0}, Col{1}));
  EXPECT_EQ(Celda(v->datos.Tabla(), 1, 4), tabla->LeerCelda(Row{0}, Col{5}));
  EXPECT_NE(Celda(v->datos.Tabla(), 1, 1), "Entero");
}

TEST_F(TablasAExcel, ATableTooLargeForXlsOrAnUnwritableFileLeavesEverythingAsItWas) {
  const std::string previo = carpetas.Escribir("grande.xls", "el archivo de antes");
  tabla->AgregarFilas(65536 - 3);  // with the header row, one row too many
  try {
    GuardarTablaXLS(*tabla, previo);
    ADD_FAILURE() << "saved";
  } catch (const ErrorCorvana& e) {
    EXPECT_NE(std::string(e.what()).find("grande.xls"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find(".xlsx"), std::string::npos);
  }
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(previo), "el archivo de antes");
  // The same table fits in .xlsx.
  tabla->EliminarFila(60000, 5530);
  const std::string sinCarpeta = carpetas.Ruta("no/existe/t.xlsx");
  EXPECT_THROW(GuardarTablaXLS(*tabla, sinCarpeta), ErrorCorvana);
  EXPECT_FALSE(fs::Existe(sinCarpeta));
}

}  // namespace excel_workbook_test
}  // namespace corvana
