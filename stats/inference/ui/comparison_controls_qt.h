// The controls that a two-group comparison takes over, as Qt widgets of its host dialog:
// the hypothesis and pairing groups, the active and omitted lists (extended selection,
// packed dates drawn as dates) and their one-item pop-up menus. The lists' clicks, double
// clicks and menu items and the pairing's clicks go to the comparison of the moment. The
// host lays the widgets out.
#pragma once

#include <QtCore/QObject>
#include <memory>

#include "stats/inference/two_population_comparison.h"

class QListWidget;
class QMenu;
class QWidget;

namespace corvana {

class CajaQt;
class GrupoDeRadio;

class ControlesDeComparacionQt final : public QObject, public TControlesDeComparacion {
  Q_OBJECT

 public:
  // The widgets are made children of `dialogo`.
  explicit ControlesDeComparacionQt(QWidget* dialogo);
  ~ControlesDeComparacionQt() override;

  CajaDeLista& ListaGrupos() override;
  CajaDeLista& ListaOmitidos() override;
  THipotesis Hipotesis() const override;
  TComparaciones Comparaciones() const override;
  void FijarComparaciones(TComparaciones c) override;
  void Rotular(const TRotulosDeComparacion& rotulos) override;

  // The comparison that receives the events; none between runs.
  TComparacionDeDosPoblaciones* actual = nullptr;

  GrupoDeRadio* rgTipoDePrueba;
  GrupoDeRadio* rgComparaciones;
  QListWidget* lbGrupos;
  QListWidget* lbOmitidos;
  QMenu* PopupMenu1;
  QMenu* PopupMenu2;

 private:
  std::unique_ptr<CajaQt> grupos_, omitidos_;
};

}  // namespace corvana
