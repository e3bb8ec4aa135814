// The main window as the dialogs of "Unir tablas" see it, without widgets: data windows on
// headless grids, each a table of given columns under a caption, listed back to front; its
// open-file action opens the next scripted table and makes it active, as the program's does.
// And a driver that runs one step on each showing of a dialog that comes back.
#pragma once

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/window/window_table.h"
#include "tests/support/data_window_doubles.h"

namespace corvana::prueba {

struct ColumnaDeVentana {
  std::string etiqueta;
  TTipoDato tipo = tdCategoria;
  int decimales = 0;
  std::vector<std::string> celdas;
};

class VentanaPrincipalDeUnion final : public ServiciosDeVentanaDePrueba {
 public:
  VentanaPrincipalDeUnion() { InstalarCorvaMainForm(this); }
  ~VentanaPrincipalDeUnion() override {
    InstalarCorvaMainForm(nullptr);
    lastdata = nullptr;
  }

  // A new data window at the front, active, holding the columns (all of one length).
  TGrilla& Abrir(const std::string& caption, const std::vector<ColumnaDeVentana>& columnas) {
    auto v = std::make_unique<Ventana>();
    v->datos.SetFileName("Nueva tabla");
    v->datos.AbrirTabla(v->datos.GetFileName());
    v->datos.FijarCaption(caption);
    TGrilla& t = v->datos.Tabla();
    const int filas = static_cast<int>(columnas.front().celdas.size());
    t.AgregarFilas(filas - t.LeerNroRegistros());
    // A new table has two columns.
    while (t.LeerNroCampos() < static_cast<int>(columnas.size())) t.AgregarColumna(tdIndefinido);
    while (t.LeerNroCampos() > static_cast<int>(columnas.size()))
      t.EliminarColumna(t.LeerNroCampos());
    for (std::size_t k = 0; k < columnas.size(); ++k) {
      const int j = static_cast<int>(k) + 1;
      TColumnaGrilla* c = t.LeerColumnas(j);
      t.GrabarTipoDato(j, columnas[k].tipo);
      t.GrabarDecimales(j, columnas[k].decimales);
      for (std::size_t i = 0; i < columnas[k].celdas.size(); ++i)
        c->SetString(static_cast<int>(i) + 1, columnas[k].celdas[i]);
      c->setcategoriasmodificadas(true);
      t.GrabarEtiqueta(j, columnas[k].etiqueta);
    }
    t.SetEditada(false);
    v->datos.alTraerAlFrente = [this, p = v.get()] { AlFrente(p); };
    v->datos.Activar();
    ventanas.push_back(std::move(v));
    return t;
  }

  std::vector<TablaDeVentana*> VentanasDeDatos() override {
    std::vector<TablaDeVentana*> v;
    for (const auto& w : ventanas) v.push_back(&w->datos);
    return v;
  }
  // The next scripted table; nothing when none is left (the file dialog cancelled).
  void ActionAbrirTabla() override {
    ++aperturas;
    if (porAbrir.empty()) return;
    auto [caption, columnas] = std::move(porAbrir.front());
    porAbrir.pop_front();
    Abrir(caption, columnas);
  }

  struct Ventana {
    GrillaSinVentana grilla;
    TablaDeVentana datos{grilla};
  };
  std::vector<std::unique_ptr<Ventana>> ventanas;
  std::deque<std::pair<std::string, std::vector<ColumnaDeVentana>>> porAbrir;
  int aperturas = 0;

 private:
  void AlFrente(Ventana* p) {
    for (auto w = ventanas.begin(); w != ventanas.end(); ++w)
      if (w->get() == p) {
        auto propia = std::move(*w);
        ventanas.erase(w);
        ventanas.push_back(std::move(propia));
        return;
      }
  }
};

// Runs the steps in turn, one each time the dialog is shown (a dialog already shown counts
// once), once it is visible; a showing without a step left is cancelled, so that a failing
// test never waits. A dialog that goes away ends the steps.
class PasosAlMostrarse : public QObject {
 public:
  PasosAlMostrarse(QDialog& dialogo, std::vector<std::function<void()>> pasos)
      : dialogo_(&dialogo),
        observado_(&dialogo),
        pasos_(std::move(pasos)),
        mostrado_(dialogo.isVisible() ? 1 : 0) {
    dialogo.installEventFilter(this);
    reloj_.setInterval(5);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      if (!dialogo_ || !dialogo_->isVisible() || corridas >= mostrado_) return;
      const std::size_t k = static_cast<std::size_t>(corridas++);
      if (k < pasos_.size())
        pasos_[k]();
      else
        dialogo_->reject();
    });
    reloj_.start();
  }
  int corridas = 0;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // Compared as objects: the dialog's last events arrive while it is half destroyed, when
    // reading it through the guarded pointer would take it for a dialog it no longer is.
    if (objeto == observado_ && evento->type() == QEvent::Show) ++mostrado_;
    return false;
  }

 private:
  QPointer<QDialog> dialogo_;
  const QObject* observado_;
  std::vector<std::function<void()>> pasos_;
  QTimer reloj_;
  int mostrado_ = 0;
};

}  // namespace corvana::prueba
