# Reference values of tests/stats/timeseries/unit_root_test.cpp, base R only:
#   Rscript tests/stats/timeseries/unit_root_reference.R
# The t statistics divide by sqrt(var(e) diag((X'X)^-1)), var about the residuals' mean with
# divisor m - 1 (m rows); with a constant that is lm's t times sqrt((m - 1) / (m - k)).
options(digits = 17)
df <- function(y, cte, tend) {
  n <- length(y)
  t <- 2:n
  dy <- diff(y)
  ylag <- y[-n]
  f <- if (cte && tend) lm(dy ~ t + ylag) else if (cte) lm(dy ~ ylag) else lm(dy ~ 0 + ylag)
  tdf(f)
}
tdf <- function(f) {
  X <- model.matrix(f)
  se <- sqrt(var(resid(f)) * diag(solve(crossprod(X))))
  cat("b:", sprintf("%.17g", coef(f)), "\n")
  cat("t:", sprintf("%.17g", coef(f) / se), "\n")
}
cat("1 3 4 6, none\n"); df(c(1, 3, 4, 6), FALSE, FALSE)
cat("AirPassengers, constant and trend\n"); df(as.numeric(AirPassengers), TRUE, TRUE)
cat("LakeHuron, constant\n"); df(as.numeric(LakeHuron), TRUE, FALSE)
# A series with rows 3 and 4 missing: the rows of t = 3, 4 and 5 drop out, t keeps its value.
y <- as.numeric(LakeHuron)[1:20]
dy <- diff(y); t <- 2:20; ylag <- y[-20]
keep <- !(t %in% c(3, 4, 5))
f <- lm(dy[keep] ~ t[keep] + ylag[keep])
cat("LakeHuron[1:20] without 3, 4\n"); tdf(f)
cat("mdeaths[1:12]:", format(as.numeric(mdeaths)[1:12]), "\n")
cat("fdeaths[1:12]:", format(as.numeric(fdeaths)[1:12]), "\n")
