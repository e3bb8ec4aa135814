// The steps of a road through the program's windows, offscreen: a named child found or the
// test stopped, items picked in a list as the user clicks them, and a script of steps run on
// each modal dialog as it comes up.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QListWidget>
#include <functional>
#include <vector>

namespace corvana::prueba {


template <class W>
W* Hijo(const QObject& padre, const char* nombre) {
  W* w = padre.findChild<W*>(QString::fromLatin1(nombre));
  if (!w) qFatal("no component %s", nombre);
  return w;
}

// Clicks the items with these texts, holding Ctrl after the first, as the user picks them.
inline void Elegir(QListWidget& lista, const QStringList& textos) {
  Qt::KeyboardModifiers teclas;
  for (int i = 0; i < lista.count(); ++i) {
    if (!textos.contains(lista.item(i)->text())) continue;
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, teclas,
                      lista.visualItemRect(lista.item(i)).center());
    teclas = Qt::ControlModifier;
  }
}

// Runs each step on the next modal dialog that comes up, in order.
class Guion : public QObject {
 public:
  void Agregar(std::function<void(QWidget&)> paso) { pasos_.push_back(std::move(paso)); }
  void Empezar() {
    QTimer::singleShot(0, this, [this] { Mirar(); });
  }
  bool Terminado() const { return siguiente_ == pasos_.size(); }

 private:
  void Mirar() {
    if (Terminado()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != ultimo_) {
      ultimo_ = modal;
      pasos_[siguiente_++](*modal);
      // A step that failed leaves its dialog open: close it, so the test never hangs.
      QTimer::singleShot(2000, modal, [d = QPointer<QWidget>(modal)] {
        if (auto* dialogo = qobject_cast<QDialog*>(d.data()); dialogo && dialogo->isVisible())
          dialogo->reject();
      });
    }
    QTimer::singleShot(5, this, [this] { Mirar(); });
  }
  std::vector<std::function<void(QWidget&)>> pasos_;
  std::size_t siguiente_ = 0;
  QWidget* ultimo_ = nullptr;
};

// The cells of the first line of a text table (as the output window shows it) whose cells
// begin with these; empty when none does.
inline QStringList FilaQueEmpiezaCon(const QString& texto, const QStringList& primeras) {
  for (const QString& l : texto.split('\n')) {
    const QStringList c = l.simplified().split(' ');
    if (c.mid(0, primeras.size()) == primeras) return c;
  }
  return {};
}

}  // namespace corvana::prueba
