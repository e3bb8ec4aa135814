# Writes probabilities_reference.h: for each enabled law of the probability calculator, at
# its default parameters and at one other set, R's P(X<=x), P(X=x) and the quantile of a
# probability. Run from this folder:
#   Rscript probabilities_reference.R
# The parameters are written as the user types them into the calculator's boxes, and R is
# given them as the calculator reads them (truncated or rounded where it does so).
suppressPackageStartupMessages(library(extraDistr))

# The beta-binomial with mean p and intra-class correlation rho: shapes p(1-rho)/rho and
# (1-p)(1-rho)/rho; its quantile is the smallest count whose distribution reaches the
# probability.
bb_alfa <- function(p, rho) p * (1 - rho) / rho
bb_beta <- function(p, rho) (1 - p) * (1 - rho) / rho
qbb <- function(prob, p, rho, N) {
  f <- pbbinom(0:N, N, bb_alfa(p, rho), bb_beta(p, rho))
  min(which(f >= prob)) - 1
}

# The noncentral F as the calculator computes it (noncentrality L, half of R's ncp): the
# central F with n0 = (u + 2L)^2 / (u + 4L) numerator degrees of freedom at x u / (u + 2L),
# written as the incomplete beta.
pf_aproximada <- function(x, u, v, L) {
  n0 <- (u + 2 * L)^2 / (u + 4 * L)
  1 - pbeta(v / (v + n0 * u * x / (u + 2 * L)), v / 2, n0 / 2)
}

caso <- function(ley, parametros, x, acumulada, puntual = NA, prob = NA, cuantil = NA)
  list(ley = ley, parametros = parametros, x = x, acumulada = acumulada, puntual = puntual,
       prob = prob, cuantil = cuantil)

casos <- list(
  caso(0, c("0", "1"), "0.3", punif(0.3, 0, 1), prob = "0.25", cuantil = qunif(0.25, 0, 1)),
  caso(0, c("-2", "5"), "1.5", punif(1.5, -2, 5), prob = "0.9", cuantil = qunif(0.9, -2, 5)),
  caso(1, c("0", "1"), "1.96", pnorm(1.96), prob = "0.975", cuantil = qnorm(0.975)),
  caso(1, c("10", "4"), "12.5", pnorm(12.5, 10, 2), prob = "0.2", cuantil = qnorm(0.2, 10, 2)),
  caso(2, c("1"), "2", pt(2, 1), prob = "0.9", cuantil = qt(0.9, 1)),
  caso(2, c("7"), "-1.3", pt(-1.3, 7), prob = "0.05", cuantil = qt(0.05, 7)),
  # 2.7 degrees of freedom are read as 2.
  caso(2, c("2.7"), "1.1", pt(1.1, 2), prob = "0.8", cuantil = qt(0.8, 2)),
  caso(3, c("1", "0"), "2.5", pchisq(2.5, 1), prob = "0.5", cuantil = qchisq(0.5, 1)),
  caso(3, c("5", "1.5"), "7", pchisq(7, 5, ncp = 3), prob = "0.9",
       cuantil = qchisq(0.9, 5, ncp = 3)),
  caso(4, c("1", "1", "0"), "3", pf(3, 1, 1), prob = "0.6", cuantil = qf(0.6, 1, 1)),
  caso(4, c("3", "12", "0"), "2.2", pf(2.2, 3, 12), prob = "0.8", cuantil = qf(0.8, 3, 12)),
  caso(4, c("1", "4", "0.75"), "2", pf_aproximada(2, 1, 4, 0.75), prob = "0.5199",
       cuantil = uniroot(function(x) pf_aproximada(x, 1, 4, 0.75) - 0.5199, c(0.01, 10),
                         tol = 1e-13)$root),
  caso(5, c("1"), "0.7", pexp(0.7, 1), prob = "0.5", cuantil = qexp(0.5, 1)),
  caso(5, c("2.5"), "0.3", pexp(0.3, 2.5), prob = "0.9", cuantil = qexp(0.9, 2.5)),
  caso(6, c("0.5", "2"), "3", pgamma(3, shape = 2, rate = 0.5), prob = "0.5",
       cuantil = qgamma(0.5, shape = 2, rate = 0.5)),
  caso(6, c("2", "3.5"), "1.2", pgamma(1.2, shape = 3.5, rate = 2), prob = "0.3",
       cuantil = qgamma(0.3, shape = 3.5, rate = 2)),
  caso(7, c("5", "5"), "0.4", pbeta(0.4, 5, 5), prob = "0.7", cuantil = qbeta(0.7, 5, 5)),
  caso(7, c("2", "0.8"), "0.9", pbeta(0.9, 2, 0.8), prob = "0.4", cuantil = qbeta(0.4, 2, 0.8)),
  caso(8, c("0.5", "2"), "1.5", pweibull(1.5, shape = 0.5, scale = 2), prob = "0.3",
       cuantil = qweibull(0.3, shape = 0.5, scale = 2)),
  caso(8, c("2", "0.5"), "0.4", pweibull(0.4, shape = 2, scale = 0.5), prob = "0.6",
       cuantil = qweibull(0.6, shape = 2, scale = 0.5)),
  caso(10, c("1", "1"), "2", plogis(2, 1, 1), prob = "0.7", cuantil = qlogis(0.7, 1, 1)),
  caso(10, c("3", "0.5"), "2.5", plogis(2.5, 3, 0.5), prob = "0.25",
       cuantil = qlogis(0.25, 3, 0.5)),
  caso(12, c("1", "1"), "2", pgumbel(2, 1, 1), prob = "0.6", cuantil = qgumbel(0.6, 1, 1)),
  caso(12, c("4", "2"), "3", pgumbel(3, 4, 2), prob = "0.3", cuantil = qgumbel(0.3, 4, 2)),
  caso(13, c("5", "10"), "4", ptukey(4, 5, 10)),
  caso(13, c("3", "10"), "3.8768", ptukey(3.8768, 3, 10)),
  caso(14, c("1"), "2", ppois(2, 1), dpois(2, 1), "0.5", qpois(0.5, 1)),
  caso(14, c("7.5"), "9", ppois(9, 7.5), dpois(9, 7.5), "0.9", qpois(0.9, 7.5)),
  caso(15, c("1", "0.5"), "0", pbinom(0, 1, 0.5), dbinom(0, 1, 0.5), "0.3", qbinom(0.3, 1, 0.5)),
  caso(15, c("10", "0.5"), "5", pbinom(5, 10, 0.5), dbinom(5, 10, 0.5), "0.5",
       qbinom(0.5, 10, 0.5)),
  caso(15, c("20", "0.3"), "4", pbinom(4, 20, 0.3), dbinom(4, 20, 0.3), "0.9",
       qbinom(0.9, 20, 0.3)),
  caso(16, c("0.5"), "2", pgeom(2, 0.5), dgeom(2, 0.5), "0.8", qgeom(0.8, 0.5)),
  caso(16, c("0.2"), "4", pgeom(4, 0.2), dgeom(4, 0.2), "0.5", qgeom(0.5, 0.2)),
  # Hipergeométrica (m, k, n): a population of m holding k successes, a sample of n.
  caso(17, c("1", "1", "1"), "1", phyper(1, 1, 0, 1), dhyper(1, 1, 0, 1), "0.5",
       qhyper(0.5, 1, 0, 1)),
  caso(17, c("20", "7", "5"), "2", phyper(2, 7, 13, 5), dhyper(2, 7, 13, 5), "0.6",
       qhyper(0.6, 7, 13, 5)),
  # A population of 2.6 is rounded to 3.
  caso(17, c("2.6", "1", "2"), "0", phyper(0, 1, 2, 2), dhyper(0, 1, 2, 2), "0.5",
       qhyper(0.5, 1, 2, 2)),
  caso(18, c("1", "2"), "1", pnbinom(1, size = 2, mu = 1), dnbinom(1, size = 2, mu = 1), "0.5",
       qnbinom(0.5, size = 2, mu = 1)),
  caso(18, c("4.5", "1.3"), "3", pnbinom(3, size = 1.3, mu = 4.5),
       dnbinom(3, size = 1.3, mu = 4.5), "0.8", qnbinom(0.8, size = 1.3, mu = 4.5)),
  caso(19, c("0.5", "0.5", "10"), "3", pbbinom(3, 10, bb_alfa(0.5, 0.5), bb_beta(0.5, 0.5)),
       dbbinom(3, 10, bb_alfa(0.5, 0.5), bb_beta(0.5, 0.5)), "0.5", qbb(0.5, 0.5, 0.5, 10)),
  caso(19, c("0.3", "0.2", "15"), "4", pbbinom(4, 15, bb_alfa(0.3, 0.2), bb_beta(0.3, 0.2)),
       dbbinom(4, 15, bb_alfa(0.3, 0.2), bb_beta(0.3, 0.2)), "0.7", qbb(0.7, 0.3, 0.2, 15)),
  # x = 2.6 is rounded to 3 and N = 9.6 to 10.
  caso(19, c("0.4", "0.3", "9.6"), "2.6", pbbinom(3, 10, bb_alfa(0.4, 0.3), bb_beta(0.4, 0.3)),
       dbbinom(3, 10, bb_alfa(0.4, 0.3), bb_beta(0.4, 0.3)), "0.35", qbb(0.35, 0.4, 0.3, 10))
)

# The approximation the calculator uses for the noncentral F stays near R's exact value.
stopifnot(abs(pf_aproximada(2, 1, 4, 0.75) - pf(2, 1, 4, ncp = 1.5)) < 2e-2)

numero <- function(v) if (is.na(v)) "kSinValor" else sprintf("%.17g", v)
texto <- function(s) if (is.na(s)) "nullptr" else sprintf("\"%s\"", s)
filas <- vapply(casos, function(c) {
  p <- c(c$parametros, rep(NA, 3 - length(c$parametros)))
  sprintf("    {%d, {%s}, \"%s\", %s, %s, %s, %s},", c$ley,
          paste(vapply(p, texto, ""), collapse = ", "), c$x, numero(c$acumulada),
          numero(c$puntual), texto(c$prob), numero(c$cuantil))
}, "")

writeLines(c(
  "// Written by probabilities_reference.R: for a law of the probability calculator (its",
  "// place in the list), the parameters and x as typed, R's P(X<=x) and, for the discrete",
  "// laws, P(X=x); a probability as typed and R's quantile of it.",
  "#pragma once",
  "",
  "namespace corvana::prueba {",
  "",
  "inline constexpr double kSinValor = -1;",
  "",
  "struct ProbabilidadDeR {",
  "  int ley;",
  "  const char* parametros[3];",
  "  const char* x;",
  "  double acumulada;",
  "  double puntual;        // kSinValor for the continuous laws",
  "  const char* prob;      // nullptr where the law has no quantile",
  "  double cuantil;",
  "};",
  "",
  "inline constexpr ProbabilidadDeR ProbabilidadesDeR[] = {",
  filas,
  "};",
  "",
  "}  // namespace corvana::prueba"), "probabilities_reference.h")
