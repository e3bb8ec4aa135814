# Reference values of the formula curves: 100 points from 1 to 4 (4 itself not evaluated).
x <- 1 + (0:99) * 0.03
idx <- c(1, 2, 34, 67, 100)
print(format(x[idx], digits = 17))
print(format(log(x[idx]), digits = 17))
print(format((x[idx] - 1.5)^2, digits = 17))
print(format(sqrt(x[idx]) + exp(-x[idx]), digits = 17))
# x^2 over 0 .. 5 with 100 points, kept inside a Y axis 0 .. 10.
z <- (0:99) * 0.05
print(sum(z^2 >= 0 & z^2 <= 10))
# ln(x) over -1 .. 1 with 100 points: only x > 0 have a value.
w <- -1 + (0:99) * 0.02
print(sum(w > 1e-12))
print(format(log(w[w > 1e-12][1]), digits = 17))
