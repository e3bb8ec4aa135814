# The texts R gives for the rows of the cell-kinds frame of r_object_display_test.cpp, once
# its factor and Date columns are text, and the coefficient names of the label fixture.
d <- data.frame(`Pr(>|t|)` = c(0.0001, NA), DF = c(3, 4), numdf = c(1.5, 2.5), n = c(5L, NA),
                x = c(1/3, Inf), f = factor(c("b", "a")),
                fecha = as.Date(c("2024-03-01", "2024-12-31")), `Pr(>Chisq)` = c(0.5, 0.05),
                check.names = FALSE)
for (j in 6:7) d[[j]] <- as.character(d[[j]])
for (i in 1:2) print(as.character(as.data.frame(d[i, ])[1, ]))
# [1] "1e-04" "3" "1.5" "5" "0.333333333333333" "b" "2024-03-01" "0.5"
# [1] "NA" "4" "2.5" "NA" "Inf" "a" "2024-12-31" "0.05"

f <- data.frame(y = c(1, 3, 2, 5, 4, 6, 8, 7), trat = factor(rep(c("A", "B"), 4)),
                bloque = factor(rep(1:2, each = 4)), x = c(2, 1, 4, 3, 6, 5, 8, 9))
print(names(coef(lm(y ~ trat * bloque + x, data = f))))
# [1] "(Intercept)" "tratB" "bloque2" "x" "tratB:bloque2"
