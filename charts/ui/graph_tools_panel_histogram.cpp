// The histogram panel: its controls, which the histogram shown binds and applies itself.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include "charts/histogram.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/tool_controls_qt.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

// Builds the histogram controls and lends them to whichever histogram is shown. CrearHistograma
// creates the widgets, lays them out and wraps each one the histogram needs in an adapter kept in
// histograma_. LlenarHistograma passes plain pointers to those adapters to a THistograma, so it
// has to run after CrearHistograma. No signal is connected here and no value is copied; the
// panel's part ends with the binding.
void TPanelesDeOpciones::CrearHistograma() {
  gbOpcionesDeHistogramas = Panel("gbOpcionesDeHistogramas", QTexto(Texto::PanelHistogramaTitulo));
  QWidget* p = gbOpcionesDeHistogramas;
  auto* capa = new QGridLayout(p);
  // Makes a caption and places it at once. The two helpers below just create a named control, and
  // the grid positions are given further down.
  const auto rotulo = [&](IdTexto t, int fila, int columna) {
    capa->addWidget(new QLabel(QTexto(t), p), fila, columna);
  };
  const auto edicion = [&](const char* nombre, IdTexto sugerencia) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setToolTip(QTexto(sugerencia));
    return e;
  };
  const auto marca = [&](const char* nombre, IdTexto t) {
    auto* c = new QCheckBox(QTexto(t), p);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
  };
  EdHistogramaLimiteInferior =
      edicion("EdHistogramaLimiteInferior", Texto::PanelHistogramaLipcSugerencia);
  EdHistogramaLimiteSuperior =
      edicion("EdHistogramaLimiteSuperior", Texto::PanelHistogramaLsucSugerencia);
  // No range is set here, so the Qt default of 0 to 99 holds until something else sets one.
  seHistogramaNclass = new QSpinBox(p);
  seHistogramaNclass->setObjectName("seHistogramaNclass");
  // Starts empty: this panel adds no entries and hands the list over through Setcomboajustes.
  CboBoxHistogramasAjustes = new QComboBox(p);
  CboBoxHistogramasAjustes->setObjectName("CboBoxHistogramasAjustes");
  ComboBoxHistogramasTipo = new QComboBox(p);
  ComboBoxHistogramasTipo->setObjectName("ComboBoxHistogramasTipo");
  // The order gives the indices 0 to 4, with the density at 4. Reordering the captions changes the
  // index that a reader of this list gets.
  for (const IdTexto t :
       {Texto::PanelHistogramaFrecAbs, Texto::PanelHistogramaFrecRel,
        Texto::PanelHistogramaFrecAbsAcum, Texto::PanelHistogramaFrecRelAcum, Texto::HistDensidad})
    ComboBoxHistogramasTipo->addItem(QTexto(t));
  ComboBoxHistogramasTipo->setCurrentIndex(0);
  cbHistogramaPoligonodeFrecuencias =
      marca("cbHistogramaPoligonodeFrecuencias", Texto::PanelHistogramaPoligono);
  cbHistogramasSeparadores = marca("cbHistogramasSeparadores", Texto::PanelHistogramaBordes);
  cbHistogramaCuerpoVisible = marca("cbHistogramaCuerpoVisible", Texto::PanelHistogramaCuerpo);
  cbHistogramasMarcasDeClase = marca("cbHistogramasMarcasDeClase", Texto::PanelHistogramaMarcas);
  rotulo(Texto::PanelHistogramaLipc, 0, 0);
  capa->addWidget(EdHistogramaLimiteInferior, 0, 1);
  rotulo(Texto::PanelHistogramaLsuc, 0, 2);
  capa->addWidget(EdHistogramaLimiteSuperior, 0, 3);
  rotulo(Texto::PanelHistogramaClases, 1, 0);
  capa->addWidget(seHistogramaNclass, 1, 1);
  // Spans columns 2 and 3, which the upper row uses for the caption and field of the upper limit.
  capa->addWidget(cbHistogramaPoligonodeFrecuencias, 1, 2, 1, 2);
  rotulo(Texto::RegDlgAjuste, 2, 0);
  capa->addWidget(CboBoxHistogramasAjustes, 2, 1);
  rotulo(Texto::PanelHistogramaFrec, 2, 2);
  capa->addWidget(ComboBoxHistogramasTipo, 2, 3);
  capa->addWidget(cbHistogramasSeparadores, 3, 0, 1, 2);
  capa->addWidget(cbHistogramaCuerpoVisible, 3, 2);
  capa->addWidget(cbHistogramasMarcasDeClase, 3, 3);
  // The adapters are made last, when the widgets they wrap exist. histograma_ owns them, while the
  // widgets belong to the panel as their Qt parent.
  histograma_.minimo = std::make_unique<EdicionQt>(EdHistogramaLimiteInferior);
  histograma_.maximo = std::make_unique<EdicionQt>(EdHistogramaLimiteSuperior);
  histograma_.clases = std::make_unique<NumericoQt>(seHistogramaNclass);
  histograma_.poligono = std::make_unique<MarcaQt>(cbHistogramaPoligonodeFrecuencias);
  histograma_.cuerpo = std::make_unique<MarcaQt>(cbHistogramaCuerpoVisible);
  histograma_.separadores = std::make_unique<MarcaQt>(cbHistogramasSeparadores);
  histograma_.marcas = std::make_unique<MarcaQt>(cbHistogramasMarcasDeClase);
  histograma_.ajustes = std::make_unique<ListaQt>(CboBoxHistogramasAjustes);
  histograma_.tipo = std::make_unique<ListaQt>(ComboBoxHistogramasTipo);
}

// Hands the same nine adapters to each histogram in turn. They stay the property of histograma_,
// so a histogram must not delete them or use them after the panel is gone.
void TPanelesDeOpciones::LlenarHistograma(THistograma& h) {
  h.SetSeNclass(histograma_.clases.get());
  h.SetEdMinimo(histograma_.minimo.get());
  h.SetEdMaximo(histograma_.maximo.get());
  h.SetcbPoligono(histograma_.poligono.get());
  h.SetcbCuerpovisible(histograma_.cuerpo.get());
  h.Setcomboajustes(histograma_.ajustes.get());
  h.SetComboBoxTipo(histograma_.tipo.get());
  h.SetcbSeparadores(histograma_.separadores.get());
  h.SetCbMarcasDeClase(histograma_.marcas.get());
}

}  // namespace corvana
