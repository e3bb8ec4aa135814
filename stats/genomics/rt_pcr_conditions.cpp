#include "stats/genomics/rt_pcr_conditions.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "core/missing_value.h"
#include "core/platform/platform_random.h"

namespace corvana {

namespace {

// The mean of the values: a long double sum divided in double, so that R's sum(x)/length(x)
// gives the same bits and the randomisation test ranks the same ties.
double MediaSimple(const std::vector<double>& v) {
  long double s = 0;
  for (const double x : v) s += x;
  return static_cast<double>(s) / static_cast<double>(v.size());
}

}  // namespace

// Entry Round(u (L - 1)) of L (0-based), halves to even: the first and last entries are
// drawn half as often as the others, as the randomisation test prescribes.
std::size_t PosicionRedondeada(std::size_t L) {
  const double u = PlatformRandom::Uniforme();
  return static_cast<std::size_t>(std::nearbyint(u * static_cast<double>(L - 1)));
}

namespace {

// The same for the technical replicates, written as entry Round(u (L - 1) + 1) from 1: the
// halves round to even after the 1 is added, so they fall on the other side of Round(u (L - 1)).
std::size_t PosicionTecnica(std::size_t L) {
  const double u = PlatformRandom::Uniforme();
  return static_cast<std::size_t>(std::nearbyint(u * static_cast<double>(L - 1) + 1)) - 1;
}

// Entry floor(u n) of n (0-based): the uniform draw of the bootstrap.
std::size_t PosicionUniforme(std::size_t n) {
  const double u = PlatformRandom::Uniforme();
  return static_cast<std::size_t>(std::floor(u * static_cast<double>(n)));
}

// The mean of K values drawn at admissible positions of v.
double MediaDeSorteo(const std::vector<double>& v, const std::vector<std::size_t>& admisibles,
                     std::size_t K) {
  long double s = 0;
  for (std::size_t k = 0; k < K; ++k) s += v[admisibles[PosicionTecnica(admisibles.size())]];
  return static_cast<double>(s) / static_cast<double>(K);
}

// The mean of the valid entries of `medias`, MissingValue when there is none.
double MediaDeMedias(const std::vector<double>& medias) { return MediaDeValidos(medias); }

}  // namespace

double MediaDeValidos(const std::vector<double>& v) {
  long double s = 0;
  std::size_t n = 0;
  for (const double x : v)
    if (EsValido(x)) {
      s += x;
      ++n;
    }
  return n == 0 ? MissingValue : static_cast<double>(s) / static_cast<double>(n);
}

bool unaMedia(const std::vector<const TReplicaBiologica*>& replicas, int tipo,
              TMediasCondicion& medias) {
  std::vector<double> T, R, ET, ER;
  std::vector<std::size_t> posT, posR;
  for (const TReplicaBiologica* r : replicas) {
    const std::size_t K = r->target.size();
    ET.push_back(r->etarget);
    ER.push_back(r->eref);
    if (tipo == rsNinguno) {
      T.push_back(MediaDeValidos(r->target));
      R.push_back(MediaDeValidos(r->reference));
      continue;
    }
    posT.clear();
    posR.clear();
    if (tipo == rsApareadas) {
      for (std::size_t i = 0; i < K && i < r->reference.size(); ++i)
        if (EsValido(r->target[i]) && EsValido(r->reference[i])) posT.push_back(i);
      if (posT.empty() || K == 0) return false;
      long double st = 0, sr = 0;
      for (std::size_t k = 0; k < K; ++k) {
        const std::size_t i = posT[PosicionTecnica(posT.size())];
        st += r->target[i];
        sr += r->reference[i];
      }
      T.push_back(static_cast<double>(st) / static_cast<double>(K));
      R.push_back(static_cast<double>(sr) / static_cast<double>(K));
      continue;
    }
    for (std::size_t i = 0; i < K; ++i)
      if (EsValido(r->target[i])) posT.push_back(i);
    for (std::size_t i = 0; i < r->reference.size(); ++i)
      if (EsValido(r->reference[i])) posR.push_back(i);
    if (posT.empty() || posR.empty() || K == 0) return false;
    T.push_back(MediaDeSorteo(r->target, posT, K));
    R.push_back(MediaDeSorteo(r->reference, posR, K));
  }
  medias.target = MediaDeMedias(T);
  medias.reference = MediaDeMedias(R);
  medias.etarget = MediaDeMedias(ET);
  medias.eref = MediaDeMedias(ER);
  return EsValido(medias.target) && EsValido(medias.reference);
}

void TCondicionExperimental::agregarreplicabiologica(std::vector<double> target,
                                                     std::vector<double> reference, double etarget,
                                                     double eref) {
  replicas_.push_back({std::move(target), std::move(reference), etarget, eref});
}

double TCondicionExperimental::MediaDeReplicas(bool target) const {
  std::vector<double> medias;
  for (const TReplicaBiologica& r : replicas_)
    medias.push_back(MediaDeValidos(target ? r.target : r.reference));
  return MediaDeMedias(medias);
}

double TCondicionExperimental::MediaTarget() const { return MediaDeReplicas(true); }
double TCondicionExperimental::MediaReference() const { return MediaDeReplicas(false); }

double TCondicionExperimental::MediaETarget() const {
  std::vector<double> e;
  for (const TReplicaBiologica& r : replicas_) e.push_back(r.etarget);
  return MediaDeMedias(e);
}

double TCondicionExperimental::MediaEReference() const {
  std::vector<double> e;
  for (const TReplicaBiologica& r : replicas_) e.push_back(r.eref);
  return MediaDeMedias(e);
}

void TCondicionExperimental::muestrabootstrap(const std::vector<double>& v,
                                              std::vector<double>& muestra) {
  muestra.clear();
  for (std::size_t k = 0; k < v.size(); ++k) muestra.push_back(v[PosicionUniforme(v.size())]);
}

double TCondicionExperimental::MediaBootstrap(bool target) const {
  if (replicas_.empty()) return MissingValue;
  std::vector<double> medias, validos, muestra;
  for (std::size_t k = 0; k < replicas_.size(); ++k) {
    const TReplicaBiologica& r = replicas_[PosicionUniforme(replicas_.size())];
    validos.clear();
    for (const double x : target ? r.target : r.reference)
      if (EsValido(x)) validos.push_back(x);
    if (validos.empty()) continue;
    muestrabootstrap(validos, muestra);
    medias.push_back(MediaSimple(muestra));
  }
  return MediaDeMedias(medias);
}

double TCondicionExperimental::MediaTargetBootstrap() const { return MediaBootstrap(true); }
double TCondicionExperimental::MediaReferenceBootstrap() const { return MediaBootstrap(false); }

bool TCondicionExperimental::unaMedia(TMediasCondicion& medias, int tipo) const {
  std::vector<const TReplicaBiologica*> todas;
  for (const TReplicaBiologica& r : replicas_) todas.push_back(&r);
  return corvana::unaMedia(todas, tipo, medias);
}

}  // namespace corvana
