# Reference values for the possible-samples and empirical-sampling tests (base R only).
y <- c(3, 7, 1, 9, 5)
ind <- utils::combn(5, 2)
cat("index sets:", apply(ind, 2, paste, collapse = ","), "\n")
medias <- apply(ind, 2, function(i) mean(y[i]))
cat("means:", sprintf("%.17g", medias), "\n")
cat("mean of means:", sprintf("%.17g", mean(medias)), " population mean:", mean(y), "\n")
vc <- apply(ind, 2, function(i) var(y[i]) * 4 / 5)
cat("corrected variances:", sprintf("%.17g", vc), "\n")
cat("mean corrected variance:", sprintf("%.17g", mean(vc)),
    " population variance (divisor N):", sprintf("%.17g", mean((y - mean(y))^2)), "\n")
cat("choose:", sprintf("%.0f", c(choose(30, 5), choose(20, 5), choose(44, 10),
                                 choose(43, 10), choose(40, 8), choose(25, 8))), "\n")
cat("ncol combn(30,5):", ncol(utils::combn(30, 5)), " subsample rows with P=14:",
    length(seq(0, choose(30, 5) - 1)[seq(0, choose(30, 5) - 1) %% 14 == 3]), "\n")
# Inversion of the interpolated distribution function of 1..5 at u = 0.6.
x <- 1:5
F <- (rank(x) - 1) / (length(x) - 1)
cat("F:", F, " draw at 0.6:", approx(F, x, xout = 0.6)$y, "\n")
