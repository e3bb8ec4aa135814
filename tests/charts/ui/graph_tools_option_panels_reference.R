# The quantiles of the standard normal that the density panel's event choices take as
# limits when none are given (">=" 0.95, "<=" 0.05, "Entre ..." 0.025 and 0.975).
print(qnorm(c(0.95, 0.05, 0.025, 0.975)), digits = 16)
# [1]  1.644853626951472 -1.644853626951473 -1.959963984540054  1.959963984540054
