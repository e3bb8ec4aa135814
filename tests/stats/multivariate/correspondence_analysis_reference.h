// Made by correspondence_analysis_reference.R from R's own functions; do not edit by hand.
#pragma once

#include <vector>

namespace corvana::prueba::referencia_correspondencias {

// as.data.frame(HairEyeColor)$Freq: Hair varies fastest, then Eye, then Sex.
inline const std::vector<double> Frecuencias = {32, 53, 10, 3, 11, 50, 10, 30, 10, 25, 7, 5, 3, 15, 7, 8, 36, 66, 16, 4, 9, 34, 7, 64, 5, 29, 7, 5, 2, 14, 7, 8};

// apply(HairEyeColor, c(1, 2), sum) by rows (Black, Brown, Red, Blond x Brown, Blue, Hazel, Green).
inline const std::vector<double> Tabla = {68, 20, 15, 5, 119, 84, 54, 29, 26, 17, 14, 14, 7, 94, 10, 16};
// svd(S)$d, chisq.test(tab)$statistic and n.
inline const std::vector<double> ValoresSingulares = {0.45691646025412597, 0.14908593016772437, 0.050974888172535163, 4.165393117778526e-17};
inline constexpr double ChiCuadrado = 138.28984162600827;
inline constexpr double N = 592;
// The principal coordinates of the three non-trivial axes, by rows.
inline const std::vector<double> CoordenadasFila = {-0.50456243007389934, -0.21482045507894157, 0.055509089636409693, -0.14825270161060342, 0.032666345452604988, -0.048804135233062762, -0.12952326153059132, 0.3196423960332675, 0.083151173229831302, 0.83534776911248598, -0.069579336765994634, 0.016214706272485609};
inline const std::vector<double> CoordenadasColumna = {-0.49215767249463693, -0.088321513449142533, -0.021611305194761319, 0.54741388671758762, -0.08295428212243075, 0.0047094079912537888, -0.21259692749961437, 0.16739108741070832, 0.10051828389043752, 0.16175338378129517, 0.3390395700927829, -0.087597437141918075};

// crossprod(Z) by rows: Hair (Black, Brown, Red, Blond), Eye (Brown, Blue, Hazel, Green), Sex (Male, Female).
inline const std::vector<double> Burt = {108, 0, 0, 0, 68, 20, 15, 5, 56, 52, 0, 286, 0, 0, 119, 84, 54, 29, 143, 143, 0, 0, 71, 0, 26, 17, 14, 14, 34, 37, 0, 0, 0, 127, 7, 94, 10, 16, 46, 81, 68, 119, 26, 7, 220, 0, 0, 0, 98, 122, 20, 84, 17, 94, 0, 215, 0, 0, 101, 114, 15, 54, 14, 10, 0, 0, 93, 0, 47, 46, 5, 29, 14, 16, 0, 0, 0, 64, 33, 31, 56, 143, 34, 46, 98, 101, 47, 33, 279, 0, 52, 143, 37, 81, 122, 114, 46, 31, 0, 313};
// MASS::mca(ex, nf = 7)$d^2: the non-zero singular values of the Burt table.
inline const std::vector<double> ValoresSingularesBurt = {0.48908141011462536, 0.38609233918593489, 0.35300556292155238, 0.33204573593394743, 0.31620247888825531, 0.28213155787913968, 0.17477424840987685};

}  // namespace corvana::prueba::referencia_correspondencias
