// TFPanelGrafico: a small floating window that keeps a live copy of one graph in view while
// the graph window shows another. Its graph owns it (the graph's panel link) and refreshes
// it after every drawing; closing the window only unlinks it. Shift double click gives every
// panel this one's size, Shift+Ctrl double click then tiles them from the right screen edge.
#pragma once

#include <QtWidgets/QWidget>

#include "charts/graph_panel_link.h"

class QLabel;

namespace corvana {

class TFPanelGrafico : public QWidget, public TPanelDeGrafico {
  Q_OBJECT

 public:
  static constexpr int AnchoDeDiseno = 301;
  static constexpr int AltoDeDiseno = 275;
  // The tiled panels' top and their least left edge.
  static constexpr int ArribaDelMosaico = 70;
  static constexpr int IzquierdaMinimaDelMosaico = 20;

  explicit TFPanelGrafico(QWidget* parent = nullptr);

  // Stores the graph; with none, closes the window. Otherwise sizes the window to the
  // graph window's picture area and takes the graph window's size constraints.
  void Setmigrafico(TGrafico* grafico);
  TGrafico* migrafico() const { return Fmigrafico; }
  // Refreshes the picture and shows the window; an error while drawing is ignored.
  void update();

  // --- TPanelDeGrafico.
  QSize Tamanio() const override { return size(); }
  void TomarImagen(const QImage& imagen) override;
  void Limpiar() override;
  const QImage& Imagen() const override { return imagen_; }
  void Refrescar() override { update(); }
  void SoltarGrafico() override { Setmigrafico(nullptr); }

  // --- Events, as the window's own handlers run them.
  void FormResize();
  void Image1Click();
  // Shift and Ctrl as the double click itself carries them, recorded as the last keys.
  void Image1DblClick(Qt::KeyboardModifiers teclas);
  void FormKeyDown(Qt::KeyboardModifiers teclas);
  void FormClose();

  QLabel* Image1;
  bool Fresized = false;

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The graph's index in the collection, -1 when it is not there.
  int IndiceDelGrafico() const;
  // Resizes without the resize handler.
  void Redimensionar(int ancho, int alto);

  TGrafico* Fmigrafico = nullptr;
  QImage imagen_;
  bool redimensionConectada_ = true;
  bool refrescando_ = false;
};

// Makes this window the panel that the graph window's "Panel" command opens.
void InstalarPanelDeGrafico();

}  // namespace corvana
