# Reference counts for the frequency listing of a categorical column: R's table() of the
# cell texts, the empty cell left out (as NA), letter case told apart.
x <- c("b", "a", "B", "a", NA, "c c", "a", "b", "A", "c c", NA, "b", "a")
print(table(x, useNA = "no"))

# Texts of lengths 1 to 17, each with variants that differ in its first, middle or last byte.
largos <- c(1, 2, 3, 4, 7, 8, 9, 15, 16, 17)
cambiar <- function(s, k) { substr(s, k, k) <- "Z"; s }
x <- character(0)
for (n in largos) {
  s <- substr("abcdefghijklmnopq", 1, n)
  x <- c(x, s, rep(cambiar(s, 1), 2), rep(cambiar(s, n %/% 2 + 1), 3), rep(cambiar(s, n), 4))
}
print(table(x))

# A numeric column whose stray text "x" is not shown: counted as empty.
print(table(c(1, 2, NA, 1, NA)))
