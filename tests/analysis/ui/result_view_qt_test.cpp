// The Qt views of rendered results: character formats of the blocks in a QTextDocument, the
// HTML cache file read back with its formats, and a QTextEdit's suspended updates.
#include "analysis/ui/result_view_qt.h"

#include <gtest/gtest.h>

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

#include "analysis/result_document.h"
#include "core/services/globals.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace result_view_qt_test {

// Blocks count from 0 and empty ones count too. Only the first fragment's format is returned, so a
// line with mixed formats answers for its opening run, and the block asked for must hold text
// because an empty one has no fragment.
QTextCharFormat FormatoDelBloque(const QTextDocument& d, int bloque) {
  const QTextBlock b = d.findBlockByNumber(bloque);
  return b.begin().fragment().charFormat();
}

class VistasQt : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the user interface double and the decimal point are
  // in place before the document exists. The default font is fixed before a test builds its view
  // on the document.
  VistasQt() {
    QFont fuente("DejaVu Sans Mono");
    fuente.setPointSize(12);
    documento.setDefaultFont(fuente);
  }
  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::CarpetasDePrueba carpetas;
  QTextDocument documento;
};

TEST_F(VistasQt, LosBloquesLlevanSuFormato) {
  TResultado r;
  r.SetName("nombre");
  r.Title("Título");
  r.footnote("Nota");
  r.BeginTable();
  r.AddStr("v");
  r.InsertNewTableRow();
  r.AddInt(1);
  r.EndTable();
  // A TColor keeps red in its low byte, so 0x000080 is QColor(128, 0, 0), the colour expected
  // below of the note.
  VistaDeDocumentoQt vista(documento, 0x000080);
  r.FormatResults(vista);

  // Six line breaks give seven blocks: 0 the name, 2 the title, 3 the note, 5 the table's heading
  // row, 6 its value, with 1 and 4 empty. The block numbers below rest on this layout.
  EXPECT_EQ(documento.toPlainText(), "nombre\n\nTítulo\nNota\n\nv \n 1");
  EXPECT_EQ(documento.blockCount(), 7);
  const QTextCharFormat titulo = FormatoDelBloque(documento, 2);
  EXPECT_EQ(titulo.fontWeight(), QFont::Bold);
  EXPECT_EQ(titulo.foreground().color(), QColor(0, 0, 255));
  const QTextCharFormat nota = FormatoDelBloque(documento, 3);
  EXPECT_TRUE(nota.fontItalic());
  EXPECT_EQ(nota.fontPointSize(), 10);
  EXPECT_EQ(nota.foreground().color(), QColor(128, 0, 0));
  EXPECT_TRUE(FormatoDelBloque(documento, 5).fontUnderline());
  EXPECT_EQ(FormatoDelBloque(documento, 0).foreground().color(), QColor(0, 0, 0));
}

TEST_F(VistasQt, LaCacheGuardaElTextoConSusFormatos) {
  VistaDeDocumentoQt vista(documento);
  vista.AgregarLinea("uno", {0xFF0000, fsBold, 12});
  vista.AgregarLinea("dos", {0, fsItalic, 12});
  const std::string ruta = carpetas.Ruta("cache.RTF");
  ASSERT_TRUE(vista.GuardarTextoEnriquecido(ruta));

  // Reading into a second, empty document means that the text and formats checked can only come
  // from the file.
  QTextDocument otro;
  VistaDeDocumentoQt leida(otro);
  ASSERT_TRUE(leida.CargarTextoEnriquecido(ruta));
  EXPECT_EQ(otro.toPlainText(), "uno\ndos");
  EXPECT_EQ(FormatoDelBloque(otro, 0).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatoDelBloque(otro, 1).fontItalic());
  EXPECT_FALSE(leida.CargarTextoEnriquecido(carpetas.Ruta("no-existe.RTF")));
}

TEST_F(VistasQt, ElControlSuspendeSusActualizaciones) {
  QTextEdit control;
  QPalette paleta = control.palette();
  paleta.setColor(QPalette::Text, QColor(10, 20, 30));
  control.setPalette(paleta);
  VistaDeTextEditQt vista(control);
  vista.SuspenderActualizaciones(true);
  EXPECT_FALSE(control.updatesEnabled());
  vista.SuspenderActualizaciones(false);
  EXPECT_TRUE(control.updatesEnabled());
  EXPECT_EQ(vista.ColorDeFuente(), TColorDe(QColor(10, 20, 30)));
  // 10, 20 and 30 are 0x0A, 0x14 and 0x1E; with blue in the high byte they make 0x1E140A.
  EXPECT_EQ(vista.ColorDeFuente(), 0x1E140Au);
}

}  // namespace result_view_qt_test
}  // namespace corvana
