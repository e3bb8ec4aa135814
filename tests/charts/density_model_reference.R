# Reference values for tests/charts/density_model_test.cpp: density, distribution function
# and quantiles of every model of the catalogue, in the parametrisation the models use.
# Run: Rscript tests/charts/density_model_reference.R
gumbel_p <- function(x, a, b) exp(-exp(-(x - a) / b))
gumbel_d <- function(x, a, b) { z <- (x - a) / b; exp(-z) * exp(-exp(-z)) / b }
gumbel_q <- function(p, a, b) a - b * log(-log(p))
pareto_p <- function(x, x0, th) 1 - (x0 / x)^th
pareto_d <- function(x, x0, th) th * x0^th / x^(th + 1)
pareto_q <- function(p, x0, th) x0 * (1 - p)^(-1 / th)
modelos <- list(
  list("dtnormal", c(1, 4), c(-2, 0.5, 3),
       function(x) dnorm(x, 1, 2), function(x) pnorm(x, 1, 2), function(p) qnorm(p, 1, 2)),
  list("dttstudent", 5, c(-2.5, 0.3, 1.7),
       function(x) dt(x, 5), function(x) pt(x, 5), function(p) qt(p, 5)),
  list("dtchicuadrado", 4, c(0.5, 3, 9),
       function(x) dchisq(x, 4), function(x) pchisq(x, 4), function(p) qchisq(p, 4)),
  list("dtfsnedecor", c(4, 9, 0), c(0.3, 1.2, 3.5),
       function(x) df(x, 4, 9), function(x) pf(x, 4, 9), function(p) qf(p, 4, 9)),
  list("dtexponencial", 1.5, c(0.2, 1, 3),
       function(x) dexp(x, 1.5), function(x) pexp(x, 1.5), function(p) qexp(p, 1.5)),
  list("dtgamma", c(0.8, 2.5), c(0.5, 2, 6),
       function(x) dgamma(x, shape = 2.5, rate = 0.8), function(x) pgamma(x, shape = 2.5, rate = 0.8),
       function(p) qgamma(p, shape = 2.5, rate = 0.8)),
  list("dtbeta", c(2, 3.5), c(0.1, 0.4, 0.85),
       function(x) dbeta(x, 2, 3.5), function(x) pbeta(x, 2, 3.5), function(p) qbeta(p, 2, 3.5)),
  list("dtweibul", c(1.7, 2.5), c(0.4, 2, 5),
       function(x) dweibull(x, shape = 1.7, scale = 2.5), function(x) pweibull(x, shape = 1.7, scale = 2.5),
       function(p) qweibull(p, shape = 1.7, scale = 2.5)),
  list("dtpareto", c(1.5, 3), c(1.6, 2.5, 6),
       function(x) pareto_d(x, 1.5, 3), function(x) pareto_p(x, 1.5, 3), function(p) pareto_q(p, 1.5, 3)),
  list("dtgumbel", c(0.5, 2), c(-2, 1, 6),
       function(x) gumbel_d(x, 0.5, 2), function(x) gumbel_p(x, 0.5, 2), function(p) gumbel_q(p, 0.5, 2)))
f <- function(v) formatC(v, digits = 17, format = "g")
cat("// density and distribution function: model, parameters, x, d, p\n")
for (m in modelos) for (x in m[[3]])
  cat(sprintf("{%s, {%s}, %s, %s, %s},\n", m[[1]], paste(m[[2]], collapse = ", "), f(x),
              f(m[[4]](x)), f(m[[5]](x))))
cat("// quantiles: model, parameters, p, q\n")
for (m in modelos) for (p in c(0.05, 0.5, 0.9))
  cat(sprintf("{%s, {%s}, %s, %s},\n", m[[1]], paste(m[[2]], collapse = ", "), f(p), f(m[[6]](p))))
cat("// noncentral F density, ncp = 2 l: df(x, 4, 9, ncp = 3)\n")
for (x in c(0.5, 2)) cat(f(x), f(df(x, 4, 9, ncp = 3)), "\n")
cat("// t quantile at p = 0.975, 0.01 with v = 3, 12\n")
for (v in c(3, 12)) for (p in c(0.975, 0.01)) cat(v, p, f(qt(p, v)), "\n")
cat("// event: pnorm(1.96), 1 - pnorm(1.96), pnorm(1.5) - pnorm(-0.5)\n")
cat(f(pnorm(1.96)), f(1 - pnorm(1.96)), f(pnorm(1.5) - pnorm(-0.5)), "\n")
cat("// mean and variance by numerical integration of the density: model, parameters, mean, var\n")
momentos <- function(d, lo, hi) {
  m <- integrate(function(x) x * d(x), lo, hi, rel.tol = 1e-12)$value
  v <- integrate(function(x) (x - m)^2 * d(x), lo, hi, rel.tol = 1e-12)$value
  c(m, v)
}
casos <- list(
  list("dtnormal", c(1, 4), function(x) dnorm(x, 1, 2), -Inf, Inf),
  list("dttstudent", 5, function(x) dt(x, 5), -Inf, Inf),
  list("dtchicuadrado", 4, function(x) dchisq(x, 4), 0, Inf),
  list("dtfsnedecor", c(4, 9, 0), function(x) df(x, 4, 9), 0, Inf),
  list("dtexponencial", 1.5, function(x) dexp(x, 1.5), 0, Inf),
  list("dtgamma", c(0.8, 2.5), function(x) dgamma(x, shape = 2.5, rate = 0.8), 0, Inf),
  list("dtbeta", c(2, 3.5), function(x) dbeta(x, 2, 3.5), 0, 1),
  list("dtweibul", c(1.7, 2.5), function(x) dweibull(x, shape = 1.7, scale = 2.5), 0, Inf),
  list("dtpareto", c(1.5, 3), function(x) pareto_d(x, 1.5, 3), 1.5, Inf),
  list("dtgumbel", c(0.5, 2), function(x) gumbel_d(x, 0.5, 2), -30, 200))
for (k in casos) {
  mv <- momentos(k[[3]], k[[4]], k[[5]])
  cat(sprintf("{%s, {%s}, %s, %s},\n", k[[1]], paste(k[[2]], collapse = ", "), f(mv[1]), f(mv[2])))
}
