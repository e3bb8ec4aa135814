# Reference texts for the matrix written into a table: R's 15-significant-digit texts of the
# matrix cells (as.character keeps 15 significant digits).
m <- matrix(c(1 / 3, 2.5, NA, -7, 1e6 / 7, 0.1 + 0.2), nrow = 3)
print(as.character(m))
