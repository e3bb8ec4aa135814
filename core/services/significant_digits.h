// The significant digits of a number, as the writers of number texts lay them out: the
// general format of tables and the fixed-width reals of graph files.
#pragma once

namespace corvana::RtlFormat {

// The digits of a finite nonzero value rounded to `significativos` (1 to 15) of them, exact
// halves to even as std::to_chars rounds them, trailing zeros kept, and the decimal exponent
// of the first digit. The sign is left out.
struct CifrasSignificativas {
  // Room past the digits, so that they are copied in fixed blocks of 16.
  char digitos[32];
  int n = 0;
  int exponente = 0;
};
CifrasSignificativas Cifras(double x, int significativos);

}  // namespace corvana::RtlFormat
