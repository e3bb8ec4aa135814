# Reference counts for the frequency listing of a categorical column: R's table() of the
# cell texts, the empty cell left out (as NA), letter case told apart.
x <- c("b", "a", "B", "a", NA, "c c", "a", "b", "A", "c c", NA, "b", "a")
print(table(x, useNA = "no"))
