# Reference values of the density curves with the model's default parameters.
p <- function(v) cat(format(v, digits = 17), sep = ", ", fill = TRUE)
# The default normal drawn over -5 .. 5 with 200 points: x = -5 + 0.05 i.
i <- c(0, 60, 100, 140, 199)
p(dnorm(-5 + 0.05 * i, 0, 1))
x <- c(0.5, 1, 2.5)
p(dt(x, 3))
p(df(x, 5, 5, ncp = 0))
p(dchisq(x, 3))
p(dgamma(x, shape = 2, rate = 0.5))
p(dbeta(c(0.2, 0.5, 0.7), 5, 5))
p(dweibull(x, shape = 0.5, scale = 2))
p(dexp(x, 0.5))
gumbel <- function(x, a, b) { z <- (x - a) / b; exp(-(z + exp(-z))) / b }
p(gumbel(x, 0.5, 2))
pareto <- function(x, xo, theta) ifelse(x > xo, theta * xo^theta / x^(theta + 1), 0)
p(pareto(c(1.5, 2, 4), 1, 2))
p(qnorm(c(0.025, 0.975, 0.95, 0.05)))
# The 0.9 quantiles of the default Weibull and Pareto, which their plotted ranges must pass.
p(qweibull(0.9, shape = 0.5, scale = 2))
p(1 / (1 - 0.9)^(1 / 2))
