# Reference values for the multinomial goodness-of-fit tests
# (tests/stats/models/multinomial_goodness_of_fit_test.cpp). Run: Rscript <this file>
options(digits = 15)
p <- function(...) cat(sprintf("%.15g", c(...)), "\n")

# Proportions: observed 18, 55, 27 against 1/4, 1/2, 1/4.
t <- chisq.test(c(18, 55, 27), p = c(1/4, 1/2, 1/4))
p(t$statistic, t$parameter, t$p.value)
# One estimated parameter: gl 1.
p(pchisq(t$statistic, 1, lower.tail = FALSE))

# Proportions 0.2, 0.3, 0.5 against observed 10, 35, 55 (typed as "0,2", "3/10", "0.5").
t <- chisq.test(c(10, 35, 55), p = c(0.2, 0.3, 0.5))
p(t$statistic, t$parameter, t$p.value)

# Expected frequencies whose sum (95) differs from the observed sum (100): the statistic is
# sum((o - e)^2 / e) with e as typed; chisq.test would rescale e to the observed sum.
o <- c(30, 40, 30); e <- c(25, 45, 25)
x <- sum((o - e)^2 / e)
p(x, length(o) - 1, pchisq(x, length(o) - 1, lower.tail = FALSE))

# A class with expected 0 and observed 0 left out: classes 1, 2, 4 (the scale, the sum of the
# observed counts, is the same 50).
o <- c(12, 20, 0, 18); e <- c(0.25, 0.5, 0, 0.25)
t <- chisq.test(o[c(1, 2, 4)], p = e[c(1, 2, 4)])
p(t$statistic, t$parameter, t$p.value)
# A class counted (5) but without expected value: left out of the statistic, while the scale
# stays the sum of every observed count (55).
o <- c(12, 20, 5, 18); e <- c(0.25, 0.5, NA, 0.25)
k <- c(1, 2, 4); x <- sum((o[k] - 55 * e[k])^2 / (55 * e[k]))
p(x, 2, pchisq(x, 2, lower.tail = FALSE))
