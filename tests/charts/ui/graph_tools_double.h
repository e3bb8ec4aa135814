// A graph tools window for tests: a widget with the named controls that the graph window
// fills, installed as the tools window for its lifetime. It records its calls with the tag
// in force at each, and counts the calls of the change handlers that must stay silent while
// the graph window fills it.
#pragma once

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <map>
#include <string>
#include <vector>

#include "charts/ui/graph_tools_link.h"

namespace corvana::prueba {

// Calls from the graph window end up in llamadas, in order, and signals from watched controls in
// manejadores. A test can thus check both what was called and whether a fill set off a handler.
class HerramientasDePrueba final : public EnlaceConHerramientasDeGrafico {
 public:
  // Builds the controls, then connects the counters, then installs itself, so the graph window
  // never meets a half-built window. Widgets and pixmaps need a running QApplication.
  HerramientasDePrueba() {
    ventana.resize(300, 500);
    panelEjeX = new QWidget(&ventana);
    panelEjeX->setObjectName(QStringLiteral("PanelEjeX"));
    panelEjeX->setGeometry(0, 0, 200, 300);
    // Lookup by object name is case sensitive, so the uneven capitals in these lists must stay as
    // they are.
    for (const char* n : {"gbErrores", "gbOpcionesBoxPlot", "gbOpcionesStarPlot",
                          "gbOpcionesPiePlot", "gbOpcionesdeSmooth", "gbOpcionesdeContorno",
                          "gbOpcionesIntervalos", "gbOpcionesDensidades", "gbOpcionesDeHistogramas",
                          "gbOpcionesContornos", "gbOpcionesBiplot", "GroupBox1", "GroupBox4"})
      Crear<QGroupBox>(n);
    for (const char* n : {"edTitulo", "edEjeXMin", "edEjeXPotencia", "EdEjeXEtiqueta", "edEjeYMin",
                          "edEjeYMax", "EdEjeYEtiqueta", "EdTamanio"})
      Crear<QLineEdit>(n);
    for (const char* n :
         {"cbTituloVisible", "cbEjeXTicksInteriores", "cbMostrarAno", "cbEjeXEtiquetaVisible",
          "cbEjeXVisible", "cbEjeXEscalaVisible", "cbEjeYVisible", "cbEjeYTicksInteriores",
          "cbEjeYEtiquetaVisible", "CbEjeYEscalaVisible"})
      Crear<QCheckBox>(n);
    // A spin box stops at 99 by default and would clamp larger values; the range is set before the
    // counters are connected.
    for (const char* n :
         {"SEEjeXDecimales", "SEEjeXTicks", "seEjeXNumeroCategoriasVisibles", "SEEjeXPenWidth",
          "SEEjeYPenWidth", "SEEjeyDecimales", "SEEjeYTicks", "UpDownTamanio"})
      Crear<QSpinBox>(n)->setRange(0, 1000);
    for (const char* n : {"SbTituloFuente", "sbTituloPosOriginal", "sbEscalaEjeXOrientacion"})
      Crear<QToolButton>(n);
    for (const char* n : {"ToolBarEjeX", "tbEtiquetaEjeX", "tbEtiquetaEjeY"}) Crear<QToolBar>(n);
    Crear<QLabel>("lbEjeXpotencia");
    Crear<QListWidget>("LbSeries");
    Crear<QPlainTextEdit>("MemoEjeYPuntosdeCorte");
    // The X-axis page: the maximum field and the cut lines and categories beside it.
    auto* maximo = new QLineEdit(panelEjeX);
    maximo->setObjectName(QStringLiteral("edEjeXMax"));
    // A fixed place, independent of any layout, gives known numbers for positions derived from
    // this field: 4 pixels below it is y = 40 + 21 + 4 = 65.
    maximo->setGeometry(30, 40, 90, 21);
    auto* memo = new QPlainTextEdit(panelEjeX);
    memo->setObjectName(QStringLiteral("MemoEjeXPuntosdeCorte"));
    auto* categorias = new QListWidget(panelEjeX);
    categorias->setObjectName(QStringLiteral("lbCategoriasEjeX"));
    // The Y-axis scale group: its controls follow the scale kind, its tool bar stays.
    auto* grupoY = new QGroupBox(&ventana);
    grupoY->setObjectName(QStringLiteral("GbEscalaEjeY"));
    Nombrar(new QLineEdit(grupoY), "EdEjeYPotencia");
    Nombrar(new QLabel(grupoY), "LbEjeYPotencia");
    Nombrar(new QCheckBox(grupoY), "cbSeguirAlMinimo");
    auto* barraY = new QToolBar(grupoY);
    barraY->setObjectName(QStringLiteral("ToolBarEjeY"));
    auto* orientacionY = new QToolButton(grupoY);
    orientacionY->setObjectName(QStringLiteral("sbEjeYEscalaOrientacion"));

    // valueChanged fires only on a real change and not while signals are blocked, so setting the
    // present value counts nothing. The lambda copies n, which points to a string literal and
    // stays valid after the loop.
    for (const char* n : {"SEEjeXDecimales", "SEEjeXTicks", "seEjeXNumeroCategoriasVisibles",
                          "SEEjeyDecimales", "SEEjeYTicks"})
      QObject::connect(ventana.findChild<QSpinBox*>(QString::fromLatin1(n)),
                       &QSpinBox::valueChanged, &ventana, [this, n] { ++manejadores[n]; });
    QObject::connect(ventana.findChild<QCheckBox*>(QStringLiteral("cbSeguirAlMinimo")),
                     &QCheckBox::toggled, &ventana, [this] { ++manejadores["cbSeguirAlMinimo"]; });
    // Six plain swatches with hues 0, 50 and so on up to 250, so that the images can be told
    // apart.
    for (int i = 0; i < 6; ++i) {
      QPixmap muestra(8, 8);
      muestra.fill(QColor::fromHsv(i * 50, 200, 200));
      imagenes.emplace_back(muestra);
    }
    InstalarHerramientasDeGrafico(this);
  }
  // Uninstalls before the members are destroyed. It leaves no link at all rather than an earlier
  // one, so doubles should not overlap.
  ~HerramientasDePrueba() override { InstalarHerramientasDeGrafico(nullptr); }
  // The installed link and the counter lambdas hold this object's address, which a copy would not
  // share.
  HerramientasDePrueba(const HerramientasDePrueba&) = delete;
  HerramientasDePrueba& operator=(const HerramientasDePrueba&) = delete;

  QWidget* Ventana() override { return &ventana; }
  int Tag() const override { return tag; }
  // Changes the tag before recording, so later entries carry the new value: SetTag(1) and then
  // UpdateEjeXEdits() leave "SetTag(1)", "UpdateEjeXEdits@1".
  void SetTag(int t) override {
    tag = t;
    llamadas.push_back("SetTag(" + std::to_string(t) + ")");
  }
  void UpdateEjeXEdits() override { Anotar("UpdateEjeXEdits"); }
  void UpdateEjeYEdits() override { Anotar("UpdateEjeYEdits"); }
  void UpdateLbSeries() override { Anotar("UpdateLbSeries"); }
  void LlenarPaginaEjeY() override { Anotar("LlenarPaginaEjeY"); }
  // Valid for 0 to 5; the index is not checked.
  QIcon Imagen(int i) const override { return imagenes[static_cast<std::size_t>(i)]; }
  void AlFrente() override { llamadas.push_back("AlFrente"); }
  void Cerrar() override { llamadas.push_back("Cerrar"); }

  // Null when no child has both this name and type T. The default QWidget accepts a control of any
  // kind.
  template <class T = QWidget>
  T* C(const char* nombre) {
    return ventana.findChild<T*>(QString::fromLatin1(nombre));
  }

  // Owns the controls as Qt children, so panelEjeX and the pointers from C are valid only as long
  // as this object.
  QWidget ventana;
  QWidget* panelEjeX;
  int tag = 0;
  std::vector<std::string> llamadas;
  // A control gets its key at its first signal, so an empty map means that every watched handler
  // stayed silent.
  std::map<std::string, int> manejadores;
  std::vector<QIcon> imagenes;

 private:
  template <class T>
  T* Crear(const char* nombre) {
    return Nombrar(new T(&ventana), nombre);
  }
  // Names a widget whose parent is already chosen and returns it with its own type, so that Crear
  // can be chained with calls such as setRange.
  template <class T>
  static T* Nombrar(T* w, const char* nombre) {
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
  }
  // The tag is written into the text at the time of the call, so a later SetTag does not alter
  // earlier entries.
  void Anotar(const std::string& llamada) {
    llamadas.push_back(llamada + "@" + std::to_string(tag));
  }
};

}  // namespace corvana::prueba
