# Reference values of tests/stats/timeseries/time_series_test.cpp and
# identification_run_test.cpp, base R only:
#   Rscript tests/stats/timeseries/time_series_reference.R
options(digits = 17)
x <- as.numeric(lh)
n <- length(x)
cat("lh:", format(x), "\n")
K <- n %/% 2
r <- acf(x, lag.max = K, plot = FALSE)$acf[-1]
phi <- pacf(x, lag.max = K, plot = FALSE)$acf[, 1, 1]
se <- sqrt((1 + 2 * cumsum(c(0, r[-K]^2))) / n)
cat("acf:", sprintf("%.17g", r), "\n")
cat("pacf:", sprintf("%.17g", phi), "\n")
cat("se acf:", sprintf("%.17g", se), "\n")
L <- trunc(min(3 * sqrt(n), n / 2))
bp <- sapply(3:L, function(k) Box.test(x, lag = k, type = "Box-Pierce")$statistic)
lb <- sapply(3:L, function(k) Box.test(x, lag = k, type = "Ljung-Box")$statistic)
cat("L:", L, "\n")
cat("box-pierce 3..L:", sprintf("%.17g", bp), "\n")
cat("ljung-box 3..L:", sprintf("%.17g", lb), "\n")
pg <- function(v) spec.pgram(v, taper = 0, detrend = FALSE, demean = FALSE, fast = FALSE,
                             plot = FALSE)$spec
cat("spec lh:", sprintf("%.17g", pg(x)), "\n")
# The moments about zero over the standard deviation (divisor n - 1).
s <- sd(x)
cat("S3:", sprintf("%.17g", mean(x^3) / s^3), "Kurt:", sprintf("%.17g", mean(x^4) / s^4), "\n")
# Psi weights.
cat("psi 0.5/0.4:", sprintf("%.17g", c(1, ARMAtoMA(0.5, 0.4, 3))), "\n")
cat("psi -/-0.8:", sprintf("%.17g", c(1, ARMAtoMA(numeric(), -0.8, 2))), "\n")
cat("psi (0.5,-0.3)/(0.4,0.2):", sprintf("%.17g", c(1, ARMAtoMA(c(0.5, -0.3), c(0.4, 0.2), 7))), "\n")
# The prediction of the missing elements by the dense formula: Omega the permutation that puts
# the observed values before the first missing one first, then the missing ones, then the
# observed ones after; Psi the lower-triangular Toeplitz matrix of the weights.
denso <- function(y, psi, S2 = 1) {
  n <- length(y)
  psi[abs(psi) < 1e-12] <- 0
  primero <- which(is.na(y))[1]
  clase <- ifelse(is.na(y), 1, ifelse(seq_len(n) < primero, 0, 2))
  orden <- c(which(clase == 0), which(clase == 1), which(clase == 2))
  Omega <- diag(n)[orden, ]
  Psi <- outer(1:n, 1:n, function(i, j) ifelse(j <= i, psi[pmax(i - j, 0) + 1], 0))
  Phi <- solve(Omega %*% Psi)
  Sigmae <- t(Phi) %*% Phi / S2
  c0 <- sum(clase == 0); c1 <- sum(clase == 1)
  ys <- as.vector(Omega %*% ifelse(is.na(y), 0, y))
  m <- (c0 + 1):(c0 + c1)
  X <- ys[seq_len(c0)]; Yg <- ys[-(1:(c0 + c1))]
  S21 <- Sigmae[m, seq_len(c0), drop = FALSE]
  S23 <- Sigmae[m, -(1:(c0 + c1)), drop = FALSE]
  -solve(Sigmae[m, m, drop = FALSE]) %*% (S21 %*% X + S23 %*% Yg)
}
y <- c(2.1, 1.4, 0.3, NA, -0.8, -1.5, NA, NA, 0.9, 1.2)
cat("Y ar1 0.7:", sprintf("%.17g", denso(y, c(1, ARMAtoMA(0.7, numeric(), 9)), 2.5)), "\n")
cat("Y arma11 0.6/0.3:", sprintf("%.17g", denso(y, c(1, ARMAtoMA(0.6, 0.3, 9)))), "\n")
y1 <- c(NA, 1.4, 0.3, -0.8, NA, 1.2)
cat("Y first missing arma11 0.6/0.3:", sprintf("%.17g", denso(y1, c(1, ARMAtoMA(0.6, 0.3, 5)))), "\n")
# The identification tables on lh: the first twelve lags, t and p with 60 degrees of freedom,
# the portmanteau rows 3..trunc(min(3 sqrt(N), N/4)).
cat("mean var sd:", sprintf("%.17g", c(mean(x), var(x), sd(x))), "\n")
t <- r[1:12] / se[1:12]
cat("t acf:", sprintf("%.17g", t), "\n")
cat("p acf:", sprintf("%.17g", 2 * pt(-abs(t), 60)), "\n")
tp <- phi[1:12] * sqrt(n)
cat("t pacf:", sprintf("%.17g", tp), "\n")
cat("p pacf:", sprintf("%.17g", 2 * pt(-abs(tp), 60)), "\n")
k <- 3:12
cat("p bp:", sprintf("%.17g", 1 - pchisq(bp[k - 2], k)), "\n")
cat("p lb:", sprintf("%.17g", 1 - pchisq(lb[k - 2], k)), "\n")
z <- (lb[k - 2] - k) / sqrt(2 * k)
cat("Z lb:", sprintf("%.17g", z), "\n")
cat("p Z:", sprintf("%.17g", 1 - pnorm(z)), "\n")
