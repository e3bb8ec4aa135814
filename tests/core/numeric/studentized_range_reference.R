# Writes studentized_range_reference.h: quantiles of the studentized range over a grid of
# means k, error degrees of freedom v and probabilities p. Run from this folder:
#   Rscript studentized_range_reference.R
# The distribution is written as R integrates it: the range of k normals over the density
# of s = sqrt(chisq_v / v), both by integrate; each quantile is the root of that integral
# found by uniroot. R's own ptukey and qtukey are not used for the reference because they
# are off by up to 4e-3 at v = 2 and 3 and give no answer at v = 1 (for k = 2, where the
# studentized range is sqrt(2) |t_v|, the integral below matches 2 pt(w / sqrt(2), v) - 1
# and ptukey does not), and ptukey(w, k, Inf), the range of normals, is off by up to 3e-7
# for 100 means.
medias <- c(2, 3, 5, 10, 20, 50, 100)
grados <- c(1, 2, 3, 5, 10, 20, 60, 120, 1000)
probabilidades <- c(0.5, 0.9, 0.95, 0.99)

rango <- function(w, k)
  k * integrate(function(u) dnorm(u) * (pnorm(u) - pnorm(u - w))^(k - 1), -9, 9,
                rel.tol = 1e-12, abs.tol = 1e-16, subdivisions = 2000L)$value

distribucion <- function(q, k, v) {
  # Above a few thousand degrees of freedom the density is too narrow for integrate to find
  # on [0, Inf): there it runs over 12 of its standard deviations either side of 1.
  desde <- if (v > 2000) 1 - 12 / sqrt(2 * v) else 0
  hasta <- if (v > 2000) 1 + 12 / sqrt(2 * v) else Inf
  densidad <- function(s) exp(log(2) + (v / 2) * log(v / 2) - lgamma(v / 2) +
                              (v - 1) * log(s) - v * s^2 / 2)
  integrate(function(s) sapply(q * s, rango, k = k) * densidad(s), desde, hasta,
            rel.tol = 1e-11, abs.tol = 1e-14, subdivisions = 1000L)$value
}

cuantil <- function(p, k, v)
  uniroot(function(x) distribucion(x, k, v) - p, c(0.01, 1e4), tol = 1e-12)$root

for (v in c(grados, 10000)) for (w in c(0.5, 2, 6, 30)) {
  exacta <- 2 * pt(w / sqrt(2), v) - 1
  stopifnot(abs(distribucion(w, 2, v) - exacta) < 1e-11)
}

filas <- character(0)
for (k in medias) for (v in grados) for (p in probabilidades)
  filas <- c(filas, sprintf("    {%d, %d, %.2f, %.15g},", k, v, p, cuantil(p, k, v)))

# The distribution itself where v is too large for a grid of quantiles.
muchos <- expand.grid(w = c(3, 4.5, 5.5), k = c(2, 10, 100), v = c(5000, 10000))
puntos <- sprintf("    {%g, %d, %d, %.15g},", muchos$w, muchos$k, muchos$v,
                  mapply(distribucion, muchos$w, muchos$k, muchos$v))

writeLines(c(
  "// Written by studentized_range_reference.R: the quantile q of the studentized range for",
  "// k means, v degrees of freedom and probability p, as R integrates the distribution.",
  "#pragma once",
  "",
  "namespace corvana::prueba {",
  "",
  "struct CuantilDeTukey {",
  "  int k;",
  "  int v;",
  "  double p;",
  "  double q;",
  "};",
  "",
  "inline constexpr CuantilDeTukey CuantilesDeTukey[] = {",
  filas,
  "};",
  "",
  "// P(q <= w) for k means and v degrees of freedom, as R integrates it.",
  "struct PuntoDeTukey {",
  "  double w;",
  "  int k;",
  "  int v;",
  "  double p;",
  "};",
  "",
  "inline constexpr PuntoDeTukey PuntosConMuchosGrados[] = {",
  puntos,
  "};",
  "",
  "}  // namespace corvana::prueba"), "studentized_range_reference.h")
