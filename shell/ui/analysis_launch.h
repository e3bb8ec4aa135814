// The one way every command of the main menu runs an analysis dialog: mark the command for
// Ctrl+R, create or reuse the dialog, preset it, give its operator the active table and the
// selector number, run it, hand a successful result document to the output window, bring
// the graph window forward, then close and/or release the dialog. A subsystem adds each of
// its commands with one registration line (shell/analysis_commands.cpp), for example:
//
//   RegistrarAnalisis<TDescEstatDialog>("ItemMedidasResumen",
//       {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
//
// A dialog class D works here when its operator is D::Metodo() or D::Metodo (a TOperGen, a
// pointer or a unique_ptr to one) and, for the dialogs shown modally (selector 0), when
// it has exec() returning QDialog::Accepted on OK. Its close event is close() when it is a
// widget, Cerrar() when it has one.
#pragma once

#include <QtWidgets/QDialog>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "shell/ui/launch_host.h"

class QAction;

namespace corvana {

// Kept: created on first use, owned by the program and reused (it keeps its choices).
// Nuevo: created for each use.
enum class Uso { Conservado, Nuevo };
// When the graph window is brought forward after a successful run.
enum class MostrarGraficos { No, Siempre, SiSeHicieron };
// What happens to the dialog at the end. A new dialog is always released after its use.
enum class Fin { Ninguno, Cerrar, Liberar, CerrarYLiberar };

// The columns of the command table for one command, and its presets.
template <class D>
struct ComoSeLanza {
  Uso uso = Uso::Nuevo;
  int selector = 1;         // 1 analyses, 2 graphs, 3 data tools; 0: shown modally, no operator run
  bool resultados = false;  // the operator's document goes to the output window
  MostrarGraficos graficos = MostrarGraficos::No;
  Fin fin = Fin::Liberar;
  // A page, a choice, a caption, a help topic...; receives the item's tag.
  std::function<void(D&, int tag)> preajustes = {};
  // When set, the document is handed over (or the graphs shown) only when they say so.
  std::function<bool(D&)> conResultados = {};
  std::function<bool(D&)> conGraficos = {};
  // Runs after a successful run or an OK of a modal dialog (its own outputs).
  std::function<void(D&)> alTerminar = {};
  // Without an active table: the error "No hay tabla abierta..." and nothing else.
  bool exigeTabla = false;
  bool repetible = true;  // marked for Ctrl+R
  bool tagDelOperadorEnCero = false;
  // A table held as copied writes its pending copy to the clipboard first.
  bool escribirCopiaPendiente = false;
  // Connector and batch twins only: after a successful run, when this says so and the
  // operator's tag is not negative, the named command (the exploration) runs next.
  std::function<bool(D&)> diagnostico = {};
  // After a run that did not succeed: true releases the kept dialog and runs the command
  // again with a new one (a dialog that asked to be restarted).
  std::function<bool(D&)> reiniciar = {};
};

// A dialog as the launch handles it, whatever its class.
class DialogoLanzable {
 public:
  virtual ~DialogoLanzable() = default;
  virtual TOperGen& Metodo() = 0;
  virtual bool EjecutarModal() = 0;  // shows it modally; true on OK
  virtual void Cerrar() = 0;         // its close event
  virtual void* Objeto() = 0;
};

// The steps of one command with the dialog's class erased.
struct Lanzamiento {
  Uso uso = Uso::Nuevo;
  int selector = 1;
  bool resultados = false;
  MostrarGraficos graficos = MostrarGraficos::No;
  Fin fin = Fin::Liberar;
  bool exigeTabla = false;
  bool repetible = true;
  bool tagDelOperadorEnCero = false;
  bool escribirCopiaPendiente = false;
  std::type_index clase = typeid(void);  // the kept dialog's place
  std::function<std::unique_ptr<DialogoLanzable>()> crear;
  std::function<void(DialogoLanzable&, int)> preajustes;
  std::function<bool(DialogoLanzable&)> conResultados, conGraficos, diagnostico, reiniciar;
  std::function<void(DialogoLanzable&)> alTerminar;
};

// Runs the steps for the item; true when the run (or the modal dialog) succeeded.
bool Lanzar(const Lanzamiento& pasos, QAction* item);

// The handler of a command, by its item's name; registering again replaces it.
using ManejadorDeComando = std::function<void(QAction* item)>;
void RegistrarComando(const std::string& nombre, ManejadorDeComando manejador);
void OlvidarComando(const std::string& nombre);
const ManejadorDeComando* ManejadorDe(const std::string& nombre);

// The kept dialog of a class, when it exists; releasing clears the kept reference.
DialogoLanzable* DialogoConservado(std::type_index clase);
void LiberarDialogoConservado(std::type_index clase);
// Releases every kept dialog (the main window does it when it closes).
void LiberarDialogosConservados();

// The R road of the mixed-model commands: the connector when it answered, else the batch
// run when R is installed, else none.
enum class CaminoDeR { Ninguno, Conector, Lotes };
CaminoDeR ElegirCaminoDeR(bool rPresente, bool rDirecto);

namespace detalle_lanzamiento {

// The operator of a dialog: D::Metodo() or D::Metodo, an object, a pointer or a unique_ptr.
template <class D>
concept ConOperador = requires(D& d) {
  { d.Metodo() } -> std::convertible_to<TOperGen&>;
}
|| requires(D& d) {
  { *d.Metodo } -> std::convertible_to<TOperGen&>;
}
|| requires(D& d) {
  { d.Metodo } -> std::convertible_to<TOperGen&>;
};

template <ConOperador D>
TOperGen& OperadorDe(D& d) {
  if constexpr (requires {
                  { d.Metodo() } -> std::convertible_to<TOperGen&>;
                })
    return d.Metodo();
  else if constexpr (requires {
                       { *d.Metodo } -> std::convertible_to<TOperGen&>;
                     })
    return *d.Metodo;
  else
    return d.Metodo;
}

template <class D>
class DialogoDe final : public DialogoLanzable {
 public:
  explicit DialogoDe(std::unique_ptr<D> d) : d_(std::move(d)) {}
  TOperGen& Metodo() override {
    if constexpr (requires(D & x) { x.Metodo; })
      return OperadorDe(*d_);
    else
      throw std::logic_error("this dialog has no operator");
  }
  bool EjecutarModal() override {
    if constexpr (requires(D & x) { x.exec(); })
      return d_->exec() == QDialog::Accepted;
    else
      return false;
  }
  void Cerrar() override {
    if constexpr (requires(D & x) { x.close(); })
      d_->close();
    else if constexpr (requires(D & x) { x.Cerrar(); })
      d_->Cerrar();
  }
  void* Objeto() override { return d_.get(); }

 private:
  std::unique_ptr<D> d_;
};

template <class D, class F>
auto Tipado(F f) {
  using R = std::invoke_result_t<F&, D&>;
  return [f](DialogoLanzable& d) -> R { return f(*static_cast<D*>(d.Objeto())); };
}

}  // namespace detalle_lanzamiento

template <class D>
Lanzamiento LanzamientoDe(const ComoSeLanza<D>& como,
                          std::function<std::unique_ptr<D>()> fabrica = {}) {
  using namespace detalle_lanzamiento;
  Lanzamiento l;
  l.uso = como.uso;
  l.selector = como.selector;
  l.resultados = como.resultados;
  l.graficos = como.graficos;
  l.fin = como.fin;
  l.exigeTabla = como.exigeTabla;
  l.repetible = como.repetible;
  l.tagDelOperadorEnCero = como.tagDelOperadorEnCero;
  l.escribirCopiaPendiente = como.escribirCopiaPendiente;
  l.clase = typeid(D);
  if (!fabrica) fabrica = [] { return std::make_unique<D>(); };
  l.crear = [fabrica]() -> std::unique_ptr<DialogoLanzable> {
    return std::make_unique<DialogoDe<D>>(fabrica());
  };
  if (como.preajustes)
    l.preajustes = [f = como.preajustes](DialogoLanzable& d, int tag) {
      f(*static_cast<D*>(d.Objeto()), tag);
    };
  if (como.conResultados) l.conResultados = Tipado<D>(como.conResultados);
  if (como.conGraficos) l.conGraficos = Tipado<D>(como.conGraficos);
  if (como.diagnostico) l.diagnostico = Tipado<D>(como.diagnostico);
  if (como.reiniciar) l.reiniciar = Tipado<D>(como.reiniciar);
  if (como.alTerminar) l.alTerminar = Tipado<D>(como.alTerminar);
  return l;
}

// One command, one dialog class.
template <class D>
void RegistrarAnalisis(const std::string& item, const ComoSeLanza<D>& como,
                       std::function<std::unique_ptr<D>()> fabrica = {}) {
  RegistrarComando(
      item, [pasos = LanzamientoDe<D>(como, std::move(fabrica))](QAction* a) { Lanzar(pasos, a); });
}

// A command with a connector dialog and its batch twin: the road of the moment (see
// ElegirCaminoDeR) picks the launch each time the command runs; without a road nothing
// happens.
void RegistrarSegunCamino(const std::string& item, Lanzamiento conector, Lanzamiento lotes);

// The estimate of a mixed model on either road: the chosen dialog is kept, its operator's
// tag set to 0, and it is closed at the end; after a successful run the diagnostics
// (ComoSeLanza::diagnostico) may run the command named `exploracion`, and the estimate is
// marked for Ctrl+R again.
void RegistrarEstimacionConDosCaminos(const std::string& item, Lanzamiento conector,
                                      Lanzamiento lotes, const std::string& exploracion = {});

// The exploration of estimated models on the road of the moment: its dialog is shown
// modally and, on OK, a copy of its result document D::misresultados (content and R-output
// flag) goes to the output window under the nickname; the dialog is released.
template <class D>
Lanzamiento ExploracionDe(const std::string& apodo, bool repetible) {
  ComoSeLanza<D> como{
      .uso = Uso::Nuevo, .selector = 0, .fin = Fin::Liberar, .repetible = repetible};
  como.alTerminar = [apodo](D& d) {
    const TResultado& origen = [&]() -> const TResultado& {
      if constexpr (requires { *d.misresultados; })
        return *d.misresultados;
      else
        return d.misresultados;
    }();
    auto copia = std::make_unique<TResultado>();
    copia->Clear();
    for (const std::string& linea : origen.Lineas()) copia->Add(linea);
    copia->SetROutput(origen.GetROutput());
    if (AnfitrionDeAnalisis* a = AnfitrionDeLanzamientos()) a->AgregarResultado(copia, apodo);
  };
  return LanzamientoDe<D>(como);
}

// The exploration of estimated models with its connector dialog and its batch twin.
template <class DConector, class DLotes>
void RegistrarExploracionConDosCaminos(const std::string& item, const std::string& apodo,
                                       bool repetible) {
  RegistrarSegunCamino(item, ExploracionDe<DConector>(apodo, repetible),
                       ExploracionDe<DLotes>(apodo, repetible));
}

}  // namespace corvana
