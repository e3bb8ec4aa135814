// The graph window's print command: the print dialog, then the picture shown, on one page.
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <cmath>

#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_printing.h"
#include "charts/ui/graph_window.h"
#include "core/ui_services.h"

namespace corvana {

void TGraphForm::ItemImprimirClick() {
  QPrinter impresora(QPrinter::HighResolution);
  // A callable set in elegirImpresora takes the place of the dialog. Either way the same impresora
  // is handed over, and a false result ends the command before anything is drawn.
  const bool elegida = elegirImpresora ? elegirImpresora(impresora) : [&] {
    QPrintDialog dialogo(&impresora, this);
    return dialogo.exec() == QDialog::Accepted;
  }();
  if (!elegida) return;
  // The picture is taken only after the printer is accepted, and this local must outlive the
  // ImprimirImagen call, whose callback captures it by reference.
  const QImage imagen = Image1->Imagen();
  const int pppPantalla = static_cast<int>(std::lround(leerPuntosPorPulgada()));
  try {
    ImprimirImagen(
        impresora, imagen.size(), pppPantalla,
        [&imagen](QPainter& lienzo, const QRect& marco) { lienzo.drawImage(marco, imagen); });
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
}

}  // namespace corvana
