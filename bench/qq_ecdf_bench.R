# R's time for bench/qq_ecdf_bench.cpp, which runs this script after its own timings, on the
# same 100,000 values x_i = 2 (-log(1 - u_i))^(1/1.5), u_i = ((7919 i) mod 1000003 + 0.5) /
# 1000003, each drawn to png(width = 1280, height = 800): the sorted values against
# qnorm(ppoints(n, 3/8), mean, sd), as qqnorm with those positions;
# MASS::fitdistr(x, "weibull") with qweibull at the same positions; plot(ecdf(x)).
#   Rscript bench/qq_ecdf_bench.R
suppressPackageStartupMessages(library(MASS))
n <- 100000
u <- ((as.numeric(1:n) * 7919) %% 1000003 + 0.5) / 1000003
x <- 2 * (-log1p(-u))^(1 / 1.5)
f <- tempfile(fileext = ".png")
medir <- function(que, veces, expr) {
  t <- system.time(for (r in 1:veces) {
    png(f, width = 1280, height = 800); eval(expr); dev.off()
  })[["elapsed"]] / veces
  cat(sprintf("R %-56s %9.2f ms (mean of %d runs)\n", que, 1000 * t, veces))
}
medir("normal Q-Q: qnorm(ppoints(n, 3/8), mean, sd), 100,000 values", 5,
      quote(plot(qnorm(ppoints(n, a = 3/8), mean(x), sd(x)), sort(x))))
medir("fitdistr weibull + qweibull, 100,000 values", 3, quote({
  a <- fitdistr(x, "weibull")$estimate
  plot(qweibull(ppoints(n, a = 3/8), a[["shape"]], a[["scale"]]), sort(x))
}))
medir("plot(ecdf(x)), 100,000 values", 5, quote(plot(ecdf(x))))
unlink(f)
