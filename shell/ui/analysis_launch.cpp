// The launch of analysis dialogs, the registry of command handlers and the kept dialogs.
#include "shell/ui/analysis_launch.h"

#include <QtGui/QAction>
#include <map>

#include "core/services/globals.h"
#include "core/ui/menu_helpers.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "texts/shell.h"

namespace corvana {

namespace {

AnfitrionDeAnalisis* gAnfitrion = nullptr;

std::map<std::string, ManejadorDeComando>& Manejadores() {
  static std::map<std::string, ManejadorDeComando> m;
  return m;
}

std::map<std::type_index, std::unique_ptr<DialogoLanzable>>& Conservados() {
  static std::map<std::type_index, std::unique_ptr<DialogoLanzable>> m;
  return m;
}

// Hands the results over and brings the graphs forward after a successful run.
void EntregarSalidas(const Lanzamiento& pasos, DialogoLanzable& dialogo,
                     AnfitrionDeAnalisis* anfitrion) {
  if (!anfitrion) return;
  const bool conOperador = pasos.selector != 0;
  if (pasos.resultados && conOperador && (!pasos.conResultados || pasos.conResultados(dialogo))) {
    TOperGen& metodo = dialogo.Metodo();
    if (metodo.Resultado) anfitrion->AgregarResultado(metodo.Resultado, metodo.MethodNickName);
  }
  bool graficos = false;
  switch (pasos.graficos) {
    case MostrarGraficos::No:
      break;
    case MostrarGraficos::Siempre:
      graficos = true;
      break;
    case MostrarGraficos::SiSeHicieron:
      graficos = conOperador && dialogo.Metodo().GraphicMethod;
      break;
  }
  if (graficos && (!pasos.conGraficos || pasos.conGraficos(dialogo))) anfitrion->ActivarGraficos();
}

}  // namespace

AnfitrionDeAnalisis* AnfitrionDeLanzamientos() { return gAnfitrion; }
void InstalarAnfitrionDeLanzamientos(AnfitrionDeAnalisis* anfitrion) { gAnfitrion = anfitrion; }

void RegistrarComando(const std::string& nombre, ManejadorDeComando manejador) {
  Manejadores()[nombre] = std::move(manejador);
}

void OlvidarComando(const std::string& nombre) { Manejadores().erase(nombre); }

const ManejadorDeComando* ManejadorDe(const std::string& nombre) {
  const auto it = Manejadores().find(nombre);
  return it == Manejadores().end() ? nullptr : &it->second;
}

DialogoLanzable* DialogoConservado(std::type_index clase) {
  const auto it = Conservados().find(clase);
  return it == Conservados().end() ? nullptr : it->second.get();
}

void LiberarDialogoConservado(std::type_index clase) { Conservados().erase(clase); }

void LiberarDialogosConservados() {
  // Released one by one: a dialog's destructor may still look the others up.
  auto& m = Conservados();
  while (!m.empty()) {
    std::unique_ptr<DialogoLanzable> d = std::move(m.begin()->second);
    m.erase(m.begin());
  }
}

CaminoDeR ElegirCaminoDeR(bool rPresente, bool rDirecto) {
  if (rPresente) return CaminoDeR::Conector;
  if (rDirecto) return CaminoDeR::Lotes;
  return CaminoDeR::Ninguno;
}

bool Lanzar(const Lanzamiento& pasos, QAction* item) {
  AnfitrionDeAnalisis* anfitrion = AnfitrionDeLanzamientos();
  if (pasos.exigeTabla && !lastdata) {
    Ui().Error(std::string(TextoDe(Texto::CmdNoHayTablaAbierta)));
    return false;
  }
  // An operator's run needs the active table: its items are usable only with one, but a
  // shortcut (Ctrl+R after the table was closed) reaches an item whose menu has not been
  // opened since. A kept dialog's operator would otherwise run on the selector of the
  // table that was closed.
  if (pasos.selector != 0 && !lastdata) return false;
  if (pasos.escribirCopiaPendiente && anfitrion) anfitrion->EscribirCopiaPendiente();
  if (pasos.repetible && anfitrion) anfitrion->ActualizarLastMenu(item);

  // The dialog: a kept one lives in the program's list, a new one only for this use.
  std::unique_ptr<DialogoLanzable> propio;
  DialogoLanzable* dialogo = nullptr;
  if (pasos.uso == Uso::Conservado) {
    std::unique_ptr<DialogoLanzable>& lugar = Conservados()[pasos.clase];
    if (!lugar) lugar = pasos.crear();
    dialogo = lugar.get();
  } else {
    propio = pasos.crear();
    dialogo = propio.get();
  }
  if (!dialogo) return false;

  if (pasos.preajustes) pasos.preajustes(*dialogo, item ? TagDe(item) : 0);
  bool exito = false;
  if (pasos.selector == 0) {
    exito = dialogo->EjecutarModal();
  } else {
    TOperGen& metodo = dialogo->Metodo();
    if (pasos.tagDelOperadorEnCero) metodo.Settag(0);
    metodo.setFuenteDatos(lastdata);
    metodo.Setnumerodeselector(pasos.selector);
    exito = metodo.Ejecutar();
  }
  if (exito) {
    EntregarSalidas(pasos, *dialogo, anfitrion);
    if (pasos.alTerminar) pasos.alTerminar(*dialogo);
  }

  if (pasos.fin == Fin::Cerrar || pasos.fin == Fin::CerrarYLiberar) dialogo->Cerrar();
  if (!exito && pasos.reiniciar && pasos.reiniciar(*dialogo)) {
    if (pasos.uso == Uso::Conservado) LiberarDialogoConservado(pasos.clase);
    return Lanzar(pasos, item);
  }
  // A kept dialog that is released leaves the list, so the next use makes a new one.
  if (pasos.uso == Uso::Conservado &&
      (pasos.fin == Fin::Liberar || pasos.fin == Fin::CerrarYLiberar))
    LiberarDialogoConservado(pasos.clase);
  return exito;
}

namespace {

const Lanzamiento* SegunCamino(const Lanzamiento& conector, const Lanzamiento& lotes) {
  switch (ElegirCaminoDeR(R_present, R_direct)) {
    case CaminoDeR::Conector:
      return &conector;
    case CaminoDeR::Lotes:
      return &lotes;
    case CaminoDeR::Ninguno:
      break;
  }
  return nullptr;
}

}  // namespace

void RegistrarSegunCamino(const std::string& item, Lanzamiento conector, Lanzamiento lotes) {
  RegistrarComando(item, [conector, lotes](QAction* a) {
    if (const Lanzamiento* pasos = SegunCamino(conector, lotes)) Lanzar(*pasos, a);
  });
}

void RegistrarEstimacionConDosCaminos(const std::string& item, Lanzamiento conector,
                                      Lanzamiento lotes, const std::string& exploracion) {
  for (Lanzamiento* l : {&conector, &lotes}) {
    l->uso = Uso::Conservado;
    l->tagDelOperadorEnCero = true;
    // Closed here, after the diagnostics have read the dialog's box.
    l->fin = Fin::Ninguno;
  }
  RegistrarComando(item, [conector, lotes, exploracion](QAction* a) {
    const Lanzamiento* pasos = SegunCamino(conector, lotes);
    if (!pasos) return;
    const bool exito = Lanzar(*pasos, a);
    DialogoLanzable* dialogo = DialogoConservado(pasos->clase);
    AnfitrionDeAnalisis* anfitrion = AnfitrionDeLanzamientos();
    if (exito && dialogo && anfitrion) {
      if (!exploracion.empty() && pasos->diagnostico && pasos->diagnostico(*dialogo) &&
          dialogo->Metodo().tag() >= 0)
        anfitrion->EjecutarComandoPorNombre(exploracion);
      anfitrion->ActualizarLastMenu(a);
    }
    if (dialogo) dialogo->Cerrar();
  });
}

}  // namespace corvana
