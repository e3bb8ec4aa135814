# Reference values of tests/stats/timeseries/arma_fit_test.cpp, base R only:
#   Rscript tests/stats/timeseries/arma_fit_reference.R
# The conditional log-likelihood of the restricted ARMA model and its gradient as the fit
# defines them: residuals from t = p + 1 with the pre-sample residuals 0, the variance
# profiled about the residuals' own mean (divisor T - p) or free, and gradient components
# -sum(e de/dparameter) / sigma^2 that leave out the profiled variance's own dependence.
# The fits are R's conditional sum of squares (arima, method = "CSS"), whose intercept is the
# mean of the series: the model's constant is intercept * (1 - sum(phi)).
options(digits = 17)
f17 <- function(x) paste(sprintf("%.17g", x), collapse = ", ")
ArmaL <- function(par, y, p, q, r = rep(1, p), s = rep(1, q), mu = TRUE, s2free = FALSE,
                  grad = FALSE) {
  T <- length(y); m <- T - p
  phi <- par[seq_len(p)]; th <- par[p + seq_len(q)]
  k <- p + q
  if (s2free) { s2 <- max(par[k + 1], 1e-7); k <- k + 1 }
  mm <- if (mu) par[k + 1] else 0
  e <- numeric(T); de <- matrix(0, T, p + q + 1)
  for (t in (p + 1):T) {
    v <- y[t] - mm
    for (i in seq_len(p)) v <- v - phi[i] * y[t - i] * r[i]
    for (j in seq_len(q)) if (t - j > p) v <- v - th[j] * e[t - j] * s[j]
    e[t] <- v
    ma <- function(c) { d <- 0; for (l in seq_len(q)) if (t - l > p) d <- d - th[l] * s[l] * de[t - l, c]; d }
    for (c in seq_len(p)) de[t, c] <- -y[t - c] + ma(c)
    for (c in seq_len(q)) de[t, p + c] <- (if (t - c > p) -e[t - c] else 0) + ma(p + c)
    de[t, p + q + 1] <- -1 + ma(p + q + 1)
  }
  ee <- e[(p + 1):T]; S2 <- sum(ee^2); S1 <- sum(ee)
  if (!s2free) { s2 <- (S2 - S1^2 / m) / m; if (s2 == 0) s2 <- 1 }
  if (!grad) return(-m / 2 * (log(2 * pi) + log(s2)) - S2 / (2 * s2))
  g <- -colSums(ee * de[(p + 1):T, seq_len(p + q), drop = FALSE]) / s2 * c(r, s)
  if (s2free) g <- c(g, -m / (2 * s2) + S2 / (2 * s2^2))
  if (mu) g <- c(g, -sum(ee * de[(p + 1):T, p + q + 1]) / s2)
  g
}
lh <- as.numeric(datasets::lh)
lake <- as.numeric(LakeHuron)

cat("# Points: L and gradient\n")
punto <- function(nombre, par, ...) {
  cat(nombre, " L: ", f17(ArmaL(par, ...)), "\n", sep = "")
  cat(nombre, " g: ", f17(ArmaL(par, ..., grad = TRUE)), "\n", sep = "")
}
punto("LakeHuron ARMA(1,1)+mu at 0.5 0.2 290", c(0.5, 0.2, 290), lake, 1, 1)
punto("lh AR(2) at 0.6 -0.1", c(0.6, -0.1), lh, 2, 0, mu = FALSE)
punto("lh MA(2) lag 1 off at 0.7 0.3 mu 2.4", c(0.7, 0.3, 2.4), lh, 0, 2, s = c(0, 1))
punto("lh ARMA(1,1) s2 0.3 mu 1.1 at 0.5 0.2", c(0.5, 0.2, 0.3, 1.1), lh, 1, 1, s2free = TRUE)
punto("lh AR(1) s2 1e-9 at 0.5", c(0.5, 1e-9), lh, 1, 0, mu = FALSE, s2free = TRUE)
punto("lh mean only at 2", 2, lh, 0, 0)
cat("lh mean, var(divisor n):", f17(c(mean(lh), mean((lh - mean(lh))^2))), "\n")
cat("lh mean only at mean L:", f17(ArmaL(mean(lh), lh, 0, 0)), "\n")

cat("# CSS fits: coefficients and constant = intercept * (1 - sum(phi))\n")
css <- function(nombre, x, order, ...) {
  f <- arima(x, order = order, method = "CSS", optim.control = list(reltol = 1e-14), ...)
  b <- coef(f)
  phi <- b[seq_len(order[1])]
  cat(nombre, ": ", f17(b), " Cte ", f17(b["intercept"] * (1 - sum(phi))), "\n", sep = "")
}
css("lh AR(1)", lh, c(1, 0, 0))
css("LakeHuron AR(2)", lake, c(2, 0, 0))
css("LakeHuron ARMA(1,1)", lake, c(1, 0, 1))
css("lh AR(2) lag 1 fixed 0", lh, c(2, 0, 0), fixed = c(0, NA, NA), transform.pars = FALSE)

cat("# Maxima of the fit's own L\n")
o <- optim(c(0.767, 0.274, 134.8), function(b) -ArmaL(b, lake, 1, 1),
           control = list(reltol = 1e-15, maxit = 20000, parscale = c(0.01, 0.01, 1)))
o <- optim(o$par, function(b) -ArmaL(b, lake, 1, 1),
           control = list(reltol = 1e-15, maxit = 20000, parscale = c(0.001, 0.001, 0.1)))
cat("LakeHuron ARMA(1,1) max L:", f17(o$par), "L", f17(-o$value), "\n")
o <- optimize(function(b) ArmaL(b, lh, 1, 0, mu = FALSE), c(0.5, 1.2), maximum = TRUE,
              tol = 1e-12)
cat("lh AR(1) no constant max L:", f17(o$maximum), "\n")
b <- c(0.58598703, 0.99986519)
o <- optim(b, function(b) -ArmaL(b, lh, 1, 0), control = list(reltol = 1e-15, maxit = 5000))
e <- lh[-1] - o$par[2] - o$par[1] * lh[-48]
cat("lh AR(1) + mu: phi, mu, S2/m:", f17(c(o$par, sum(e^2) / 47)), "\n")
