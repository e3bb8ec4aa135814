// The random draws and the distribution functions of the formula catalogue. Every draw takes
// its uniform from the program-wide run-time generator, which SETSEED seeds.
#include "core/formula/catalogue_rows.h"
#include "core/missing_value.h"
#include "core/numeric/binomial_distribution.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/poisson_distribution.h"
#include "core/numeric/student_t_distribution.h"
#include "core/numeric/uniform_distribution.h"
#include "core/platform/platform_random.h"

namespace corvana::formula {

namespace {

double Uniforme() { return PlatformRandom::Uniforme(); }

double Poisson(Valores x) {
  return x[0] > 0 ? InversePoissonDFunction(Uniforme(), x[0]) : MissingValue;
}
double Binomial(Valores x) {
  return x[1] > 0 ? InverseBinomialDFunction(Uniforme(), RedondeoEntero(x[0]), x[1]) : MissingValue;
}
double Normal(Valores x) {
  return x[1] > 0 ? InverseNormalDFunction(Uniforme(), x[0], x[1]) : MissingValue;
}
double DensidadNormal(Valores x) {
  return x[2] > 0 ? NormalDensityFunction(x[0], x[1], x[2]) : MissingValue;
}
double InversaNormal(Valores x) {
  return x[2] > 0 ? InverseNormalDFunction(x[0], x[1], x[2]) : MissingValue;
}
double DistribucionNormal(Valores x) {
  return x[2] > 0 ? NormalDFunction(x[0], x[1], x[2]) : MissingValue;
}
double TStudent(Valores x) {
  return x[0] > 0 ? InverseTStudentDFunction(Uniforme(), RedondeoEntero(x[0])) : MissingValue;
}
double DensidadT(Valores x) {
  return x[1] > 0 ? TStudentDensityFunction(x[0], x[1]) : MissingValue;
}
double InversaT(Valores x) {
  return x[1] > 0 ? InverseTStudentDFunction(x[0], RedondeoEntero(x[1])) : MissingValue;
}
double DistribucionT(Valores x) {
  return x[1] > 0 ? tStudentDFunction(x[0], RedondeoEntero(x[1])) : MissingValue;
}
// Missing when a >= b, as the law itself says.
double UniformeAB(Valores x) { return InverseUniformDFunction(Uniforme(), x[0], x[1]); }

// Reseeds the run-time generator with round(s), taken modulo 2^32 as the 32-bit seed holds
// it. The value stays missing: a formula holding SETSEED writes no column.
double FijarSemilla(Valores x) {
  PlatformRandom::FijarSemilla(static_cast<std::uint32_t>(Redondeo64(x[0])));
  return MissingValue;
}

// Every argument of these rows is read, so each must be valid: a missing x would otherwise
// give a density of 0 or a probability of 0 or 1, and a missing parameter a number that
// looks valid.
constexpr FilaDelCatalogo kFilasDeDistribuciones[] = {
    {{"POISSON"}, 1, Validez::Leidos, tdReal, Poisson},
    {{"BINOMIAL"}, 2, Validez::Leidos, tdReal, Binomial},
    {{"NORMAL"}, 2, Validez::Leidos, tdReal, Normal},
    {{"DENSNORMAL", "DENNORMAL"}, 3, Validez::Leidos, tdReal, DensidadNormal},
    {{"INVNORMAL"}, 3, Validez::Leidos, tdReal, InversaNormal},
    {{"DISTNORMAL"}, 3, Validez::Leidos, tdReal, DistribucionNormal},
    {{"TSTUDENT"}, 1, Validez::Leidos, tdReal, TStudent},
    {{"DENST"}, 2, Validez::Leidos, tdReal, DensidadT},
    {{"INVT"}, 2, Validez::Leidos, tdReal, InversaT},
    {{"DISTT"}, 2, Validez::Leidos, tdReal, DistribucionT},
    {{"UNIFORME"}, 2, Validez::Leidos, tdReal, UniformeAB},
    {{"SETSEED", "RANDSEED", "RSEED"}, 1, Validez::Leidos, tdReal, FijarSemilla, true},
};

}  // namespace

std::span<const FilaDelCatalogo> FilasDeDistribuciones() { return kFilasDeDistribuciones; }

}  // namespace corvana::formula
