// Printing a table for real, offscreen, into a PDF file read back with the poppler tools: the
// pages and the text of the first page, a failure midway that still ends the document, a
// printer that cannot be opened, and Cancel in the dialog.
#include "data/ui/table_printer.h"

#include <gtest/gtest.h>

#include <QtPrintSupport/QPrinter>
#include <filesystem>
#include <stdexcept>

#include "data/table/grilla.h"
#include "data/window/table_printing.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace table_printer_test {

using prueba::CarpetasDePrueba;
using prueba::PaginasDePdf;
using prueba::TablaDePrueba;
using prueba::TextoDePaginaDePdf;
using prueba::TituloDePdf;

// A PDF printer as the dialog leaves it, on A4.
void PrepararPdf(QPrinter& impresora, const std::string& archivo, bool seleccion) {
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(QString::fromStdString(archivo));
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresora.setPrintRange(seleccion ? QPrinter::Selection : QPrinter::AllPages);
}

// The dialog, scripted: a PDF file and the range, or Cancel.
DialogoDeImpresion DialogoPdf(const std::string& archivo, bool seleccion, int* mostrado) {
  return [=](QPrinter& impresora) {
    ++*mostrado;
    PrepararPdf(impresora, archivo, seleccion);
    return true;
  };
}

// A trial of two varieties in a table made with `filas` rows.
void LlenarEnsayo(TablaDePrueba& t, int filas) {
  t->FNombreTabla = "ensayo";
  t->FFont = QFont("DejaVu Sans", 10);
  t->GrabarEtiqueta(1, "Variedad");
  t->GrabarEtiqueta(2, "Rinde");
  t->GrabarTipoDato(2, tdReal);
  t->GrabarDecimales(2, 1);
  for (int i = 1; i <= filas; ++i) {
    t->GrabarCelda(Row{i}, Col{1}, i % 2 ? "Klein" : "Baguette");
    t->GrabarCelda(Row{i}, Col{2}, std::to_string(1000 + i) + ".5");
  }
}

class ImpresionDeTablaTest : public ::testing::Test {
 protected:
  ~ImpresionDeTablaTest() override { InstalarImpresionDeTabla({}); }
  CarpetasDePrueba carpetas_;
  prueba::UiDePrueba ui_;
};

TEST_F(ImpresionDeTablaTest, ImprimeLaTablaEnUnPdfConSusPaginasYSusTextos) {
  TablaDePrueba t(2, 150);
  LlenarEnsayo(t, 150);
  t->SetFilaSeleccionada(3, false);
  const std::string archivo = carpetas_.Ruta("ensayo.pdf");
  int mostrado = 0;
  InstalarImpresionDeTablaQt(DialogoPdf(archivo, false, &mostrado));
  t->Print();
  EXPECT_EQ(mostrado, 1);
  EXPECT_TRUE(ui_.ui.mensajes.empty());

  // As many pages as the plan for the same printer makes: 150 rows take more than one band.
  QPrinter igual(QPrinter::HighResolution);
  PrepararPdf(igual, carpetas_.Ruta("no-se-usa.pdf"), false);
  const MedidasDeFuente medidas(t->FFont, igual);
  const PlanDeImpresion plan(*t, false, PaginaDe(igual, *t), medidas);
  ASSERT_GT(plan.Bandas(), 1);
  EXPECT_EQ(PaginasDePdf(archivo), plan.Paginas());
  EXPECT_EQ(TituloDePdf(archivo), "ensayo");

  const std::string pagina = TextoDePaginaDePdf(archivo, 1);
  for (const char* texto :
       {"ensayo", "Caso", "Variedad", "Rinde", "Klein", "Baguette", "1001.5", "(3)", "1002.5"})
    EXPECT_NE(pagina.find(texto), std::string::npos) << texto << " in\n" << pagina;
  EXPECT_EQ(pagina.find("1150.5"), std::string::npos);  // a later band's row
}

// Measures of the printer that fail on one cell's text, as a broken cell would.
class MedidasQueFallan final : public MedidorDeImpresion {
 public:
  MedidasQueFallan(const QFont& fuente, const QPaintDevice& dispositivo)
      : reales_(fuente, dispositivo) {}
  int AltoDeA() const override { return reales_.AltoDeA(); }
  int AnchoDeA() const override { return reales_.AnchoDeA(); }
  int Ancho(LetraDeImpresion letra, const std::string& texto) const override {
    if (texto == "roto ") throw std::runtime_error("cell text could not be read");
    return reales_.Ancho(letra, texto);
  }

 private:
  MedidasDeFuente reales_;
};

TEST_F(ImpresionDeTablaTest, UnaFallaAMitadDeCaminoTerminaElDocumentoYSeMuestra) {
  TablaDePrueba t(2, 150);
  LlenarEnsayo(t, 150);
  const std::string archivo = carpetas_.Ruta("roto.pdf");
  QPrinter impresora(QPrinter::HighResolution);
  PrepararPdf(impresora, archivo, false);
  const MedidasQueFallan medidas(t->FFont, impresora);
  const PlanDeImpresion plan(*t, false, PaginaDe(impresora, *t), medidas);
  ASSERT_GT(plan.Bandas(), 1);
  // The first row of the second band breaks.
  const int rota = 1 + plan.Geometria().filasPorPagina;
  t->GrabarCelda(Row{rota}, Col{1}, "roto");

  EXPECT_FALSE(ImprimirPlan(plan, t->FFont, impresora));
  EXPECT_NE(impresora.printerState(), QPrinter::Active);
  ASSERT_EQ(ui_.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui_.ui.mensajes[0].tipo, TipoMensaje::Error);
  EXPECT_NE(ui_.ui.mensajes[0].texto.find("cell text could not be read"), std::string::npos);
  // The pages before the failure make a complete, readable document.
  EXPECT_EQ(PaginasDePdf(archivo), plan.PaginasPorBanda());
  EXPECT_NE(TextoDePaginaDePdf(archivo, 1).find("Klein"), std::string::npos);
}

TEST_F(ImpresionDeTablaTest, UnaImpresoraQueNoAbreMuestraUnErrorYNadaMas) {
  TablaDePrueba t(2, 3);
  LlenarEnsayo(t, 3);
  const std::string archivo = carpetas_.Ruta("no/existe/ensayo.pdf");
  int mostrado = 0;
  InstalarImpresionDeTablaQt(DialogoPdf(archivo, false, &mostrado));
  t->Print();
  EXPECT_EQ(mostrado, 1);
  ASSERT_EQ(ui_.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui_.ui.mensajes[0].tipo, TipoMensaje::Error);
  EXPECT_EQ(ui_.ui.mensajes[0].texto, "Print error: cannot open the printer \"" + archivo + "\"");
  EXPECT_FALSE(std::filesystem::exists(archivo));
}

TEST_F(ImpresionDeTablaTest, CancelarElDialogoNoImprimeNada) {
  TablaDePrueba t(2, 3);
  LlenarEnsayo(t, 3);
  const std::string archivo = carpetas_.Ruta("ensayo.pdf");
  int mostrado = 0;
  InstalarImpresionDeTablaQt([&](QPrinter& impresora) {
    ++mostrado;
    PrepararPdf(impresora, archivo, false);
    return false;
  });
  t->Print();
  EXPECT_EQ(mostrado, 1);
  EXPECT_TRUE(ui_.ui.mensajes.empty());
  EXPECT_FALSE(std::filesystem::exists(archivo));
}

}  // namespace table_printer_test
}  // namespace corvana
