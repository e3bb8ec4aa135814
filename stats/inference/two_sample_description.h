// The two samples that the two-sample tests split out of a pair vector, with the descriptive
// statistics each of them reports (size, mean, deviation, median), and the columns those
// statistics take in the tests' tables.
#pragma once

#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TResultado;

// Sizes (sums of frequencies), means, deviations and medians of the two samples.
struct TDescriptivosDeDosMuestras {
  int nn1 = 0, nn2 = 0;
  double m1 = MissingValue, m2 = MissingValue;
  double ds1 = MissingValue, ds2 = MissingValue;
  double med1 = MissingValue, med2 = MissingValue;
};

struct TDosMuestras {
  TvectorReal muestra1, muestra2;
  TDescriptivosDeDosMuestras d;
};

// The sizes, means, deviations and medians of two samples.
TDescriptivosDeDosMuestras Describir(const TvectorReal& muestra1, const TvectorReal& muestra2);

// The valid elements of case 0 into sample 1 and of case 1 into sample 2, in y's order, with
// their frequencies; elements of any other case are in neither.
TDosMuestras SepararMuestras(const TvectorReal& y);

// False with the reason when a sample has fewer than 2 observations or the pooled values y
// are constant: the tests' common condition.
bool MuestrasComparables(const TDescriptivosDeDosMuestras& d, const TvectorReal& y,
                         std::string& errorMessage);

// The boxes of the descriptive columns; each test sets its own design-time states.
struct TCasillasDescriptivas {
  bool cbn1 = true, cbn2 = true, cbm1 = true, cbm2 = true, cbDE1 = true, cbde2 = true,
       cbmed1 = false, Cbmed2 = false;
};

// The headings of the checked boxes in the tables' order: n(1), n(2), Media(1), Media(2),
// DE(1), DE(2), Mediana(1), Mediana(2).
void EncabezadosDescriptivos(const TCasillasDescriptivas& casillas, std::vector<std::string>& h);
// Their cells: sizes as integers, the rest as reals.
void CeldasDescriptivas(const TCasillasDescriptivas& casillas, const TDescriptivosDeDosMuestras& d,
                        TResultado& resultado);

}  // namespace corvana
