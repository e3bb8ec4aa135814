// The option panels of the series kinds in the graph tools window's FlowPanel1: one group box
// per family of kinds, at most one shown, the one of the focused series when every selected
// series shares its kind. Showing a panel fills it from the series with every control's
// change event held, so that a fill writes nothing back; the handlers write the user's
// changes into the selected series (for pies and stars into every series of the graph) and
// redraw the graph.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QSignalBlocker>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QLabel;
class QSlider;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace corvana {

class GrupoDeRadio;
class TGraphToolsForm;
class TSerie;
class TseriedeContornos;
class TSerieSuavizada;
class TSerieIntervalos;
class NumericoQt;
class EdicionQt;
class MarcaQt;
class ListaQt;
class THistograma;
class TSerieDensidad;
class EtiquetaQt;
class DesplazamientoQt;

// Holds the change events of every control inside a panel while it lives.
class RetencionDelPanel {
 public:
  explicit RetencionDelPanel(QWidget& panel);

 private:
  std::vector<std::unique_ptr<QSignalBlocker>> bloqueos_;
};

class TPanelesDeOpciones final : public QObject {
 public:
  // Builds the panels, hidden, into the container's vertical layout.
  TPanelesDeOpciones(TGraphToolsForm& herramientas, QWidget& contenedor);
  ~TPanelesDeOpciones() override;

  // The body of TOpcionesdeSerie.SetVisible: shows the series page's size controls, hides and
  // disables the panel of every series of the series' graph, then shows and enables the
  // series' own panel by `visible`, filled from the series when shown.
  void SetVisible(TSerie& serie, bool visible);

  // --- Error bars (single row).
  void rgErroresClick();
  // Typing in the constant field chooses the item its tag names.
  void edConstanteChange();
  // --- Box plot (single row).
  void gbOpcionesBoxPlotClick();
  // --- Pies.
  // The grid of the pies by the column count, over every series of the graph.
  void gbOpcionesPiePlotClick();
  void SESeparacionChange();
  void rgOpcionesDeRotulosClick();
  void sePiePlotSizeChange();
  void cbAnilloClick();
  // Ctrl+Up/Left and Ctrl+Down/Right exchange the focused pie with its neighbour; Enter
  // renames the selected pies. True when the key was taken.
  bool lbTortasKeyDown(const QKeyEvent& tecla);
  void lbTortasRenombrar();
  // --- Stars.
  void gbOpcionesStarPlotClick();
  // --- Contours (single row).
  // The kind or the radii: the fields of the kind show, then the update runs.
  void rgOpcionesdeContornoClick();
  void ActualizarContornosClick();
  // --- Smoothing (single row).
  // Shows the field of the chosen method, set up from each selected series.
  void SmoothRadioGroupClick();
  // "Act..": the method and parameters into the selected series, drawn once without an undo
  // snapshot, then Apply. A parameter that is no number ends it with the conversion error.
  void btActualizarClick();
  // --- Densities (every selected row).
  // The shaded event: the limits it takes part with, at their places, unspecified ones from
  // the model's quantiles.
  void rgEventoDensidadClick();
  // The distribution function instead of the density, with the titles that name it.
  void cbOpcionesDensidadesIntegralClick();
  // A new density series equal to each selected one, with the next palette colour.
  void btClonarClick();
  // --- Intervals.
  // "Colorear"/"Decolorar": the band's fill toggles and the band shows or hides.
  void btIntervalosColorearClick();
  // "Dibujar contornos"/"Borrar contornos": the band's visibility toggles, and with it
  // whether it may be coloured.
  void btIntervalosContornearClick();
  // --- Biplot.
  void trackbarbiplotChange();
  // --- R-drawn series (series 0 of the graph).
  void rgContornoTipoClick();
  void updowngrillaClick();

  QGroupBox* gbErrores;
  GrupoDeRadio* rgErrores;
  QSpinBox* seIntervalo;
  QLineEdit* edConstante;
  QCheckBox* cbActualizarEscala;

  QGroupBox* gbOpcionesBoxPlot;
  QCheckBox* cbOpBoxPlotMinMax;
  QCheckBox* cbOpBoxPlotMedia;
  GrupoDeRadio* rgOpBoxPlotCuantiles;
  GrupoDeRadio* gbrgOpBoxPlotOutlierOptions;
  QLineEdit* EdOpBoxPlotOutliers;

  QGroupBox* gbOpcionesPiePlot;
  QSpinBox* seColumnasdeTortas;
  QSpinBox* SESeparacion;
  QCheckBox* cbEfecto3D;
  QSpinBox* PiePlotSpineditdecimales;
  QSpinBox* sePiePlotSize;
  QCheckBox* cbAnillo;
  QTabWidget* pcTortas;
  QWidget* tsRotulacion;
  QWidget* tsOrden;
  GrupoDeRadio* rgOpcionesDeRotulos;
  QListWidget* lbTortas;

  QGroupBox* gbOpcionesDeHistogramas;
  QLineEdit* EdHistogramaLimiteInferior;
  QLineEdit* EdHistogramaLimiteSuperior;
  QSpinBox* seHistogramaNclass;
  QCheckBox* cbHistogramaPoligonodeFrecuencias;
  QComboBox* CboBoxHistogramasAjustes;
  QComboBox* ComboBoxHistogramasTipo;
  QCheckBox* cbHistogramasSeparadores;
  QCheckBox* cbHistogramaCuerpoVisible;
  QCheckBox* cbHistogramasMarcasDeClase;

  QGroupBox* gbOpcionesStarPlot;
  QSpinBox* seColumnasdeEstrellas;
  QCheckBox* cbEstrellaCerrada;
  QCheckBox* CbEstrellaConTerminales;

  QGroupBox* gbOpcionesdeSmooth;
  GrupoDeRadio* SmoothRadioGroup;
  QSpinBox* SmoothSpinEdit;
  QLineEdit* SmoothEditText;
  QLineEdit* SmoothEditText2;
  QPushButton* btActualizar;

  QGroupBox* gbOpcionesdeContorno;
  GrupoDeRadio* rgOpcionesdeContorno;
  QSpinBox* seContornosConfianza;
  QSpinBox* seNivelesdeContorno;
  QLineEdit* edPorcentajeDentroDelContorno;
  QCheckBox* cbRelleno;
  QCheckBox* cbRadios;
  QPushButton* BtActualizarContornos;

  QGroupBox* gbOpcionesDensidades;
  GrupoDeRadio* rgEventoDensidad;
  QLineEdit* EdEventoLi;
  QLineEdit* edEventoLS;
  QCheckBox* cbEventoComplementario;
  QCheckBox* cbOpcionesDensidadesIntegral;
  QPushButton* btClonar;

  QGroupBox* gbOpcionesIntervalos;
  QSpinBox* seIntervalos;
  QSpinBox* seInteravalosConfianza;
  QSpinBox* seInteravalosN;
  QPushButton* btIntervalosOtroConjunto;
  QPushButton* btIntervalosColorear;
  QPushButton* btIntervalosContornear;

  QGroupBox* gbOpcionesBiplot;
  QSlider* trackbarbiplot;
  QCheckBox* cbajustarescaladelgrafico;

  QGroupBox* gbOpcionesContornos;
  GrupoDeRadio* rgContornoTipo;
  QSpinBox* updowngrilla;
  QWidget* panelrotacion;
  QSlider* tbTheta;
  QSlider* TbPhi;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QGroupBox* Panel(const char* nombre, const QString& titulo);
  void CrearErrores();
  void CrearCaja();
  void CrearTortas();
  void CrearHistograma();
  void CrearEstrellas();
  void CrearSuavizado();
  void CrearContornos();
  void CrearDensidades();
  void CrearIntervalos();
  void CrearBiplot();
  void CrearGraficoR();
  // Fills the series' panel, every control of it held.
  void Llenar(TSerie& serie);
  void LlenarTortas(TSerie& serie);
  // The histogram binds the panel's controls.
  void LlenarHistograma(THistograma& h);
  void LlenarSuavizado(const TSerieSuavizada& serie);
  // Binds the event's limits and complement and up to four parameter rows to the model.
  void LlenarDensidades(TSerieDensidad& serie);
  // The density panel's limit and parameter fields select their text as they are entered
  // (and the limit fields when clicked); never takes the event.
  bool SeleccionarAlEntrar(QObject* objeto, QEvent* evento);
  // Binds the three spin edits to the series.
  void LlenarIntervalos(TSerieIntervalos& serie);
  void LlenarContornos(const TseriedeContornos& serie);
  // The confidence field for every kind but the simple contour; the depth and the
  // percentage for it alone.
  void MostrarCamposDeContorno(int eleccion);
  // The selected rows; with `unaFila` the only row of a one-row list is selected first.
  std::vector<int> Filas(bool unaFila) const;
  // Rewrites both axis pages' limit edits and redraws the graph.
  void ActualizarLimitesYRedibujar();
  void Redibujar();
  // Exchanges pies a and b in every series of the graph and in the list.
  void IntercambiarTortas(int a, int b);

  TGraphToolsForm& herramientas_;
  QWidget& contenedor_;
  std::vector<QGroupBox*> paneles_;
  // The density panel's rows of parameters and bound controls.
  static constexpr int kParametrosDeDensidad = 4;
  struct FilaDeParametro {
    QLabel* etiqueta = nullptr;
    QLineEdit* campo = nullptr;
    QSlider* barra = nullptr;
    std::unique_ptr<EtiquetaQt> enlaceEtiqueta;
    std::unique_ptr<EdicionQt> enlaceCampo;
    std::unique_ptr<DesplazamientoQt> enlaceBarra;
  };
  std::array<FilaDeParametro, kParametrosDeDensidad> parametros_;
  std::unique_ptr<EdicionQt> enlaceLi_, enlaceLs_;
  std::unique_ptr<MarcaQt> enlaceComplementario_;
  // The interval panel's spin edits as the series binds them.
  std::unique_ptr<NumericoQt> enlaceIntervalos_, enlaceConfianza_, enlaceN_;
  // The histogram panel's controls as the histogram binds them.
  struct EnlacesDelHistograma {
    std::unique_ptr<EdicionQt> minimo, maximo;
    std::unique_ptr<NumericoQt> clases;
    std::unique_ptr<MarcaQt> poligono, cuerpo, separadores, marcas;
    std::unique_ptr<ListaQt> ajustes, tipo;
  } histograma_;
};

}  // namespace corvana
