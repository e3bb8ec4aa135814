# R's time for bench/nonlinear_bench.cpp, which runs this script after its own timings, on the
# same 100,000 records: u_i = ((i p) mod 1000003 + 0.5) / 1000003, x = 15 u_i (p = 7919),
# y = 20/(1 + 5 exp(-0.6 x)) + u_i (p = 15485863) - 0.5; nls from the catalogue's starting
# values of the logistic (the line fit of ln((V + 2d)/(y + d) - 1) on x).
#   Rscript bench/nonlinear_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
n <- 1e5
x <- 15 * u(n, 7919)
y <- 20 / (1 + 5 * exp(-0.6 * x)) + u(n, 15485863) - 0.5
V <- max(y); R <- min(y); d <- 0.001 * V - 0.001 * R
cf <- coef(lm(log((V + 2 * d) / (y + d) - 1) ~ x))
inicio <- list(alfa = V, beta = exp(cf[[1]]), gamma = -cf[[2]])
veces <- 5
t <- system.time(for (r in 1:veces)
  f <- nls(y ~ alfa / (1 + beta * exp(-gamma * x)), start = inicio))
cat(sprintf("R nls(y ~ alfa/(1+beta*exp(-gamma*x))), 100,000 records %9.1f ms cpu %9.1f ms real (mean of %d)\n",
            1000 * (t[["user.self"]] + t[["sys.self"]]) / veces, 1000 * t[["elapsed"]] / veces, veces))
print(coef(f))
