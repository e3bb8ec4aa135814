#include "analysis/case_counts.h"

#include <cmath>
#include <limits>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/numeric/integer_vector.h"

namespace corvana {

std::vector<std::int32_t> FrecuenciasDeCasos(const TOperGen& op, const TVectorEntero& casos) {
  constexpr double mayor = std::numeric_limits<std::int32_t>::max();
  std::vector<std::int32_t> f(static_cast<std::size_t>(casos.Count()));
  double total = 0;
  for (int i = 1; i <= casos.Count(); ++i) {
    const double x = std::trunc(op.LeerDatosF(casos.Getvalue(i), 1));
    total += x;
    if (!(total <= mayor)) throw ErrorCorvana("Frequencies too large for a count");
    f[static_cast<std::size_t>(i - 1)] = static_cast<std::int32_t>(x);
  }
  return f;
}

}  // namespace corvana
