// Closing and destroying the main window: the children last to first (a data window may
// cancel), the graphs, then the lists, colours and preferences kept for the next run.
#include <QtGui/QCloseEvent>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "shell/recent_files.h"
#include "shell/ui/custom_colours.h"
#include "shell/ui/main_window.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Runs one shut-down step; its failure must not stop the next.
template <class F>
void Protegido(F&& paso) {
  try {
    paso();
  } catch (...) {
  }
}

}  // namespace

void TCorvaMainForm::ApplicationEvents1Deactivate() {
  if (!GrillaCopiadaAlClipboard) return;
  if (RegistroDeVentanas().copytoclipboarbuffer)
    RegistroDeVentanas().copytoclipboarbuffer(*GrillaCopiadaAlClipboard);
  GrillaCopiadaAlClipboard = nullptr;
}

void TCorvaMainForm::closeEvent(QCloseEvent* evento) {
  // A failure here must not end the program with unsaved tables still open: it is shown
  // and the main window stays.
  try {
    ApplicationEvents1Deactivate();
    bool libre = true;
    FCerrando = true;
    const std::vector<VentanaHija*> hijas = Hijas();
    for (auto it = hijas.rbegin(); it != hijas.rend() && libre; ++it) {
      VentanaHija* hija = *it;
      if (!dynamic_cast<VentanaDeDatos*>(hija) && !dynamic_cast<VentanaR*>(hija)) continue;
      if (hija->ConsultarCierre())
        LiberarHija(hija);
      else
        libre = false;
    }
    FCerrando = false;
    if (!libre) {
      evento->ignore();
      return;
    }
    const std::vector<VentanaHija*> quedan = Hijas();
    for (auto it = quedan.rbegin(); it != quedan.rend(); ++it) {
      auto* graficos = dynamic_cast<VentanaDeGraficos*>(*it);
      if (!graficos) continue;
      // The graphs go now, so their own save question is asked here, before they do.
      const std::string archivo = graficos->ArchivoDeLaColeccion();
      if (!archivo.empty() && graficos->ColeccionModificada() &&
          Ui().PreguntarSiNo(Formatear(TextoDe(Texto::GraficoModificadoGuardar), archivo)) ==
              Respuesta::Si)
        graficos->Guardar();
      graficos->EliminarTodos();
    }
    evento->accept();
  } catch (const std::exception& e) {
    FCerrando = false;
    Ui().Error(e.what());
    evento->ignore();
  }
}

void TCorvaMainForm::GuardarAlSalir() {
  // Without a preferences folder (no start-up ran) nothing is written anywhere.
  const bool conCarpeta = !RutaMisPreferencias.empty();
  Protegido([&] {
    if (FUltimosArchivosAbiertos.size() > MaximoDeArchivosRecientes)
      FUltimosArchivosAbiertos.resize(MaximoDeArchivosRecientes);
    FTablasAbiertas.clear();
  });
  Protegido([&] {
    if (conCarpeta) GrabarArchivosRecientes(FUltimosArchivosAbiertos);
  });
  Protegido([&] {
    if (conCarpeta) GrabarColoresPersonalizados();
  });
  Protegido([&] {
    if (conCarpeta) GrabarPreferencias();
  });
  setAcceptDrops(false);
  Protegido([] {
    if (RegistroDeVentanas().cerrarConectorR) RegistroDeVentanas().cerrarConectorR();
  });
}

}  // namespace corvana
