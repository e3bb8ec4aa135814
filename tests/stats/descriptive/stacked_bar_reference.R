# Each segment's share of its bar in the stacked bar test's fixture. R gives NaN for the
# bar whose sums are all 0, which the chart labels 0.0%.
g <- c("a", "a", "b", "b", "c")
y1 <- c(10, 20, 0, 0, 1)
y2 <- c(5, 5, 0, 0, 3)
print(100 * prop.table(rowsum(cbind(y1, y2), g), 1))
#   y1 y2
# a 75 25
# b NaN NaN
# c 25 75
