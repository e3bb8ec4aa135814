// Made by two_sample_location_reference.R from R's own functions; do not edit by hand.
#pragma once

namespace corvana::prueba::referencia_posicion {

inline constexpr double KS123y456 = 1;
inline constexpr double KS50y50 = 0.34000000000000002;
inline constexpr double KSEscala = 0.10000000000000001;
inline constexpr double KSMezcla = 0.3571428571428571;
inline constexpr double VWPuntuaciones12y34[4] = {-0.84162123357291418, -0.25334710313579978, 0.25334710313579978, 0.84162123357291441};
inline constexpr double VWT12y34 = -1.525790261606875;
inline constexpr double VWP12y34 = 0.12706210675153484;
// Statistic of the first group (five values); the test standardises the smaller group's.
inline constexpr double VWT5y3 = -1.6700636167801062;
inline constexpr double VWP5y3 = 0.094906777634644446;
inline constexpr double VWTEscala = 0.69196056947461226;
inline constexpr double VWPEscala = 0.48896209149415881;
inline constexpr unsigned BDSemilla = 20260417u;
inline constexpr double BDPuntuaciones[9] = {-1.7998903388888257, -1.6025880516079927, -1.1818008636224326, -0.87214037384316523, -0.32023296046906402, 0.40006395489996627, 0.4889067046623124, 1.1106677522308943, 1.5347264482409448};
inline constexpr double BDT = -2.2313640966230892;
inline constexpr double BDP = 0.060848270781811611;
inline constexpr double BDZs1 = -4.5044482596883491;
inline constexpr double BDZs2 = 2.2621605312909865;
inline constexpr double Mediana1234y5678 = 0.028571428571428581;
inline constexpr double MedianaEmpatada = 0.42857142857142855;
inline constexpr double Mediana101y101[4] = {66, 35, 65, 9.8083511975609093e-06};
inline constexpr double Mediana101y100[4] = {66, 35, 64, 3.9875638776969545e-05};

}  // namespace corvana::prueba::referencia_posicion
