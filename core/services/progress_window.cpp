#include "core/services/progress_window.h"

#include <algorithm>
#include <cmath>

namespace corvana {

namespace {

// A refresh step: the nearest integer (halves to even), at least 1.
int Paso(double x) { return std::max(static_cast<int>(std::nearbyint(x)), 1); }

}  // namespace

TBarradeProgreso::TBarradeProgreso() : vista_(Ui().CrearProgreso()) {
  MaxValueParaSegundaBarra = 150000;
  frecuenciademuestreo = 1;
  Fposicion = 0;
  vista_->FijarRango(1, min1_, max1_);
  min2_ = 0;
  vista_->FijarRango(2, min2_, max2_);
  vista_->FijarPosicion(2, 0);
  vista_->FijarAltura(50);
  setMostrarCadaTantoPorciento2(10);
  setmax2(0);
}

void TBarradeProgreso::Show() { vista_->Mostrar(); }

void TBarradeProgreso::Hide() { vista_->Ocultar(); }

void TBarradeProgreso::setCaption(const std::string& titulo) { vista_->FijarTitulo(titulo); }

void TBarradeProgreso::setmin(int v) {
  min1_ = v;
  vista_->FijarRango(1, min1_, max1_);
  Fposicion = 0;
}

void TBarradeProgreso::setmax(int v) {
  max1_ = v;
  paso1_ = Paso(max1_ / 20.0);
  vista_->FijarRango(1, min1_, max1_);
  setMostrarCadaTantoPorciento(Fmuestreo);
}

void TBarradeProgreso::Setmin2(int v) {
  min2_ = v;
  vista_->FijarRango(2, min2_, max2_);
  Fposicion2 = 0;
}

void TBarradeProgreso::setmax2(int v) {
  max2_ = v;
  vista_->FijarRango(2, min2_, max2_);
  Fmuestreo2 = 20;
  frecuenciademuestreo2 = Paso(v * 20.0 / 100.0);
  vista_->FijarAltura(v > MaxValueParaSegundaBarra ? 70 : 50);
}

void TBarradeProgreso::setposicion(int v) {
  Fposicion = v;
  if (v % PasoDeRefresco() == 0) {
    vista_->FijarPosicion(1, v);
    vista_->ProcesarEventos();
  }
}

void TBarradeProgreso::setposicion2(int v) {
  if (max2_ <= MaxValueParaSegundaBarra) return;
  Fposicion2 = v;
  const int paso = std::max(frecuenciademuestreo2, 1);
  if (v % paso == 0 || v == max2_) {
    vista_->FijarPosicion(2, v);
    vista_->Repintar();
  }
}

void TBarradeProgreso::setMostrarCadaTantoPorciento(int p) {
  Fmuestreo = p;
  frecuenciademuestreo = Paso(max1_ * static_cast<double>(p) / 100.0);
}

void TBarradeProgreso::setMostrarCadaTantoPorciento2(int p) {
  Fmuestreo2 = p;
  frecuenciademuestreo2 = Paso(max2_ * static_cast<double>(p) / 100.0);
}

void TBarradeProgreso::cerrar() {
  // The bar is filled even when the last position did not reach a refresh step.
  Fposicion = max1_;
  vista_->FijarPosicion(1, max1_);
  vista_->Repintar();
  vista_->Ocultar();
}

void TBarradeProgreso::reset() {
  min1_ = 0;
  vista_->FijarRango(1, min1_, max1_);
  Fposicion = 0;
  Fmuestreo = 1;
  vista_->FijarPosicion(1, 0);
  min2_ = 0;
  vista_->FijarRango(2, min2_, max2_);
  vista_->FijarPosicion(2, 0);
}

}  // namespace corvana
