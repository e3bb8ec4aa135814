// Written by sample_size_reference.R: R's values for the pages of the sample-size
// calculator.
#pragma once

namespace corvana::prueba {

inline constexpr double kSinTamanio = -1;

// t means, n repetitions, difference d, variance s2, level alfa: the power as the
// calculator's approximation gives it, and the exact noncentral-F power.
struct PotenciaDeR {
  int t, n;
  double d, varianza, alfa, aproximada, exacta;
};
inline constexpr PotenciaDeR PotenciasDeR[] = {
    {2, 3, 1, 1, 0.05, 0.15538105560859242, 0.15879087044372095},
    {5, 10, 1.5, 2, 0.05, 0.39386924637851839, 0.40157797878023765},
    {3, 32767, 0.01, 1, 0.01, 0.066060156103354251, 0.06707396799266617},
};

// Upper variance bound and interval width (or standard error) with confidence c: n.
struct TamanioDeMediaDeR {
  double varianza, amplitud, confianza, n;
};
inline constexpr TamanioDeMediaDeR TamaniosDeMediaDeR[] = {
    {1, 1, 95, 15.365835282776494},
    {2.5, 0.5, 90, 108.22173816381643},
    {1e+06, 0.001, 95, 15365835282776.494},
};

// Track-bar position, width percent a and confidence c: W, n and the standard error.
struct TamanioDeProporcionDeR {
  double posicion, a, c, W, n, ee;
};
inline constexpr TamanioDeProporcionDeR TamaniosDeProporcionDeR[] = {
    {50, 20, 95, 0.10000000000000001, 384.14588206941227, 0.025510672846232707},
    {30, 10, 90, 0.029999999999999999, 2525.1738904890499, 0.0091193524786765401},
    {99, 1, 99, 0.0099000000000000008, 2680.7663034429152, 0.0019217111914908492},
};

// Positions of p1 and p2, a, c and the fixed size (kSinTamanio: computed): W, V, n, the
// standard error and the power.
struct DiferenciaDeProporcionesDeR {
  double p1, p2, a, c, fijo, W, V, n, ee, potencia;
};
inline constexpr DiferenciaDeProporcionesDeR DiferenciasDeR[] = {
    {60, 70, 20, 95, kSinTamanio, 0.019999999999999997, 0.45000000000000001, 17286.564693123561, 0.00510213456924654, 1},
    {60, 70, 20, 95, 100, 0.019999999999999997, 0.45000000000000001, 100, 0.067082039324993695, 0.43874902754101142},
    {40, 40, 20, 95, kSinTamanio, 0, 0.47999999999999998, 0, 0, 0.050000000000000155},
    {30, 45, 50, 90, kSinTamanio, 0.075000000000000011, 0.45750000000000002, 880.20347039904004, 0.022798381196691354, 0.99999994141707182},
};

}  // namespace corvana::prueba
