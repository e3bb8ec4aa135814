/*
 * Builds the replacement question, with its text and four buttons, and places it near the
 * occurrence. Each button ends the dialog with its own result code, which exec() hands to the
 * caller. The constructor registers the dialog in the global ConfirmReplaceDialog and the
 * destructor clears it, so creating or deleting the object is enough to keep the pointer right.
 * PrepareShow has to run before each exec(), since the question is empty until then.
 */
#include "r/console/ui/confirm_replace_dialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "r/console/replace_confirmation_placement.h"
#include "texts/console.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The dialog is the button's parent and so owns it. The click handler calls done(), which closes
// the dialog and makes exec() return `resultado`.
QPushButton* BotonDeConfirmacion(const char* nombre, const QString& texto, int resultado,
                                 TConfirmReplaceDialog* dialogo) {
  auto* b = new QPushButton(texto, dialogo);
  b->setObjectName(QString::fromLatin1(nombre));
  QObject::connect(b, &QPushButton::clicked, dialogo,
                   [dialogo, resultado] { dialogo->done(resultado); });
  return b;
}

}  // namespace

TConfirmReplaceDialog::TConfirmReplaceDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("ConfirmReplaceDialog"));
  setWindowTitle(QTexto(Texto::ConfirmarReemplazoTitulo));
  auto* todo = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(lado, lado));
  lblConfirmation = new QLabel(this);
  lblConfirmation->setObjectName(QStringLiteral("lblConfirmation"));
  lblConfirmation->setWordWrap(true);
  lblConfirmation->setMinimumWidth(240);
  arriba->addWidget(Image1, 0, Qt::AlignTop);
  arriba->addWidget(lblConfirmation, 1);
  todo->addLayout(arriba);
  auto* botones = new QHBoxLayout;
  btnReplace = BotonDeConfirmacion("btnReplace", QTexto(Texto::BotonAceptar), Yes, this);
  // Enter therefore answers with a replacement.
  btnReplace->setDefault(true);
  btnSkip = BotonDeConfirmacion("btnSkip", QTexto(Texto::BotonNo), No, this);
  // Cancel is 0, the same value as QDialog::Rejected, so Escape or closing the window also counts
  // as stopping.
  btnCancel = BotonDeConfirmacion("btnCancel", QTexto(Texto::BotonCancelar), Cancel, this);
  btnReplaceAll = BotonDeConfirmacion("btnReplaceAll", QTexto(Texto::SiATodos), SiATodos, this);
  for (QPushButton* b : {btnReplace, btnSkip, btnCancel, btnReplaceAll}) botones->addWidget(b);
  todo->addLayout(botones);
  adjustSize();
  // Callers may create the dialog with a bare `new` and then reach it through the global.
  ConfirmReplaceDialog = this;
}

TConfirmReplaceDialog::~TConfirmReplaceDialog() {
  // A dialog that is no longer the registered one leaves the pointer to the other in place.
  if (ConfirmReplaceDialog == this) ConfirmReplaceDialog = nullptr;
}

void TConfirmReplaceDialog::PrepareShow(const QRect& editor, int x, int y1, int y2,
                                        const std::string& texto) {
  lblConfirmation->setText(QDesdeUtf8(Formatear(Texto::ReemplazarEstaOcurrencia, texto)));
  // The size depends on the new text, and the placement below uses width() and height(), so the
  // layout has to be adjusted first.
  adjustSize();
  // The edges are computed from the size because QRect::right() is one less: for left 100 and
  // width 400 it gives 499, while this gives 500.
  const TRect r{editor.left(), editor.top(), editor.left() + editor.width(),
                editor.top() + editor.height()};
  const TPoint p = PosicionDeLaConfirmacion(r, x, y1, y2, width(), height());
  move(p.X, p.Y);
}

}  // namespace corvana
