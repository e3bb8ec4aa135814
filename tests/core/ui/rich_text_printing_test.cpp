#include "core/ui/rich_text_printing.h"

#include <gtest/gtest.h>

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QTextEdit>

#include "tests/support/scratch_environment.h"

namespace corvana {
namespace rich_text_printing_test {

// A PDF printer in the scratch folder that counts the page breaks it is asked for.
class ImpresoraDePrueba : public QPrinter {
 public:
  explicit ImpresoraDePrueba(const std::string& archivo) : QPrinter(QPrinter::HighResolution) {
    setOutputFormat(QPrinter::PdfFormat);
    setOutputFileName(QString::fromStdString(archivo));
    setPageSize(QPageSize(QPageSize::A4));
  }
  bool newPage() override {
    ++saltos;
    return QPrinter::newPage();
  }
  int saltos = 0;
};

TEST(PrintRichText, MarginsFromCentimetresOrInches) {
  const QMarginsF cm =
      MargenesEnPulgadas(2.54, 1.27, 5.08, 0, TRichTextMeasurements::rtmCentimetres);
  EXPECT_DOUBLE_EQ(cm.left(), 1.0);
  EXPECT_DOUBLE_EQ(cm.right(), 0.5);
  EXPECT_DOUBLE_EQ(cm.top(), 2.0);
  EXPECT_DOUBLE_EQ(cm.bottom(), 0.0);
  const QMarginsF pulgadas = MargenesEnPulgadas(1, 2, 3, 4, TRichTextMeasurements::rtmInches);
  EXPECT_EQ(pulgadas, QMarginsF(1, 3, 2, 4));
}

TEST(PrintRichText, PrintsTheCopiesWithThePageRectangleOfTheMargins) {
  prueba::CarpetasDePrueba c;
  ImpresoraDePrueba impresora(c.Ruta("salida.pdf"));
  QTextEdit texto;
  QString largo;
  for (int i = 0; i < 120; ++i) largo += QString("Línea %1 de resultados\n").arg(i);
  texto.setPlainText(largo);  // two pages or more
  ASSERT_TRUE(PrintRichText(texto, "Resultados", 2.54, 1.27, 2.54, 2.54,
                            TRichTextMeasurements::rtmCentimetres, 3, impresora));
  EXPECT_EQ(impresora.docName(), "Resultados");
  const QMarginsF m = impresora.pageLayout().margins(QPageLayout::Inch);
  EXPECT_NEAR(m.left(), 1.0, 1e-3);
  EXPECT_NEAR(m.right(), 0.5, 1e-3);
  EXPECT_NEAR(m.top(), 1.0, 1e-3);
  // The page rectangle in device pixels: left = round(1 in * dpi), right = width - round(0.5 dpi).
  const int dpi = impresora.resolution();
  const QRect pagina = impresora.pageRect(QPrinter::DevicePixel).toRect();
  const QRect papel = impresora.paperRect(QPrinter::DevicePixel).toRect();
  EXPECT_NEAR(pagina.left(), dpi, 1);
  EXPECT_NEAR(papel.width() - (pagina.left() + pagina.width()), dpi / 2, 1);
  // Each copy is a print job of its own; a copy of n pages breaks the page n - 1 times.
  const int saltosPorCopia = impresora.saltos / 3;
  EXPECT_GE(saltosPorCopia, 1);
  EXPECT_EQ(impresora.saltos, 3 * saltosPorCopia);
  EXPECT_TRUE(prueba::CarpetasDePrueba::Leer(c.Ruta("salida.pdf")).starts_with("%PDF"));
}

TEST(PrintRichText, WithoutUnitsTheMarginsStay) {
  prueba::CarpetasDePrueba c;
  ImpresoraDePrueba impresora(c.Ruta("salida.pdf"));
  impresora.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Millimeter);
  QTextEdit texto;
  texto.setPlainText("Uno");
  PrintRichText(texto, "x", 1, 1, 1, 1, TRichTextMeasurements::rtmNone, 1, impresora);
  EXPECT_EQ(impresora.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(10, 20, 30, 40));
  EXPECT_EQ(impresora.saltos, 0);
}

}  // namespace rich_text_printing_test
}  // namespace corvana
