// Which records of a large partition a scatter series draws. Up to 50,000 records every
// point; above that a random share of them, drawn from the program-wide uniform generator,
// and always the points at the edges of the cloud, so that the axes keep their extent.
#pragma once

namespace corvana {

class TvectorReal;

// The share of the points kept for a partition of that many records: 1 up to 50,000, 0.2
// above, 0.1 above 100,000, 0.01 above 1,000,000.
double ProporcionDePuntos(int registros);

class TRaleoDeDispersion {
 public:
  // The rule of one series over the partition's horizontal and vertical columns (missing
  // values in them are skipped by the extremes).
  TRaleoDeDispersion(int registros, const TvectorReal& x, const TvectorReal& y);
  // For a record with both values present, in record order: thinning draws one uniform for
  // it and keeps it below the share, or within 1e-12 of an extreme of either column.
  bool Conservar(double x, double y);
  // The room the series reserves: the records times the share, rounded.
  int Reserva() const { return reserva_; }

 private:
  double p_;
  bool ralear_;
  int reserva_;
  double xmax_ = 0, xmin_ = 0, ymax_ = 0, ymin_ = 0;
};

}  // namespace corvana
