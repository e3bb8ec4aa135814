#include "data/ui/data_window.h"

#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/ui/dialog_queries.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/table/grid_display.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "data/ui/grid_widget.h"
#include "data/ui/row_sort_dialog.h"

namespace corvana {

namespace {

QFont FuenteDeLaVentana() {
  QFont fuente(QStringLiteral("Arial"));
  fuente.setPixelSize(12);
  return fuente;
}

}  // namespace

TDatos::TDatos(QWidget* padre)
    : QWidget(padre), control_(CrearControlDeGrilla(this)), datos_(*control_.display) {
  setObjectName(QStringLiteral("TDatos"));
  setProperty("Tag", Tag);
  setAttribute(Qt::WA_StyledBackground, true);
  setStyleSheet(QStringLiteral("TDatos { background: white; }"));
  setFont(FuenteDeLaVentana());
  resize(850, 408);
  setMinimumSize(850, 467);

  GrillaDisplay = control_.widget;
  GrillaDisplay->setObjectName(QStringLiteral("GrillaDisplay"));
  // The program's grid asks for the window's paint handler whenever the status line should
  // follow it (a move, a typed cell). Repainting the window would not do: the grid, the tool
  // bar and the status line cover it, so its own paint handler is not called.
  if (auto* grilla = qobject_cast<ControlDeGrillaQt*>(GrillaDisplay))
    QObject::connect(grilla, &ControlDeGrillaQt::pintarDuenoPedido, this, [this] { FormPaint(); });
  CrearAcciones();
  ActionToolBar = new QToolBar(this);
  ActionToolBar->setObjectName(QStringLiteral("ActionToolBar"));
  ActionToolBar->setFixedHeight(28);
  ActionToolBar->setMinimumWidth(850);
  QFont negrita = ActionToolBar->font();
  negrita.setBold(true);
  ActionToolBar->setFont(negrita);
  LlenarBarra();
  CrearBarraDeEstado();
  ConectarComandosDeVentana();

  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  capa->addWidget(ActionToolBar);
  capa->addWidget(GrillaDisplay, 1);
  capa->addWidget(Panel2);

  datos_.alCambiarCaption = [this](const std::string& caption) {
    setWindowTitle(QDesdeUtf8(caption));
  };
  datos_.alActualizarBarraEstado = [this] { ActualizarBarraEstado(); };
  datos_.alRepintar = [this] { update(); };
  datos_.alTraerAlFrente = [this] { TraerAlFrente(); };
  datos_.LaTabla->SaveButton = ActionGuardar;
  datos_.LaTabla->SetEditada(false);
  ActualizarAcciones();
}

TDatos::~TDatos() {
  // The table goes before the widgets: it must not point at actions being deleted.
  datos_.LaTabla->SaveButton = nullptr;
}

QLabel* TDatos::NuevoPanel(const char* nombre, int ancho) {
  auto* panel = new QLabel(Panel1);
  panel->setObjectName(QLatin1String(nombre));
  panel->setFont(FuenteDeLaVentana());
  panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  if (ancho > 0) {
    panel->setMinimumWidth(ancho);
    panel->setFixedWidth(ancho);
  }
  return panel;
}

void TDatos::CrearBarraDeEstado() {
  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedHeight(27);
  Panel1 = new QWidget(Panel2);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  PanelTip = NuevoPanel("PanelTip", 80);
  PanelPos = NuevoPanel("PanelPos", 0);
  PanelPos->hide();
  PanelEst = NuevoPanel("PanelEst", 0);
  PanelEst->hide();
  PanelReg = NuevoPanel("PanelReg", 171);
  PanelGrupos = NuevoPanel("PanelGrupos", 213);
  PanelGrupos->hide();
  PanelSuma = NuevoPanel("PanelSuma", AnchoMinimoDeSuma);
  PanelAviso = NuevoPanel("PanelAviso", 0);
  PanelAviso->hide();
  auto* paneles = new QHBoxLayout(Panel1);
  paneles->setContentsMargins(0, 0, 0, 0);
  paneles->setSpacing(1);
  for (QLabel* p : {PanelTip, PanelPos, PanelEst, PanelReg, PanelGrupos, PanelSuma, PanelAviso})
    paneles->addWidget(p);
  paneles->addStretch(1);

  const auto boton = [](QWidget* padre, QAction* accion, const char* nombre) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setDefaultAction(accion);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
  };
  Panel4 = new QWidget(Panel2);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFixedWidth(26);
  auto* capa4 = new QVBoxLayout(Panel4);
  capa4->setContentsMargins(0, 0, 0, 0);
  capa4->addWidget(boton(Panel4, ActionContarFrecuencias, "BtnContarFrecuencias"));
  Panel3 = new QWidget(Panel2);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFixedWidth(23);
  auto* capa3 = new QVBoxLayout(Panel3);
  capa3->setContentsMargins(0, 0, 0, 0);
  capa3->setSpacing(0);
  capa3->addWidget(boton(Panel3, ActionBuscarMaximo, "BtnBuscarMaximo"));
  capa3->addWidget(boton(Panel3, ActionBuscarMinimo, "BtnBuscarMinimo"));
  Panel3->hide();
  Panel4->hide();

  auto* capa = new QHBoxLayout(Panel2);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  capa->addWidget(Panel1, 1);
  capa->addWidget(Panel4);
  capa->addWidget(Panel3);
}

int TDatos::AnchoDeTexto(const QString& texto) const {
  return QFontMetrics(FuenteDeLaVentana()).horizontalAdvance(texto);
}

void TDatos::ActualizarBarraEstado() {
  const BarraDeEstado barra = datos_.CalcularBarra();
  PanelGrupos->hide();
  Panel3->hide();
  Panel4->hide();
  PanelPos->setText(QDesdeUtf8(barra.PanelPos));
  PanelEst->setText(QDesdeUtf8(barra.PanelEst));
  if (barra.PanelTip) PanelTip->setText(QDesdeUtf8(*barra.PanelTip));
  if (!barra.PanelGrupos.empty()) {
    const QString grupos = QDesdeUtf8(barra.PanelGrupos);
    PanelGrupos->setText(grupos);
    PanelGrupos->setFixedWidth(AnchoDeTexto(grupos));
    PanelGrupos->show();
  }
  const QString registros = QDesdeUtf8(barra.PanelReg);
  PanelReg->setText(registros);
  PanelReg->setFixedWidth(std::max(171, AnchoDeTexto(registros + QStringLiteral("   "))));
  ActionToolBar->setVisible(barra.BarraHerramientas);
  const QString suma = QDesdeUtf8(barra.PanelSuma);
  PanelSuma->setText(suma);
  PanelSuma->setFixedWidth(std::max(AnchoMinimoDeSuma, AnchoDeTexto(suma)));
  Panel3->setVisible(barra.Panel3);
  Panel4->setVisible(barra.Panel4);
  PanelAviso->setText(QDesdeUtf8(barra.PanelAviso));
  PanelAviso->setVisible(!barra.PanelAviso.empty());
}

void TDatos::FormActivate() {
  datos_.Activar();
  setMinimumHeight(150);
}

bool TDatos::FormClose(bool ctrlOmite) { return datos_.FormClose(ctrlOmite && isCtrlDown()); }

void TDatos::FormPaint() {
  GridDisplay& grilla = *control_.display;
  if (grilla.Tag() == 1) ResetearSelvar();
  grilla.SetTag(0);
  ActualizarBarraEstado();
  datos_.LaTabla->Setmostrarnumerodecolumna(false);
}

void TDatos::ItemOrdenarClick() {
  TGrilla* tabla = lastdata;
  if (!tabla) return;
  {
    TOrdenarDlg OrdenarDlg;
    OrdenarDlg.FGrilla = tabla;
    if (OrdenarDlg.exec() == QDialog::Accepted) {
      tabla->UndobufferList->limpiar();
      CursorOcupadoGuard reloj;
      OrdenarDlg.Ordenar();
    }
  }
  tabla->Repaint();
}

void TDatos::ActionOrdenarUpdate() { ActualizarAcciones(); }

void TDatos::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  TGrilla& t = *datos_.LaTabla;
  t.setCol(1);
  t.setRow(1);
  t.Setselection({1, 1, 1, 1});
}

void TDatos::paintEvent(QPaintEvent* evento) {
  QWidget::paintEvent(evento);
  FormPaint();
}

}  // namespace corvana
