# Reference values of tests/charts/bar_chart_test.cpp: the groups of y by g in the order
# they first occur (B, A, C), their means, medians, quartiles (type 1, the boxes' method 0),
# counts and extremes, and the error lengths of each measure at the level 90.
y <- c(4.2, 5.1, 3.3, 7.8, 2.9, 6.0, 8.4, 3.7, 9.1, 4.4)
g <- factor(c("B", "B", "A", "C", "A", "B", "C", "A", "C", "A"), levels = c("B", "A", "C"))
n <- tapply(y, g, length)
m <- tapply(y, g, mean)
s <- tapply(y, g, sd)
se <- s / sqrt(n)
t90 <- qt(0.95, n - 1)
show <- function(nombre, v) cat(nombre, sprintf("%.15g", v), "\n")
show("mean", m)
show("median", tapply(y, g, median))
show("q1", tapply(y, g, function(x) quantile(x, 0.25, type = 1)))
show("q3", tapply(y, g, function(x) quantile(x, 0.75, type = 1)))
show("n", n)
show("relfreq", n / sum(n))
show("min", tapply(y, g, min))
show("max", tapply(y, g, max))
show("se", se)
show("sd", s)
show("ci90", t90 * se)
show("pred90", t90 * s)
# The day numbers of the dates 01/03/2024, 15/03/2024 and 02/04/2024.
show("days", as.numeric(as.Date(c("2024-03-01", "2024-03-15", "2024-04-02")) -
                          as.Date("1899-12-30")))
# The varieties of tests/fixtures/variedades.cdb2 for the road test: means and standard
# errors of Rendimiento by Variedad.
r <- c(4.5, 5, 5.5, 6, 3, 3.5, 4, 4.5, 6, 6.5, 7, 8.5)
v <- factor(rep(c("A", "B", "C"), each = 4))
show("road mean", tapply(r, v, mean))
show("road se", tapply(r, v, function(x) sd(x) / sqrt(length(x))))
