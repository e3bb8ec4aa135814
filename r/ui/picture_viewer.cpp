#include "r/ui/picture_viewer.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace corvana {

TViewerForm::TViewerForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("ViewerForm"));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setScaledContents(true);
  Image1->setMinimumSize(1, 1);  // the picture never keeps the window from shrinking
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(Image1);
  resize(480, 480);
  FormCreate();
}

void TViewerForm::FormCreate() {
  miboton = nullptr;
  miclbox = nullptr;
}

void TViewerForm::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  FormResize();
}

void TViewerForm::FormResize() {
  if (miboton) miboton->click();
  if (miclbox && alHacerClicEnMiclbox) alHacerClicEnMiclbox(this);
}

}  // namespace corvana
