# Reference values of tests/charts/box_plot_item_test.cpp: the box of the values 1 .. 20
# with four far values. Percentiles are R's quantile type 6 (the program's Percentil), the
# quartiles of method 0 type 1; fences 1.5 and 3 interquartile ranges beyond the box.
v <- c(1:20, 40, 75, -25, -60)
p <- quantile(v, c(0.05, 0.25, 0.5, 0.75, 0.95), type = 6)
print(p, digits = 15)
iqr <- p[["75%"]] - p[["25%"]]
cat(sprintf("fences: %.10g %.10g %.10g %.10g\n", p[["75%"]] + 1.5 * iqr, p[["75%"]] + 3 * iqr,
            p[["25%"]] - 1.5 * iqr, p[["25%"]] - 3 * iqr))
cat(sprintf("mean %.15g\n", mean(v)))
# Option 0: mean +/- k sd with k = 1; 5 lies on the upper fence, 6 beyond it.
w <- c(-6, -6, -4, 5, 6)
cat(sprintf("mean %.15g sd %.15g\n", mean(w), sd(w)))
# The median, mean and 5 and 95 per cent marks: 1 .. 20 and 200.
b <- c(1:20, 200)
print(quantile(b, c(0.05, 0.25, 0.5, 0.75, 0.95), type = 6), digits = 15)
cat(sprintf("mean %.15g\n", mean(b)))
