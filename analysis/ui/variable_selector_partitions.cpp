// The selector dialog's partitions box: the sorted partition list and the retired list,
// which show packed dates as dates, the partition filter, and the retire and reinstate
// buttons with their count labels.
#include <QtGui/QFontDatabase>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "analysis/ui/packed_date_delegate.h"
#include "analysis/ui/variable_selector_dialog.h"
#include "core/ui/qt_text.h"
#include "texts/analysis.h"

namespace corvana {

namespace {

QListWidget* ListaDeClaves(QWidget& dueno, const char* nombre, QWidget* padre) {
  auto* lista = dueno.findChild<QListWidget*>(QString::fromLatin1(nombre));
  lista->setParent(padre);
  lista->setItemDelegate(new DelegadoDeFechasEmpaquetadas(lista));
  return lista;
}

QPushButton* BotonDeFlecha(QWidget* padre, const char* nombre, QStyle::StandardPixmap flecha,
                           IdTexto hint) {
  auto* boton = new QPushButton(padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setIcon(padre->style()->standardIcon(flecha));
  boton->setToolTip(QTexto(hint));
  return boton;
}

}  // namespace

QGroupBox* SelectorQt::CrearCajaDeParticiones() {
  particiones_ = new QGroupBox(QTexto(Texto::CajaParticiones), this);
  particiones_->setObjectName(QStringLiteral("CajaParticiones"));
  claves_ = new QLabel(particiones_);
  claves_->setObjectName(QStringLiteral("claves"));
  listaClaves_ = ListaDeClaves(*this, "listaClaves", particiones_);
  retiradas_ = ListaDeClaves(*this, "ListaClavesRetiradas", particiones_);
  retiradas_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  ListaClavesRetiradas.Sethint(std::string(TextoDe(Texto::HintClavesRetiradas)));
  ListaClavesRetiradas.setshowhint(true);
  for (QListWidget* lista : {listaClaves_, retiradas_}) lista->viewport()->installEventFilter(this);

  textoFiltroClaves_ = new QLineEdit(particiones_);
  textoFiltroClaves_->setObjectName(QStringLiteral("EditFiltroClaves"));
  textoFiltroClaves_->setContextMenuPolicy(Qt::CustomContextMenu);
  textoFiltroClaves_->installEventFilter(this);
  modosFiltroClaves_ = CrearModos("ModoFiltroClaves", [this](ModoDeBusqueda modo) {
    ModoDelFiltroDeClaves = modo;
    FiltroDeClavesCambiado();
  });
  contadorParticiones_ = new QLabel(particiones_);
  contadorParticiones_->setObjectName(QStringLiteral("ContadorParticiones"));
  contadorRetiradas_ = new QLabel(particiones_);
  contadorRetiradas_->setObjectName(QStringLiteral("ContadorRetiradas"));
  QPushButton* retirar = BotonDeFlecha(particiones_, "BtnRetirarClave", QStyle::SP_ArrowDown,
                                       Texto::HintRetirarParticion);
  QPushButton* reincorporar = BotonDeFlecha(particiones_, "BtnReincorporarClave",
                                            QStyle::SP_ArrowUp, Texto::HintReincorporarParticion);

  connect(textoFiltroClaves_, &QLineEdit::textChanged, this, [this] { FiltroDeClavesCambiado(); });
  connect(
      textoFiltroClaves_, &QWidget::customContextMenuRequested, this,
      [this](const QPoint& punto) { menuFiltros_->popup(textoFiltroClaves_->mapToGlobal(punto)); });
  connect(retirar, &QPushButton::clicked, this, [this] { RetirarClaves(); });
  connect(reincorporar, &QPushButton::clicked, this, [this] { ReincorporarClaves(); });
  connect(listaClaves_, &QListWidget::itemDoubleClicked, this, [this] { RetirarClaves(); });
  connect(retiradas_, &QListWidget::itemDoubleClicked, this, [this] { ReincorporarClaves(); });

  auto* botones = new QHBoxLayout;
  const std::pair<QLabel*, QPushButton*> columnas[] = {{contadorParticiones_, retirar},
                                                       {contadorRetiradas_, reincorporar}};
  for (const auto& [etiqueta, boton] : columnas) {
    auto* columna = new QVBoxLayout;
    columna->addWidget(etiqueta);
    columna->addWidget(boton);
    botones->addLayout(columna);
  }
  auto* capa = new QVBoxLayout(particiones_);
  capa->setContentsMargins(4, 2, 4, 2);
  capa->addWidget(claves_);
  capa->addWidget(listaClaves_, 2);
  capa->addWidget(textoFiltroClaves_);
  capa->addWidget(modosFiltroClaves_);
  capa->addLayout(botones);
  capa->addWidget(retiradas_, 1);
  return particiones_;
}

}  // namespace corvana
