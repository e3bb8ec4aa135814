# The rescaling of the scatter-plot matrix test's fixture: each variable to [0, 1] over its
# valid values. C is constant: R gives NaN, the matrix puts such a variable at 0.5.
A <- c(1, 2, 4, 3, NA, 5); B <- c(10, 10.5, 11, 12, 13, NA); C <- rep(7, 6)
s <- function(x) (x - min(x, na.rm = TRUE)) / (max(x, na.rm = TRUE) - min(x, na.rm = TRUE))
print(sprintf("%.17g", s(A)))
# "0" "0.25" "0.75" "0.5" "NA" "1"
print(sprintf("%.17g", s(B)))
# "0" "0.16666666666666666" "0.33333333333333331" "0.66666666666666663" "1" "NA"
print(s(C))
# NaN NaN NaN NaN NaN NaN
