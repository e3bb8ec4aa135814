/*
 * Works out a picture's size in pixels, inches and centimetres from its pixel size and resolution,
 * then writes the caption in the one unit asked for.
 */
#include "charts/graph_picture_size.h"

#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr double CmPorPulgada = 2.54;

}  // namespace

std::string NombreDeColeccion(const std::string& archivo) {
  const std::size_t barra = archivo.find_last_of("/\\");
  const std::string nombre = barra == std::string::npos ? archivo : archivo.substr(barra + 1);
  // Without a dot, find gives npos and substr keeps the whole name. "g/a.b.cgb" gives "a"; ".cgb"
  // gives an empty name.
  return nombre.substr(0, nombre.find('.'));
}

TtamanioGrafico TamanioDeImagen(int unidad, int ancho, int alto, double ppp,
                                const std::string& archivo) {
  TtamanioGrafico t;
  t.WPixels = ancho;
  t.HPixels = alto;
  // A side that is zero or negative is not divided by, and its ratio stays 1. 800 × 600 gives
  // 1.333 and 0.75.
  t.wtoh = alto > 0 ? double(ancho) / alto : 1;
  t.htow = ancho > 0 ? double(alto) / ancho : 1;
  // The resolution is divided by as it comes, so the caller must pass one above zero; 192 pixels
  // at 96 are 2 inches, 5.08 cm.
  t.WInch = ancho / ppp;
  t.HInch = alto / ppp;
  t.WCm = t.WInch * CmPorPulgada;
  t.Hcm = t.HInch * CmPorPulgada;
  const std::string nombre =
      archivo.empty() ? std::string(TextoDe(Texto::MenuGraficos)) : NombreDeColeccion(archivo);
  const char separador = ConfiguracionRegional.DecimalSeparator;
  const auto medida = [separador](double w, double h, IdTexto unidadTexto) {
    return Formatear(Texto::RotuloTamanioEnMedidas, RtlFormat::EscribirFijo(w, 1, separador),
                     RtlFormat::EscribirFijo(h, 1, separador), std::string(TextoDe(unidadTexto)));
  };
  if (unidad == UnidadCentimetros)
    t.Rotulo = nombre + medida(t.WCm, t.Hcm, Texto::UnidadCentimetros);
  else if (unidad == UnidadPulgadas)
    t.Rotulo = nombre + medida(t.WInch, t.HInch, Texto::UnidadPulgadas);
  else
    t.Rotulo = nombre + Formatear(Texto::RotuloTamanioEnPixeles, ancho, alto,
                                  std::string(TextoDe(Texto::UnidadPixeles)));
  return t;
}

}  // namespace corvana
