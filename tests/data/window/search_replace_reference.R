# Reference values for the search over the selected cells: the inside-cell replacements (fixed
# texts, left to right, the inserted text not searched again) with their counts, and the
# whole-cell comparisons of the categorical and undefined columns (trimmed, upper case,
# compared code point by code point).
celdas <- c("abcab", "ab", "Abc", "abab", "xyz")
for (por in c("x", "aab")) {
  print(gsub("ab", por, celdas, fixed = TRUE))
}
ocurrencias <- sapply(gregexpr("ab", celdas, fixed = TRUE), function(m) sum(m > 0))
print(sum(ocurrencias))
Sys.setlocale("LC_COLLATE", "C")
categorias <- c("ABC", "abc", "", " abc ", "abd", "Abc", "abd")
activas <- c(TRUE, FALSE, TRUE, TRUE, FALSE, TRUE, TRUE)
x <- toupper(trimws(categorias))
examinada <- x != "" & activas
for (op in list(`==`, `<`, `>`, `!=`)) print(which(examinada & op(x, "ABC")))
print(which(examinada & x < "ABD"))
indefinida <- c("5", "", "05", "10", "", "5", "7")
examinada <- indefinida != "" & activas
for (op in list(`==`, `<`, `>`, `!=`)) print(which(examinada & op(indefinida, "5")))
