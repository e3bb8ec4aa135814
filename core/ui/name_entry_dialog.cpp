#include "core/ui/name_entry_dialog.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include "core/ui/qt_text.h"
#include "texts/core.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kMargen = 8;
constexpr int kLargoMaximo = 35;
constexpr int kAltoDeBoton = 25;
constexpr int kAnchoDeBoton = 75;  // the Cancel button is never wider
constexpr int kTopeDelMemo = 85;
constexpr int kMargenInferiorDelMemo = 40;

}  // namespace

TIngresoNombre::TIngresoNombre(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Edit(new QLineEdit(this)),
      lbDescripcion(new QLabel(QTexto(Texto::Descripcion), this)),
      sbDescripcion(new QToolButton(this)),
      Memo1(new QPlainTextEdit(this)),
      BitBtn1(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      BitBtn2(new QPushButton(QTexto(Texto::BotonCancelar), this)),
      cbCaseSensitive(new QCheckBox(QTexto(Texto::SensibleAMinusculasMayusculas), this)) {
  setObjectName(QStringLiteral("IngresoNombre"));
  Edit->setObjectName(QStringLiteral("Edit"));
  lbDescripcion->setObjectName(QStringLiteral("lbDescripcion"));
  sbDescripcion->setObjectName(QStringLiteral("sbDescripcion"));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  cbCaseSensitive->setObjectName(QStringLiteral("cbCaseSensitive"));

  QFont fuente(QStringLiteral("Arial"));
  fuente.setPixelSize(13);
  setFont(fuente);
  setMinimumSize(260, 115);
  resize(279, 98);

  Edit->setMaxLength(kLargoMaximo);
  // The password echo is "*", whatever the style would draw.
  Edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  sbDescripcion->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  sbDescripcion->setProperty("Tag", 0);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lbDescripcion->hide();
  cbCaseSensitive->hide();
  // Enter belongs to the name box, which closes only on a text that is not blank.
  BitBtn1->setAutoDefault(false);
  BitBtn2->setAutoDefault(false);

  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(sbDescripcion, &QToolButton::clicked, this, &TIngresoNombre::Desplegar);
  Edit->installEventFilter(this);
  Memo1->installEventFilter(this);
  Edit->setFocus();
  Ubicar();
}

void TIngresoNombre::Desplegar() {
  if (sbDescripcion->isHidden()) return;
  resize(width(), AltoDesplegado);
  Ubicar();
  lbDescripcion->show();
  Memo1->setFocus();
  AplicarReglaDeMostrar();
}

void TIngresoNombre::showEvent(QShowEvent* evento) {
  if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
    QRect marco = frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    move(marco.topLeft());
  }
  Ubicar();
  AplicarReglaDeMostrar();
  QDialog::showEvent(evento);
}

void TIngresoNombre::resizeEvent(QResizeEvent* evento) {
  Ubicar();
  QDialog::resizeEvent(evento);
}

bool TIngresoNombre::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Edit && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab) {
      if (!Edit->text().trimmed().isEmpty()) accept();
      return true;
    }
  } else if (objeto == Edit && evento->type() == QEvent::MouseButtonDblClick) {
    Desplegar();
  } else if (objeto == Memo1 && evento->type() == QEvent::FocusIn) {
    Desplegar();
  }
  return QDialog::eventFilter(objeto, evento);
}

void TIngresoNombre::AplicarReglaDeMostrar() {
  const bool alto = height() >= AltoConDescripcion;
  sbDescripcion->setVisible(!alto && sbDescripcion->property("Tag").toInt() == 0);
  lbDescripcion->setVisible(alto);
  sbDescripcion->move(sbDescripcion->x(), BitBtn1->y());
}

void TIngresoNombre::Ubicar() {
  const int ancho = width();
  const int alto = height();
  const int anchoUtil = ancho - 2 * kMargen;
  Edit->setGeometry(kMargen, kMargen, anchoUtil, Edit->sizeHint().height());
  cbCaseSensitive->setGeometry(kMargen, 36, anchoUtil, cbCaseSensitive->sizeHint().height());
  lbDescripcion->setGeometry(kMargen, 66, anchoUtil, lbDescripcion->sizeHint().height());
  Memo1->setGeometry(kMargen, kTopeDelMemo, anchoUtil,
                     std::max(0, alto - kTopeDelMemo - kMargenInferiorDelMemo));
  const int arriba = alto - kAltoDeBoton - kMargen;
  BitBtn2->setGeometry(ancho - kMargen - kAnchoDeBoton, arriba, kAnchoDeBoton, kAltoDeBoton);
  BitBtn1->setGeometry(BitBtn2->x() - 6 - kAnchoDeBoton, arriba, kAnchoDeBoton, kAltoDeBoton);
  sbDescripcion->setGeometry(kMargen, arriba, kAltoDeBoton, kAltoDeBoton);
}

std::string IngresarNombre(const std::string& titulo, const std::string& propuesto, bool password) {
  TIngresoNombre dialogo;
  dialogo.sbDescripcion->setProperty("Tag", 1);
  dialogo.setWindowTitle(QDesdeUtf8(titulo));
  dialogo.Edit->setText(QDesdeUtf8(propuesto));
  if (password) dialogo.Edit->setEchoMode(QLineEdit::Password);
  return dialogo.exec() == QDialog::Accepted ? Utf8DesdeQ(dialogo.Edit->text()) : propuesto;
}

}  // namespace corvana
