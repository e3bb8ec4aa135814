// An experimental condition of a real-time PCR comparison: its biological replicates, each
// with the quantification cycles (Cq) of the target and of the reference gene at every
// technical replicate and the two amplification efficiencies, and the means and resampled
// means that the ratios, their bootstrap errors and the randomisation test are made of. The
// draws come from the program-wide generator (PlatformRandom), in the order each method says.
#pragma once

#include <cstddef>
#include <vector>

namespace corvana {

// Technical-replicate resampling of the randomisation test: none, each gene on its own, or
// the target and the reference at the same drawn positions.
enum TRemuestreoSubmuestras : int { rsNinguno = 0, rsAleatorio = 1, rsApareadas = 2 };

// One biological replicate: the target Cq of each Y column and the reference Cq of each Z
// column (missing allowed), and the target and reference efficiencies (amplification factors
// per cycle).
struct TReplicaBiologica {
  std::vector<double> target;
  std::vector<double> reference;
  double etarget = 0;
  double eref = 0;
};

// The means of one condition (or of a pseudo-condition drawn in the randomisation test).
struct TMediasCondicion {
  double target = 0;
  double reference = 0;
  double etarget = 0;
  double eref = 0;
};

// The technical-replicate means of a set of replicates under the resampling type: for each
// replicate the mean of its valid values, or of K draws (K the number of target columns) of
// its admissible positions, then the means over the replicates. False when a replicate has
// no admissible position to draw from; the means are then not valid.
bool unaMedia(const std::vector<const TReplicaBiologica*>& replicas, int tipo,
              TMediasCondicion& medias);

// A draw of entry Round(u (L - 1)) of L > 0 entries (0-based, halves to even).
std::size_t PosicionRedondeada(std::size_t L);

// The mean of the valid values; MissingValue when there is none.
double MediaDeValidos(const std::vector<double>& v);

class TCondicionExperimental {
 public:
  void agregarreplicabiologica(std::vector<double> target, std::vector<double> reference,
                               double etarget, double eref);
  int getmuestrasbiologicas() const { return static_cast<int>(replicas_.size()); }
  // The replicate at 0-based position i.
  const TReplicaBiologica& Replica(int i) const { return replicas_[static_cast<size_t>(i)]; }

  // The mean over the replicates of each replicate's mean of valid Cq values (a replicate
  // without one is left out), and the mean efficiencies.
  double MediaTarget() const;
  double MediaReference() const;
  double MediaETarget() const;
  double MediaEReference() const;
  // The two-stage bootstrap mean of the target (reference) Cq: as many replicates as there
  // are, drawn with replacement, and in each drawn replicate as many of its valid values,
  // drawn with replacement; the mean of the drawn replicates' means.
  double MediaTargetBootstrap() const;
  double MediaReferenceBootstrap() const;
  // A bootstrap sample of v, as large as v, drawn with replacement (entry floor(u n)).
  static void muestrabootstrap(const std::vector<double>& v, std::vector<double>& muestra);
  bool unaMedia(TMediasCondicion& medias, int tipo) const;

 private:
  double MediaDeReplicas(bool target) const;
  double MediaBootstrap(bool target) const;

  std::vector<TReplicaBiologica> replicas_;
};

}  // namespace corvana
